// The names, paths and codes of the server's interfaces, and the stored access token.
// PENDING: the names, paths and codes
#pragma once

#include "engine/storage/Preferences.h"

namespace Tarvelo {

namespace NetworkConstant {

// Empty when there is none. Never log it.
inline std::string AccessToken() { return Service<SecretStore>().Get("AccessToken"); }
inline void SetAccessToken(const std::string& token) { Service<SecretStore>().Set("AccessToken", token); }

}  // namespace NetworkConstant

}  // namespace Tarvelo
