/*
 * Maps asset paths onto files below one root folder, for reading, checking and listing. Inside
 * judges a path by its text alone, and both Exists and Read go through it before a file counts as
 * usable.
 */
#include "engine/data/AssetFiles.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/data/DataError.hpp"

namespace lumbre::data {

namespace fs = std::filesystem;

AssetFiles::AssetFiles(fs::path root) : root_(std::move(root)) {}

bool AssetFiles::Inside(const std::string& path) {
    const fs::path p(path);
    if (p.empty() || p.is_absolute() || p.has_root_name()) return false;
    // Normalizing folds the inner ".." steps first: "a/../b" becomes "b" and passes, while
    // "a/../../b" becomes "../b" and is refused.
    const fs::path normal = p.lexically_normal();
    return normal.empty() || *normal.begin() != "..";
}

bool AssetFiles::Exists(const std::string& path) const {
    std::error_code ec;
    return Inside(path) && fs::is_regular_file(root_ / path, ec);
}

std::string AssetFiles::Missing(const std::string& path) {
    return Inside(path) ? "missing file \"" + path + "\"" : "\"" + path + "\" is outside the assets folder";
}

std::string AssetFiles::Read(const std::string& path) const {
    if (!Inside(path)) Fail(FilePlace(path), {}, "outside the assets folder");
    std::ifstream in(root_ / path, std::ios::binary);
    // An open stream is not proof enough, since some platforms let a directory be opened; Exists
    // also asks for a regular file.
    if (!Exists(path) || !in) Fail(FilePlace(path), {}, "missing file");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> AssetFiles::List(const std::string& folder, const std::string& extension) const {
    std::vector<std::string> out;
    std::error_code ec;
    const fs::path base = root_ / folder;
    if (!fs::is_directory(base, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(base, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != extension) continue;
        out.push_back(fs::relative(it->path(), root_, ec).generic_string());
    }
    // Directory iteration has no set order, so sorting makes the list the same on each run.
    std::sort(out.begin(), out.end());
    return out;
}

std::string AssetFiles::Resolve(const std::string& from, const std::string& relative) {
    return (fs::path(from).parent_path() / relative).lexically_normal().generic_string();
}

}  // namespace lumbre::data
