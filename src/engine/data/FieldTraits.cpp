// The field readers that are not templates: numbers, vectors, colours and enum messages.

#include "platform/FieldTraits.hpp"

#include <charconv>
#include <cmath>

#include "engine/AnimationData.hpp"

namespace lumbre {

namespace {

std::string KeyList(const char* const* keys, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += (i ? ", " : "") + std::string(keys[i]);
    return out;
}

int KeyIndex(std::string_view key, const char* const* keys, int count) {
    for (int i = 0; i < count; ++i)
        if (key == keys[i]) return i;
    return -1;
}

/// Two hex digits starting at `at`, as a colour part in 0..1.
bool HexPart(std::string_view text, std::size_t at, float& out) {
    unsigned value = 0;
    const char* first = text.data() + at;
    auto [end, ec] = std::from_chars(first, first + 2, value, 16);
    if (ec != std::errc() || end != first + 2) return false;
    out = static_cast<float>(value) / 255.0f;
    return true;
}

std::string ReadHexColor(std::string_view text, Color& out) {
    const bool sizeOk = text.size() == 7 || text.size() == 9;
    Color c;
    if (!sizeOk || text[0] != '#' || !HexPart(text, 1, c.r) || !HexPart(text, 3, c.g) || !HexPart(text, 5, c.b) ||
        (text.size() == 9 && !HexPart(text, 7, c.a)))
        return "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + std::string(text) + "\"";
    out = c;
    return {};
}

}  // namespace

// Field values in data are game quantities (units, seconds, speeds): anything past this is a
// broken file, and it keeps every value inside float's range.
constexpr double kMostFieldMagnitude = 1e9;

std::string ReadNumber(const Value& v, double& out) {
    if (!v.isNumber()) return std::string("expected a number, got ") + v.kindName();
    const double d = v.number();
    if (!(std::abs(d) <= kMostFieldMagnitude)) return "number out of range (at most 1e9 either way)";
    out = d;
    return {};
}

std::string ReadFloats(const Value& v, float* out, int count, const char* const* keys) {
    if (auto* list = v.as<ValueList>()) {
        const int size = static_cast<int>(list->size());
        const int least = count < 2 ? count : 2;
        if (size < least || size > count)
            return "expected " + std::to_string(least) + (least == count ? "" : " to " + std::to_string(count)) +
                   " numbers, got " + std::to_string(size);
        for (int i = 0; i < size; ++i) {
            double d = 0;
            if (auto err = ReadNumber((*list)[static_cast<std::size_t>(i)], d); !err.empty())
                return "item " + std::to_string(i) + ": " + err;
            out[i] = static_cast<float>(d);
        }
        return {};
    }
    if (auto* map = v.as<ValueMap>()) {
        for (const auto& [key, item] : *map) {
            const int i = KeyIndex(key, keys, count);
            if (i < 0) return "unknown key \"" + key + "\" (allowed: " + KeyList(keys, count) + ")";
            double d = 0;
            if (auto err = ReadNumber(item, d); !err.empty()) return key + ": " + err;
            out[i] = static_cast<float>(d);
        }
        return {};
    }
    return std::string("expected a list of numbers, got ") + v.kindName();
}

std::string EnumError(std::string_view got, const std::string_view* names, std::size_t count) {
    std::string out = "unknown value \"" + std::string(got) + "\" (allowed: ";
    for (std::size_t i = 0; i < count; ++i) out += (i ? ", " : "") + std::string(names[i]);
    return out + ")";
}

std::string FieldTraits<Color>::Read(const Value& v, LoadContext&, Color& out) {
    if (auto* text = v.as<std::string>()) return ReadHexColor(*text, out);
    static const char* const keys[] = {"r", "g", "b", "a"};
    Color c;
    float* parts = &c.r;
    if (auto* list = v.as<ValueList>(); list && list->size() < 3)
        return "expected 3 or 4 numbers, got " + std::to_string(list->size());
    if (auto err = ReadFloats(v, parts, 4, keys); !err.empty()) return err;
    for (int i = 0; i < 4; ++i)
        if (parts[i] < 0.0f || parts[i] > 1.0f) return std::string("colour part ") + keys[i] + " must lie in 0..1";
    out = c;
    return {};
}

Value FieldTraits<Color>::Write(Color c) {
    return Value{ValueList{Value{double(c.r)}, Value{double(c.g)}, Value{double(c.b)}, Value{double(c.a)}}};
}

Value FieldTraits<AnimationRef>::Write(const AnimationRef& a) { return a ? Value{a->path} : Value{}; }

}  // namespace lumbre
