/*
 * Keeps the settings in two maps, one of integers and one of texts, backed by a JSON file. The
 * constructor loads the file and, once it has been read well, copies it to a backup; a file that
 * cannot be read goes to Reject(), which moves it aside and tries that backup. The setters change
 * only the maps and raise dirty_, and changes reach the disk in Save(). The destructor saves too
 * and may log or show a notice, so the log and the notices must outlive this object.
 */
#include "backends/desktop/FileSettings.hpp"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/AtomicFile.hpp"

namespace lumbre::desktop {

namespace {
constexpr const char* kBackupSuffix = ".bak";  // the file as it was last read well

using Ints = std::map<std::string, int, std::less<>>;
using Texts = std::map<std::string, std::string, std::less<>>;

/// Reads the store's JSON strictly: every integer must be a whole number that fits an int.
void Parse(const std::string& text, Ints& ints, Texts& texts) {
    // The maps are filled along the way, so after an exception they may hold part of the file and
    // the caller has to clear them.
    const auto j = nlohmann::json::parse(text);
    for (const auto& [k, v] : j.at("ints").items()) {
        if (!v.is_number_integer()) throw std::runtime_error("\"" + k + "\" is not a whole number");
        // The parser stores non-negative integers as unsigned and negative ones as signed, so each
        // is compared in its own type before the cast: 2147483648 and -2147483649 are both refused
        // instead of wrapping.
        const bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                                 : v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                       v.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) throw std::runtime_error("\"" + k + "\" is out of range");
        ints[k] = static_cast<int>(v.get<std::int64_t>());
    }
    for (const auto& [k, v] : j.at("texts").items()) texts[k] = v.get<std::string>();
}
}  // namespace

FileSettings::FileSettings(std::filesystem::path file, Log& log, Notices& notices)
    : file_(std::move(file)), log_(log), notices_(notices) {
    Load();
}

FileSettings::~FileSettings() { Save(); }

void FileSettings::Load() {
    if (file_.empty()) return;
    std::error_code ec;
    // A link with a missing target also counts as present, so it is read and refused rather than
    // taken for a first run.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file_, ec))) return;
    std::string error;
    const auto text = ReadWholeFile(file_, error);
    try {
        if (!text) throw std::runtime_error(error);
        Parse(*text, ints_, texts_);
    } catch (const std::exception& e) {
        ints_.clear();
        texts_.clear();
        Reject(e.what());
        return;
    }
    // Reached only after the whole file has been parsed, so a damaged file never overwrites the
    // last good copy.
    if (!WriteFileAtomically(file_.string() + kBackupSuffix, *text, error))
        log_.Write("No se pudo guardar la copia de los ajustes: " + error);
}

// The refused file is kept aside untouched and the backup of the last good one takes its place.
void FileSettings::Reject(const std::string& why) {
    std::string error;
    const auto aside = KeepAside(file_, error);
    const std::filesystem::path backup = file_.string() + kBackupSuffix;
    bool restored = false;
    // The backup is tried only once the refused file is out of the way. Otherwise the run uses the
    // defaults and Save() writes nothing, which leaves that file as it was.
    if (aside) {
        const auto text = ReadWholeFile(backup, error);
        try {
            // restored is set only after Parse() returns; a backup that cannot be read or parsed
            // leaves both maps empty, and the defaults apply.
            if (text) Parse(*text, ints_, texts_), restored = true;
        } catch (const std::exception&) {
            ints_.clear();
            texts_.clear();
        }
        if (restored) dirty_ = true;  // written back in place at the next save
    } else {
        keepOffDisk_ = true;
    }
    const std::string where = aside ? aside->string() : file_.string();
    log_.Write("Ajustes dañados en " + file_.string() + " (" + why + "): " +
               (aside ? "el archivo se guardó como " + where : "no se pudo apartar (" + error + ")") +
               (restored ? "; se usa la copia " + backup.string() : "; se usan los valores por defecto"));
    notices_.Show("No se pudieron leer los ajustes. Hay una copia en " + where + ". " +
                      (restored ? "Se usan los ajustes anteriores." : "Se usan los valores por defecto."),
                  "The settings could not be read. A copy is at " + where + ". " +
                      (restored ? "The previous settings are used." : "The defaults are used."));
}

int FileSettings::GetInt(std::string_view key, int fallback) const {
    // Integers and texts are looked up separately: a key that holds only a text gives the fallback
    // here.
    auto it = ints_.find(key);
    return it == ints_.end() ? fallback : it->second;
}

void FileSettings::SetInt(std::string_view key, int value) {
    auto it = ints_.find(key);
    // Setting the value already stored does not raise dirty_, so it causes no write.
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
    // A key can be in both maps at once, and both entries go.
    if (auto it = ints_.find(key); it != ints_.end()) ints_.erase(it), dirty_ = true;
    if (auto it = texts_.find(key); it != texts_.end()) texts_.erase(it), dirty_ = true;
}

void FileSettings::Save() {
    if (!dirty_ || keepOffDisk_ || file_.empty()) return;
    nlohmann::json j;
    // Both objects are created even when empty, because Parse() requires them: without this, a
    // store with no texts would be refused at the next start.
    j["ints"] = nlohmann::json::object();
    j["texts"] = nlohmann::json::object();
    for (const auto& [k, v] : ints_) j["ints"][k] = v;
    for (const auto& [k, v] : texts_) j["texts"][k] = v;
    std::string error;
    if (WriteFileAtomically(file_, j.dump(2), error)) {
        dirty_ = false;
        writeFailing_ = false;
        return;
    }
    // dirty_ stays raised after a failure, so each later Save() tries again, though silently. A
    // failure, a success and another failure give two notices.
    if (writeFailing_) return;  // said once, until a write succeeds again
    writeFailing_ = true;
    log_.Write("No se pudieron guardar los ajustes: " + error);
    notices_.Show("No se pudieron guardar los ajustes: " + error, "The settings could not be saved: " + error);
}

}  // namespace lumbre::desktop
