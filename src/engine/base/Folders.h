// Folders that other users of the machine cannot look into, and renames that a power cut cannot undo.
#pragma once

#include <filesystem>
#include <system_error>

namespace Tarvelo {

// Makes `folder` and the folders above it that are missing, each for its owner alone. Folders that exist are
// left as they are: they may be the user's own.
std::error_code MakeOwnFolders(const std::filesystem::path& folder);

// Renames `from` to `to`, then syncs the folder that holds `to`: until then the new name may be lost with the
// power, and the old content come back.
std::error_code RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace Tarvelo
