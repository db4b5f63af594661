// Spans and dates as the screens show them.
#pragma once

#include "engine/base/DateTime.h"

namespace Tarvelo {

class Node;

namespace TimeFormator {

// "04:05:06", or with days "02:04:05:06". A span that is over reads as zero.
std::string FormatedTime(TimeSpan span);
// From the largest unit that is not zero: "01h:02m:05s", "45s".
std::string FormatedTimeForOffers(TimeSpan span);
// The device's local date, "Fri, 18 Dec 2026", and time, "15:04:05".
std::string GetFormatedCurrentDate();
std::string GetFormatedCurrentTime();

}  // namespace TimeFormator

namespace TimerConstant {

// Shows on `label` how long ago a date was, in its largest unit. A text without a zone is local time.
void GetUTCTimeDiff(std::string_view date, Node& label);

}  // namespace TimerConstant

}  // namespace Tarvelo
