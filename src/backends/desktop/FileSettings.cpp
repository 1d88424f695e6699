#include "backends/desktop/FileSettings.hpp"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/AtomicFile.hpp"

namespace lumbre::desktop {

FileSettings::FileSettings(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) { Load(); }

FileSettings::~FileSettings() { Save(); }

void FileSettings::Load() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    try {
        const auto j = nlohmann::json::parse(text.str());
        std::map<std::string, int, std::less<>> ints;
        std::map<std::string, std::string, std::less<>> texts;
        for (const auto& [k, v] : j.at("ints").items()) ints[k] = v.get<int>();
        for (const auto& [k, v] : j.at("texts").items()) texts[k] = v.get<std::string>();
        ints_ = std::move(ints);
        texts_ = std::move(texts);
    } catch (const std::exception& e) {
        const auto aside = file_.string() + ".damaged";
        std::error_code ec;
        std::filesystem::rename(file_, aside, ec);
        log_.Write("Ajustes dañados en " + file_.string() + " (" + e.what() + "): se usan los valores por defecto; " +
                   "el archivo se guardó como " + aside);
    }
}

int FileSettings::GetInt(std::string_view key, int fallback) const {
    auto it = ints_.find(key);
    return it == ints_.end() ? fallback : it->second;
}

void FileSettings::SetInt(std::string_view key, int value) {
    auto it = ints_.find(key);
    if (it != ints_.end() && it->second == value) return;
    ints_[std::string(key)] = value;
    dirty_ = true;
}

std::string FileSettings::GetString(std::string_view key, std::string_view fallback) const {
    auto it = texts_.find(key);
    return it == texts_.end() ? std::string(fallback) : it->second;
}

void FileSettings::SetString(std::string_view key, std::string_view value) {
    auto it = texts_.find(key);
    if (it != texts_.end() && it->second == value) return;
    texts_[std::string(key)] = std::string(value);
    dirty_ = true;
}

bool FileSettings::HasKey(std::string_view key) const { return ints_.count(key) || texts_.count(key); }

void FileSettings::DeleteKey(std::string_view key) {
    if (auto it = ints_.find(key); it != ints_.end()) ints_.erase(it), dirty_ = true;
    if (auto it = texts_.find(key); it != texts_.end()) texts_.erase(it), dirty_ = true;
}

void FileSettings::Save() {
    if (!dirty_) return;
    nlohmann::json j;
    j["ints"] = nlohmann::json::object();
    j["texts"] = nlohmann::json::object();
    for (const auto& [k, v] : ints_) j["ints"][k] = v;
    for (const auto& [k, v] : texts_) j["texts"][k] = v;
    std::string error;
    if (WriteFileAtomically(file_, j.dump(2), error))
        dirty_ = false;
    else
        log_.Write("No se pudieron guardar los ajustes: " + error);
}

}  // namespace lumbre::desktop
