#pragma once
// The assets folder as the loaders see it: files named by paths relative to its root
// ("levels/Nivel1.tmj"), the way data files name each other.

#include <filesystem>
#include <string>
#include <vector>

namespace lumbre::data {

class AssetFiles {
public:
    explicit AssetFiles(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    /// False for a path outside the assets folder (absolute, or leading out with "..").
    bool Exists(const std::string& path) const;
    /// Whether a path names something inside the assets folder.
    static bool Inside(const std::string& path);
    /// Why a path that does not exist cannot be used: missing, or outside the assets folder.
    static std::string Missing(const std::string& path);
    /// The whole text of a file; throws DataError "missing file" (or "outside the assets folder").
    std::string Read(const std::string& path) const;
    /// Every regular file under `folder` whose name ends in `extension`, as asset paths, sorted.
    std::vector<std::string> List(const std::string& folder, const std::string& extension) const;

    /// A path written inside the file `from` relative to that file's folder (Tiled's way), as an
    /// asset path: Resolve("levels/Nivel1.tmj", "../tilesets/suelo.tsj") == "tilesets/suelo.tsj".
    static std::string Resolve(const std::string& from, const std::string& relative);

private:
    std::filesystem::path root_;
};

}  // namespace lumbre::data
