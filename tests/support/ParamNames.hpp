#pragma once
// Pieces for the names of value-parameterised tests, which may hold only letters, digits and '_'.

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>

namespace lumbre::test {

/// Every run of letters and digits with its first letter capitalised, everything else dropped:
/// "root object id" -> "RootObjectId", "CambiarNivel(12)" -> "CambiarNivel12".
inline std::string CamelName(std::string_view text) {
    std::string out;
    bool wordStart = true;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (!std::isalnum(c)) {
            wordStart = true;
            continue;
        }
        out += wordStart ? static_cast<char>(std::toupper(c)) : ch;
        wordStart = false;
    }
    return out;
}

/// A number as a name piece: 2 -> "2", 0.5 -> "0_5", -4 -> "Minus4".
inline std::string NumberName(double value) {
    std::ostringstream printed;
    printed << value;
    std::string out;
    for (const char ch : printed.str()) {
        if (ch == '-')
            out += "Minus";
        else if (ch == '.')
            out += '_';
        else
            out += ch;
    }
    return out;
}

}  // namespace lumbre::test
