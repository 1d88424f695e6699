#pragma once
// A player's file the game cannot read is never written over: it is moved aside under a name that
// says so ("<file>.rejected"), the reason is logged, and the player is told on screen where the
// copy is and what the game does without it.

#include <filesystem>
#include <string>
#include <string_view>

namespace lumbre {
class Log;
class Notices;
}  // namespace lumbre

namespace lumbre::desktop {

/// What the file holds and what happens without it, in both languages, for the player's message.
struct RefusedFileTexts {
    std::string_view logPrefix;      // the log's name of the service, e.g. "Avisos"
    std::string_view spanishWhat;    // "los avisos programados"
    std::string_view englishWhat;    // "The scheduled notifications"
    std::string_view spanishResult;  // "Se empieza sin avisos."
    std::string_view englishResult;  // "Scheduling starts afresh."
};

/// Moves the refused `file` aside, logs `why` and tells the player. Returns false when the file
/// could not be moved: then it must stay as it is (the caller never writes over it).
bool SetAsideRefusedFile(const std::filesystem::path& file, const std::string& why, const RefusedFileTexts& texts,
                         Log& log, Notices& notices);

}  // namespace lumbre::desktop
