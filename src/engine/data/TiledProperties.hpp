#pragma once
// Tiled's custom properties as field values. Types: bool, int, float, string (text that starts
// with '[' or '{' is read as JSON, for vectors, lists and references), color ("#AARRGGBB" becomes
// our "#RRGGBBAA"), file (relative to the map, becomes an asset path), object (the target's id,
// becomes the reference "#<id>"; 0 = none).

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/data/DataError.hpp"
#include "platform/Value.hpp"

namespace lumbre::data {

struct TiledProperty {
    std::string name;
    std::string type;
    Value value;
};

/// The "properties" list of a map, layer, object or tile; throws DataError.
std::vector<TiledProperty> ReadProperties(const nlohmann::json& owner, const DataPlace& place);

/// The property's value as T (bool, std::int64_t or std::string), or a failure naming the
/// property and the Tiled type it needs.
template <class T>
const T& PropertyAs(const TiledProperty& p, const DataPlace& place, const char* tiledType) {
    if (const T* v = p.value.as<T>()) return *v;
    Fail(place, p.name, std::string("expected a ") + tiledType + " property");
}

/// Tiled's colour text ("#RRGGBB" or "#AARRGGBB") as our "#RRGGBBAA"; empty when it is none.
std::string TiledColor(const std::string& text);

}  // namespace lumbre::data
