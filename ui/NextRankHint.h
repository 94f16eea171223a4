#pragma once

// The new-rank field's hint, its tooltip and accessible description: how many more units of the
// ware, sold to the race, bring the rank above the one the field shows.

#include "Rating.h"

#include <QString>

// In the window's language, from the inputs and the result the field shows.
QString nextRankHint(const rating::RatingInput &input, const rating::RatingResult &result);
