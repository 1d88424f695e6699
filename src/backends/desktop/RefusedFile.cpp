/*
 * Moves a damaged file aside through KeepAside, then writes the reason to the log and tells the
 * player in Spanish and English. The result says whether the file's old path is free, and the
 * caller must act on it.
 */
#include "backends/desktop/RefusedFile.hpp"

#include "platform/AtomicFile.hpp"
#include "platform/Notices.hpp"
#include "platform/Services.hpp"

namespace lumbre::desktop {

bool SetAsideRefusedFile(const std::filesystem::path& file, const std::string& why, const RefusedFileTexts& texts,
                         Log& log, Notices& notices) {
    std::string error;
    const auto aside = KeepAside(file, error);
    const std::string damaged = std::string(texts.logPrefix) + ": el archivo " + file.string() + " está dañado (" +
                                why + "): ";
    if (!aside) {
        // `error` is used on this branch alone, where KeepAside gave no new path.
        log.Write(damaged + "no se pudo apartar (" + error + "); no se escribirá encima");
        notices.Show("No se pudieron leer " + std::string(texts.spanishWhat) + " de " + file.string() +
                         " ni apartar el archivo: no se escribirá encima. " + std::string(texts.spanishResult),
                     std::string(texts.englishWhat) + " in " + file.string() +
                         " could not be read nor moved aside: it will not be written over. " +
                         std::string(texts.englishResult));
        // The player has just been told that the file will not be written over, so after false the
        // caller must keep from saving to this path.
        return false;
    }
    log.Write(damaged + "se guardó como " + aside->string());
    notices.Show("No se pudieron leer " + std::string(texts.spanishWhat) + ". Hay una copia en " + aside->string() +
                     ". " + std::string(texts.spanishResult),
                 std::string(texts.englishWhat) + " could not be read. A copy is at " + aside->string() + ". " +
                     std::string(texts.englishResult));
    return true;
}

}  // namespace lumbre::desktop
