// Conveniences over the node tree.
#pragma once

#include "engine/base/Strings.h"
#include "engine/core/Node.h"

namespace Tarvelo::TransformUtility {

// A node's path as the log writes it, with backslashes; empty for no node.
inline std::string GetPath(const Node* node) { return node ? ReplaceAll(node->Path(), "/", "\\") : ""; }

}  // namespace Tarvelo::TransformUtility
