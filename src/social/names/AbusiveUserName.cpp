#include "social/names/AbusiveUserName.h"

namespace Tarvelo {

// PENDING: the filter
bool AbusiveUserName::CheckingForAbusingUsername(const std::string& /*userNM*/) { return false; }

}  // namespace Tarvelo
