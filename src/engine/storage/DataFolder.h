// The user's data folder. Files are replaced atomically: a kill at any moment leaves the old content or
// the new. Paths are relative to the folder, and one that could lead out of it is refused.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tarvelo {

// Whether a name from outside can serve as one part of a path: not empty, no separator, no "..".
bool IsSafeFileName(std::string_view name);

class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root) : root(std::move(root)) {}

    // Nothing when a part of `path` is no safe file name.
    std::optional<std::filesystem::path> PathOf(std::string_view path) const;

    std::optional<std::string> Read(std::string_view path) const;
    // Makes missing folders; only the owner can read the file or look into the folders made. Of a run of
    // failures the first is logged.
    bool Write(std::string_view path, std::string_view content);
    void Remove(std::string_view path);
    // The names of the files in a folder, sorted; drafts that a kill left behind are none of them.
    std::vector<std::string> List(std::string_view folder) const;

private:
    std::filesystem::path root;
    bool isFailing = false;
};

}  // namespace Tarvelo
