/*
 * Keeps files below one root folder. Each method that takes a path puts it through PathOf first.
 * Write fills a draft, syncs it and renames it over the target, each step only if the one before
 * succeeded, so readers never meet a half-written file.
 */
#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Tarvelo {
namespace {

namespace fs = std::filesystem;

// A file is written beside its place under a name of this process that ends so, then renamed. A kill can
// leave one behind. Two runs on one folder then never write into the same draft.
constexpr std::string_view kDraftSuffix = ".new";

// For preferences.json in process 4242 this gives preferences.json.4242.new. It lies in the
// target's own folder because a rename replaces a file in one step only within one file system.
fs::path DraftOf(const fs::path& target) {
    return fmt::format("{}.{}{}", target.string(), getpid(), kDraftSuffix);
}

std::error_code WriteAndSync(const fs::path& path, std::string_view content) {
    const int file =
        open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    bool isSound = file >= 0;
    // write() may take only a part: of 10000 bytes, 4096 taken leave 5904 for the next round. A
    // call interrupted by a signal (EINTR) is repeated.
    while (isSound && !content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        isSound = written > 0 || (written < 0 && errno == EINTR);
        if (written > 0) content.remove_prefix(written);
    }
    // Without the sync, a power cut after the rename could leave the new name on missing content.
    isSound = isSound && fsync(file) == 0;
    // errno is read before close() can overwrite it.
    const std::error_code error(isSound ? 0 : errno, std::generic_category());
    if (file >= 0) close(file);
    return error;
}

}  // namespace

bool IsSafeFileName(std::string_view name) {
    constexpr std::size_t kLongest = 200;
    // The byte is unsigned so that UTF-8 bytes from 128 up do not turn negative and pass for
    // control characters.
    const auto isBanned = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
    return !name.empty() && name != "." && name.size() <= kLongest &&
           name.find("..") == std::string_view::npos && std::ranges::none_of(name, isBanned);
}

std::optional<fs::path> DataFolder::PathOf(std::string_view path) const {
    if (!std::ranges::all_of(Split(path, '/'), IsSafeFileName)) return std::nullopt;
    // Joining a path that starts with a slash would discard the root, so the parts are checked
    // first.
    return root / path;
}

std::optional<std::string> DataFolder::Read(std::string_view path) const {
    std::ifstream file(PathOf(path).value_or(""), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

bool DataFolder::Write(std::string_view path, std::string_view content) {
    const std::optional<fs::path> target = PathOf(path);
    if (!target) {
        Log::Warning("A file was not saved because its name is not allowed");
        return false;
    }
    const fs::path draft = DraftOf(*target);
    std::error_code error;
    error = MakeOwnFolders(target->parent_path());
    if (!error) error = WriteAndSync(draft, content);
    if (!error) error = RenameDurably(draft, *target);

    // The flag changes on success too: of fail, fail, success, fail, the first and the last are
    // logged.
    if (!std::exchange(isFailing, bool(error)) && error) {
        Log::Error("Cannot save to {}: {}. The game goes on, but forgets.", root.string(), error.message());
    }
    return !error;
}

void DataFolder::Remove(std::string_view path) {
    std::error_code ignored;
    if (const auto target = PathOf(path)) fs::remove(*target, ignored);
}

std::vector<std::string> DataFolder::List(std::string_view folder) const {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(PathOf(folder).value_or(""), ignored)) {
        std::string name = entry.path().filename();
        // A file saved under a name that itself ends in .new would be hidden as well.
        if (entry.is_regular_file(ignored) && !name.ends_with(kDraftSuffix)) names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace Tarvelo
