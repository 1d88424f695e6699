#pragma once
// Short messages to the player on screen for a few seconds, for what happens outside the game's
// own rules: a save that could not be read, a data folder the game cannot write, a screenshot.

#include <string_view>

namespace lumbre {

class Notices {
public:
    virtual ~Notices() = default;
    /// Shows a message in the player's language (both texts are given); it is logged as well.
    virtual void Show(std::string_view spanish, std::string_view english) = 0;
};

}  // namespace lumbre
