// Simultaneous tables against a stand-in server that is running at `url`: the time from one player's
// message to its arrival at the others of the table.
#pragma once

#include <string>

#include "engine/base/Json.h"

namespace Tarvelo {

Json MeasureTables(const std::string& url, int tableCount, int seats, int chatSeconds);

}  // namespace Tarvelo
