/*
 * Loads game data by name and keeps the results in maps, one for each kind, so later requests
 * share the same object. The Load methods throw DataError, while Template, Sprite, Clip and
 * Animation report through an error string and return an empty handle. Guarded turns stray JSON
 * exceptions into DataError, and Catching turns DataError into that string, so the two nest.
 * Readers get the catalog itself and can load what their file refers to. Failed loads are not
 * stored, and scenes are read anew on each call.
 */
#include "engine/data/AssetCatalog.hpp"

#include <nlohmann/json.hpp>

#include "engine/data/AnimationReader.hpp"
#include "engine/data/DataError.hpp"
#include "engine/data/SceneFileReader.hpp"
#include "engine/data/TiledMapReader.hpp"

namespace lumbre::data {

namespace {

bool EndsWith(const std::string& s, std::string_view end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

/// Runs a throwing load and turns its DataError into `error`.
template <class F>
auto Catching(std::string& error, F load) -> decltype(load()) {
    // On failure the result is a value-initialized one, such as a null pointer or an empty Prefab,
    // which callers can test for.
    try {
        return load();
    } catch (const DataError& e) {
        error = e.what();
        return {};
    }
}

/// Runs a reader; a JSON value of a type no check expected (hand-edited files) still gives a
/// message naming the file rather than an escaping exception.
template <class F>
auto Guarded(const std::string& file, F read) -> decltype(read()) {
    try {
        return read();
    } catch (const nlohmann::json::exception& e) {
        std::string why = e.what();
        // The library starts its messages with a tag such as "[json.exception.type_error.302] ";
        // only the text after it is kept.
        if (auto at = why.find("] "); at != std::string::npos) why = why.substr(at + 2);
        Fail(FilePlace(file), {}, "unexpected value: " + why);
    }
}

}  // namespace

AssetCatalog::AssetCatalog(std::filesystem::path root, const Registry& registry)
    : files_(std::move(root)), registry_(registry) {}

std::string AssetCatalog::TemplatePath(const std::string& name) {
    // Any extension counts, not just ".json": "prefabs/coin" becomes "prefabs/coin.json", but
    // "prefabs/coin.v2" stays as it is. A name that went through here once comes out the same the
    // second time, so Template can pass its result on to LoadTemplate.
    return std::filesystem::path(name).has_extension() ? name : name + ".json";
}

std::shared_ptr<const ObjectDesc> AssetCatalog::LoadTemplate(const std::string& name) {
    const std::string path = TemplatePath(name);
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    // The path stays in the set while its file is being read. Meeting it again before the read
    // ends means the template contains itself, directly or through another one, and would recurse
    // without end.
    if (!templatesLoading_.insert(path).second) Fail(FilePlace(path), {}, "the template places itself");
    // Takes the path out of the set on every way out, including an exception; otherwise a template
    // that failed once would be reported as placing itself on the next try.
    struct Done {
        std::set<std::string, std::less<>>& loading;
        const std::string& path;
        ~Done() { loading.erase(path); }
    } done{templatesLoading_, path};
    auto desc = std::make_shared<const ObjectDesc>(Guarded(path, [&] { return SceneFileReader(*this).ReadTemplate(path); }));
    templates_.emplace(path, desc);
    return desc;
}

Prefab AssetCatalog::Template(const std::string& name, std::string& error) {
    const std::string path = TemplatePath(name);
    return Catching(error, [&] { return Prefab{path, LoadTemplate(path)}; });
}

// The reference stays good as more sheets are loaded, because std::map does not move its elements.
const SpriteSheet& AssetCatalog::LoadSheet(const std::string& sheet) {
    if (auto it = sheets_.find(sheet); it != sheets_.end()) return it->second;
    return sheets_.emplace(sheet, Guarded(sheet + ".json", [&] { return ReadSpriteSheet(files_, sheet); })).first->second;
}

SpriteRef AssetCatalog::Sprite(const std::string& name, std::string& error) {
    const auto hash = name.find('#');
    // Without a '#', hash is npos and substr gives the whole name.
    const std::string sheetName = name.substr(0, hash);
    const SpriteSheet* sheet = Catching(error, [&] { return &LoadSheet(sheetName); });
    if (!sheet) return nullptr;
    if (hash == std::string::npos) {
        if (sheet->frames.size() == 1) return sheet->frames.begin()->second;
        error = "\"" + name + "\" has several frames: name one as \"" + sheetName + "#<frame>\"";
        return nullptr;
    }
    auto it = sheet->frames.find(name.substr(hash + 1));
    if (it != sheet->frames.end()) return it->second;
    error = "sprite sheet \"" + sheetName + "\" has no frame \"" + name.substr(hash + 1) + "\"";
    return nullptr;
}

AudioClipRef AssetCatalog::Clip(const std::string& path, std::string& error) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    // The ending decides how the clip is played: .ogg is marked for streaming, .wav is not. The
    // comparison is case-sensitive, so "hit.WAV" is refused. Only the file's existence is checked
    // here; its contents are not read.
    const bool stream = EndsWith(path, ".ogg");
    if (!stream && !EndsWith(path, ".wav")) {
        error = "\"" + path + "\" is no sound: sounds are .wav, music is .ogg";
        return nullptr;
    }
    if (!files_.Exists(path)) {
        error = AssetFiles::Missing(path);
        return nullptr;
    }
    auto clip = std::make_shared<const AudioClip>(AudioClip{path, stream});
    clips_.emplace(path, clip);
    return clip;
}

AnimationRef AssetCatalog::LoadAnimation(const std::string& path) {
    if (auto it = animations_.find(path); it != animations_.end()) return it->second;
    // Sprite reports a bad frame as text instead of throwing, which lets ReadAnimation add the key
    // of the frame that named it.
    const SpriteLookup sprites = [this](const std::string& name, std::string& error) { return Sprite(name, error); };
    auto anim = std::make_shared<const AnimationData>(
        Guarded(path, [&] { return ReadAnimation(path, files_.Read(path), sprites); }));
    animations_.emplace(path, anim);
    return anim;
}

AnimationRef AssetCatalog::Animation(const std::string& path, std::string& error) {
    return Catching(error, [&] { return LoadAnimation(path); });
}

const TiledTileset& AssetCatalog::LoadTileset(const std::string& path) {
    if (auto it = tilesets_.find(path); it != tilesets_.end()) return it->second;
    return tilesets_.emplace(path, Guarded(path, [&] { return ReadTiledTileset(files_, path); })).first->second;
}

SceneDesc AssetCatalog::LoadScene(const std::string& path) {
    return Guarded(path, [&] {
        return EndsWith(path, ".tmj") ? TiledMapReader(*this).Read(path) : SceneFileReader(*this).ReadScene(path);
    });
}

}  // namespace lumbre::data
