// What a hostile client's reports of offline play get from a stand-in server that is running at `url`: the
// status of each kind of report and the wallet afterwards.
#pragma once

#include <string>

#include "engine/base/Json.h"

namespace Tarvelo {

Json MeasureReports(const std::string& url);

}  // namespace Tarvelo
