#pragma once

// The calculation run in the software extended type whatever the hardware offers, so that tests
// and tools can hold it against the native path. The program itself calls computeRating.

#include "Rating.h"

namespace rating::detail
{

RatingResult computeRatingInSoftware(const RatingInput &input);

// Whether computeRating runs in the x87 hardware, which the software type can then be held
// against; elsewhere both are the software type.
bool computeRatingUsesHardware();

} // namespace rating::detail
