#pragma once

// The object names of the window and its controls, by what each one is. They are the names of
// the form the window reproduces and stay exactly so: tests, the accessibility tree and audits
// find the controls by them. This is the one place they are written in the program.
namespace ControlNames
{

inline constexpr char window[] = "Form1";

// The inputs and what the rating stands at before the sale, the sale's gain beside them.
inline constexpr char inputPanel[] = "Panel1";
inline constexpr char rankList[] = "cbRank";
inline constexpr char progressField[] = "seRank";
inline constexpr char oldRatingField[] = "edOldRating";
inline constexpr char wareList[] = "cbGoods";
inline constexpr char unitsField[] = "seGoods";
inline constexpr char deltaField[] = "edDelta";
inline constexpr char raceList[] = "cbRace";
inline constexpr char oldRatingLabel[] = "Label1";
inline constexpr char progressPercentLabel[] = "Label4";
inline constexpr char oldRatingEqualsLabel[] = "Label13";
inline constexpr char oldRatingPointsLabel[] = "Label11";
inline constexpr char wareLabel[] = "Label2";
inline constexpr char unitsLabel[] = "Label5";
inline constexpr char deltaPlusLabel[] = "Label10";
inline constexpr char deltaPointsLabel[] = "Label8";
inline constexpr char raceLabel[] = "Label3";

// The rating after the sale.
inline constexpr char resultPanel[] = "Panel2";
inline constexpr char newRankField[] = "edNewRank";
inline constexpr char newProgressField[] = "edNewProc";
inline constexpr char newRatingField[] = "edNewRating";
inline constexpr char newRatingLabel[] = "Label6";
inline constexpr char newProgressPercentLabel[] = "Label7";
inline constexpr char newRatingEqualsLabel[] = "Label12";
inline constexpr char newRatingPointsLabel[] = "Label9";

inline constexpr char buttonPanel[] = "Panel3";
inline constexpr char exitButton[] = "BitBtn1";

} // namespace ControlNames
