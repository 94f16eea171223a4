#pragma once

// The calculation run in the software extended type whatever the hardware offers, so that tests
// and tools can hold it against the native path. The program itself calls ComputeRating.

#include "Rating.h"

namespace rating::detail
{

TRatingResult ComputeRatingInSoftware(const TRatingInput &input);

// Whether ComputeRating runs in the x87 hardware, which the software type can then be held
// against; elsewhere both are the software type.
bool ComputeRatingUsesHardware();

} // namespace rating::detail
