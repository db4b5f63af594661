// Private rooms at a stand-in server that is running at `url`, as one guest asks for them: how long a new
// room takes, and how many wrong codes the server looks up in a span of time.
#pragma once

#include <string>

#include "engine/base/Json.h"

namespace Tarvelo {

// `count` rooms one after another; each gives up the one before, as a player who opens another would.
Json MeasureRoomCreation(const std::string& url, int count);
// Wrong codes sent one after another for `seconds`: those answered "not found" were looked up.
Json MeasureWrongCodes(const std::string& url, int seconds);

}  // namespace Tarvelo
