/*
 * Converts the two bought-flag lists to text and back. Writing puts one named line per list;
 * reading accepts the lines in either order but requires each exactly once. Parsing fills a local
 * copy that replaces the caller's lists only after every check has passed.
 */
#include "persistence/BoughtLists.hpp"

#include <sstream>

namespace lumbre {

namespace {
constexpr const char* kPersonajes = "personajeCompradoCheck";
constexpr const char* kObjetos = "objetoDcompradoCheck";

void WriteLine(std::ostringstream& out, const char* name, const std::vector<bool>& flags) {
    out << name;
    for (const bool flag : flags) out << (flag ? " 1" : " 0");
    out << '\n';
}

// Takes the words left after the list name, so "1 0 1" gives true, false, true. No words at all is
// a valid empty list; a word such as "2" or "01" fails.
bool ReadFlags(std::istringstream& line, std::vector<bool>& flags) {
    std::string word;
    while (line >> word) {
        if (word != "0" && word != "1") return false;
        flags.push_back(word == "1");
    }
    return true;
}
}  // namespace

std::string WriteBoughtLists(const BoughtLists& lists) {
    std::ostringstream out;
    WriteLine(out, kPersonajes, lists.personajeCompradoCheck);
    WriteLine(out, kObjetos, lists.objetoDcompradoCheck);
    return out.str();
}

bool ReadBoughtLists(std::string_view text, BoughtLists& out, std::string& error) {
    BoughtLists read;
    bool havePersonajes = false;
    bool haveObjetos = false;
    std::istringstream lines{std::string(text)};
    std::string lineText;
    for (int number = 1; std::getline(lines, lineText); ++number) {
        // Blank lines are skipped but still counted, so error messages keep the file's real line
        // numbers.
        if (lineText.empty()) continue;
        std::istringstream line(lineText);
        std::string name;
        line >> name;
        const bool personajes = name == kPersonajes;
        if (!personajes && name != kObjetos) {
            error = "line " + std::to_string(number) + ": unknown list '" + name + "'";
            return false;
        }
        // References pick the list once, so both share the duplicate check and the parsing below.
        bool& seen = personajes ? havePersonajes : haveObjetos;
        std::vector<bool>& flags = personajes ? read.personajeCompradoCheck : read.objetoDcompradoCheck;
        if (seen) {
            error = "line " + std::to_string(number) + ": " + name + " appears twice";
            return false;
        }
        seen = true;
        if (!ReadFlags(line, flags)) {
            error = "line " + std::to_string(number) + ": " + name + " holds a value other than 0 or 1";
            return false;
        }
    }
    if (!havePersonajes || !haveObjetos) {
        // When both lists are missing, only the first is named.
        error = std::string("missing the list ") + (havePersonajes ? kObjetos : kPersonajes);
        return false;
    }
    out = std::move(read);
    return true;
}

}  // namespace lumbre
