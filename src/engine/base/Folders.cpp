/*
 * Creates folder chains one level at a time and makes renames last, reporting failures as
 * std::error_code values taken from errno or the filesystem library.
 */
#include "engine/base/Folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tarvelo {

namespace fs = std::filesystem;

std::error_code MakeOwnFolders(const fs::path& folder) {
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        if (mkdir(made.c_str(), S_IRWXU) != 0 && errno != EEXIST) return {errno, std::generic_category()};
    }
    std::error_code error;
    // EEXIST also comes back for a plain file, so the end result still has to be checked.
    if (!fs::is_directory(folder, error) && !error) error = std::make_error_code(std::errc::not_a_directory);
    return error;
}

std::error_code RenameDurably(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) return error;
    const fs::path holder = to.has_parent_path() ? to.parent_path() : fs::path(".");
    const int handle = open(holder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // errno is taken before close, which may overwrite it. The rename has already happened when
    // this fails.
    if (handle < 0 || fsync(handle) != 0) error = {errno, std::generic_category()};
    if (handle >= 0) close(handle);
    return error;
}

}  // namespace Tarvelo
