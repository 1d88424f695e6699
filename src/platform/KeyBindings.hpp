#pragma once
// The keyboard keys of the heroine's four actions, kept in the settings store by key name (the
// names SDL gives keys: "Left", "Up", "B", "Space"). Each action has one key the player chooses
// and fixed extra keys (A / D to run, W / Space to jump) that give way when another action takes
// them. Menu keys (Esc, Enter, Tab, P for pause, F11, F12) cannot be taken.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumbre {

class Settings;

enum class GameAction { Left, Right, Jump, Action };
inline constexpr std::array<GameAction, 4> kGameActions{GameAction::Left, GameAction::Right, GameAction::Jump,
                                                       GameAction::Action};

class KeyBindings {
public:
    /// The settings key that stores the action's chosen key ("teclaSalto").
    static std::string_view SettingsKey(GameAction action);
    /// The chosen key of the action: the stored name, or the default ("Left", "Right", "Up", "B").
    static std::string Chosen(const Settings& settings, GameAction action);
    /// Every key that feeds the action: the chosen one, then the extras no other action has chosen.
    static std::vector<std::string> KeysFor(const Settings& settings, GameAction action);

    /// Why a key was refused; on success neither is set.
    struct Refusal {
        bool reserved = false;                // a menu key
        std::optional<GameAction> takenBy;    // the action that already has it
        explicit operator bool() const { return reserved || takenBy.has_value(); }
    };
    /// Stores `keyName` as the action's key unless it is a menu key or another action's key.
    static Refusal Bind(Settings& settings, GameAction action, std::string_view keyName);

    /// What a key is called to the player: SDL's English name, or in Spanish for the few a Spanish
    /// player meets most ("Space" is "Espacio").
    static std::string Label(std::string_view keyName, bool english);
};

}  // namespace lumbre
