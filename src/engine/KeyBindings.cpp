/*
 * Decides which keys drive each game action, from the player's settings and fixed defaults. Chosen
 * gives the main key; KeysFor adds the spare keys that no other action has claimed, and Bind
 * stores a new main key after checking for conflicts. Settings are read anew on each call, so a
 * new binding counts at once.
 */
#include "platform/KeyBindings.hpp"

#include <algorithm>

#include "platform/Services.hpp"

namespace lumbre {

namespace {

constexpr std::array<std::string_view, 7> kMenuKeys{"Escape", "Return", "Keypad Enter", "Tab", "P", "F11", "F12"};

struct ActionKeys {
    std::string_view settingsKey;
    std::string_view defaultKey;
    std::vector<std::string_view> extras;
};

// The rows are indexed by the enum's value, so their order must follow GameAction.
const ActionKeys& KeysOf(GameAction action) {
    static const std::array<ActionKeys, 4> table{{
        {"teclaIzquierda", "Left", {"A"}},
        {"teclaDerecha", "Right", {"D"}},
        {"teclaSalto", "Up", {"W", "Space"}},
        {"teclaAccion", "B", {}},
    }};
    return table[static_cast<std::size_t>(action)];
}

}  // namespace

std::string_view KeyBindings::SettingsKey(GameAction action) { return KeysOf(action).settingsKey; }

std::string KeyBindings::Chosen(const Settings& settings, GameAction action) {
    const ActionKeys& keys = KeysOf(action);
    std::string name = settings.GetString(keys.settingsKey, keys.defaultKey);
    // An empty stored name counts as not set, so an action is never left without a key.
    return name.empty() ? std::string(keys.defaultKey) : name;
}

// The chosen key comes first. With Jump on "W" the result is W and Space: the extra W is not
// repeated and the default Up no longer counts.
std::vector<std::string> KeyBindings::KeysFor(const Settings& settings, GameAction action) {
    std::vector<std::string> out{Chosen(settings, action)};
    for (std::string_view extra : KeysOf(action).extras) {
        const bool taken = std::any_of(kGameActions.begin(), kGameActions.end(), [&](GameAction other) {
            return other != action && Chosen(settings, other) == extra;
        });
        if (!taken && extra != out.front()) out.emplace_back(extra);
    }
    return out;
}

KeyBindings::Refusal KeyBindings::Bind(Settings& settings, GameAction action, std::string_view keyName) {
    Refusal refusal;
    refusal.reserved = keyName.empty() || std::find(kMenuKeys.begin(), kMenuKeys.end(), keyName) != kMenuKeys.end();
    // Only chosen keys conflict, not extras. Action may take "A", and KeysFor then drops it from
    // Left. Binding an action to the key it already has is accepted.
    for (GameAction other : kGameActions)
        if (other != action && Chosen(settings, other) == keyName) refusal.takenBy = other;
    if (!refusal) settings.SetString(KeysOf(action).settingsKey, keyName);
    return refusal;
}

std::string KeyBindings::Label(std::string_view keyName, bool english) {
    static constexpr std::array<std::pair<std::string_view, const char*>, 5> kSpanishNames{
        {{"Left", "Izquierda"}, {"Right", "Derecha"}, {"Up", "Arriba"}, {"Down", "Abajo"}, {"Space", "Espacio"}}};
    if (!english)
        for (const auto& [key, spanish] : kSpanishNames)
            if (key == keyName) return spanish;
    return std::string(keyName);
}

}  // namespace lumbre
