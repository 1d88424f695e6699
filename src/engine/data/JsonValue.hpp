#pragma once
// Between JSON text and the format-free Value of component fields.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/Value.hpp"

namespace lumbre::data {

/// Parses a whole file; throws DataError naming the file and the line on bad JSON.
nlohmann::json ParseJson(const std::string& file, const std::string& text);

/// `{"ref": "Name"}` becomes an object reference; other objects become maps.
Value ToValue(const nlohmann::json& j);
nlohmann::json ToJson(const Value& v);

}  // namespace lumbre::data
