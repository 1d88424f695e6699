/*
 * Reads a "properties" list into typed values for the map, layer and object readers.
 * ReadProperties walks the entries in file order and hands each to ReadValue, which accepts a
 * value only if its JSON kind fits the declared type. Duplicate names are kept, so what a repeated
 * property means is up to the caller's loop.
 */
#include "engine/data/TiledProperties.hpp"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/data/AssetFiles.hpp"
#include "engine/data/JsonFields.hpp"
#include "engine/data/JsonValue.hpp"

namespace lumbre::data {

using nlohmann::json;

namespace {

// True when nothing follows `from`, so callers check the length first. The cast matters because
// isxdigit is undefined for negative char values.
bool IsHex(const std::string& s, std::size_t from) {
    for (std::size_t i = from; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

Value ReadText(JsonFields& p, const std::string& text) {
    const auto first = text.find_first_not_of(" \t\n");
    // Leading blanks are skipped only for this test; plain text is returned with them intact.
    if (first == std::string::npos || (text[first] != '[' && text[first] != '{')) return Value{text};
    try {
        return ToValue(json::parse(text));
    } catch (const json::parse_error&) {
        p.Fail("value", "text starting with '[' or '{' is read as JSON, and this is not valid JSON");
    }
}

Value ReadValue(JsonFields& p, const std::string& type, const DataPlace& place) {
    const json& value = p.Require("value");
    if (type == "bool" && value.is_boolean()) return Value{value.get<bool>()};
    if (type == "int" && value.is_number_integer()) return Value{value.get<std::int64_t>()};
    // A whole number such as 3 is accepted for a float, but 3.0 is not accepted for an int.
    if (type == "float" && value.is_number()) return Value{value.get<double>()};
    if (type == "string" && value.is_string()) return ReadText(p, value.get<std::string>());
    if (type == "color" && value.is_string()) {
        const std::string c = TiledColor(value.get<std::string>());
        if (c.empty() && !value.get<std::string>().empty()) p.Fail("value", "expected a colour \"#AARRGGBB\"");
        // An empty colour, an empty file name and object id 0 all yield an empty Value instead of
        // an error.
        return c.empty() ? Value{} : Value{c};
    }
    if (type == "file" && value.is_string()) {
        const std::string file = value.get<std::string>();
        return file.empty() ? Value{} : Value{AssetFiles::Resolve(place.file, file)};
    }
    if (type == "object" && value.is_number_integer()) {
        const auto id = value.get<std::int64_t>();
        return id == 0 ? Value{} : Value{ObjectRefValue{"#" + std::to_string(id)}};
    }
    // Reached when no branch above matched: a known type means the value has the wrong kind,
    // anything else is an unknown type.
    if (type == "bool" || type == "int" || type == "float" || type == "string" || type == "color" || type == "file" ||
        type == "object")
        p.Fail("value", "does not hold a " + type);
    p.Fail("type", "property type \"" + type + "\" is not used (use bool, int, float, string, color, file or object)");
}

}  // namespace

std::string TiledColor(const std::string& text) {
    if (text.size() == 7 && text[0] == '#' && IsHex(text, 1)) return text;
    // Moves alpha from the front to the back: "#80FF0000" becomes "#FF000080". The six-digit form
    // passes unchanged, without an alpha part.
    if (text.size() == 9 && text[0] == '#' && IsHex(text, 1)) return "#" + text.substr(3) + text.substr(1, 2);
    return {};
}

std::vector<TiledProperty> ReadProperties(const json& owner, const DataPlace& place) {
    std::vector<TiledProperty> out;
    auto it = owner.find("properties");
    if (it == owner.end()) return out;
    if (!it->is_array()) Fail(place, "properties", "expected a list");
    for (const json& entry : *it) {
        JsonFields p(entry, place, "properties.");
        TiledProperty prop;
        prop.name = p.String("name");
        prop.type = p.String("type", "string");
        // A second reader over the same entry, so that errors in the value name the property and
        // not just the list.
        JsonFields named(entry, place, "properties." + prop.name + ".");
        prop.value = ReadValue(named, prop.type, place);
        out.push_back(std::move(prop));
    }
    return out;
}

}  // namespace lumbre::data
