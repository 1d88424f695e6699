#include "engine/data/JsonValue.hpp"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/data/DataError.hpp"

namespace lumbre::data {

using nlohmann::json;

json ParseJson(const std::string& file, const std::string& text) {
    try {
        return json::parse(text);
    } catch (const json::parse_error& e) {
        // nlohmann's message reads "[json.exception.parse_error.101] parse error at line 3, ...".
        std::string why = e.what();
        if (auto at = why.find("] "); at != std::string::npos) why = why.substr(at + 2);
        Fail(FilePlace(file), {}, "not valid JSON: " + why);
    }
}

Value ToValue(const json& j) {
    switch (j.type()) {
        case json::value_t::boolean: return Value{j.get<bool>()};
        case json::value_t::number_integer: return Value{j.get<std::int64_t>()};
        case json::value_t::number_unsigned: {
            const auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return Value{static_cast<double>(u)};
            return Value{static_cast<std::int64_t>(u)};
        }
        case json::value_t::number_float: return Value{j.get<double>()};
        case json::value_t::string: return Value{j.get<std::string>()};
        case json::value_t::array: {
            ValueList list;
            list.reserve(j.size());
            for (const auto& item : j) list.push_back(ToValue(item));
            return Value{std::move(list)};
        }
        case json::value_t::object: {
            if (j.size() == 1 && j.contains("ref") && j["ref"].is_string())
                return Value{ObjectRefValue{j["ref"].get<std::string>()}};
            ValueMap map;
            for (const auto& [key, item] : j.items()) map.emplace(key, ToValue(item));
            return Value{std::move(map)};
        }
        default: return Value{};
    }
}

json ToJson(const Value& v) {
    struct Convert {
        json operator()(std::monostate) const { return nullptr; }
        json operator()(bool b) const { return b; }
        json operator()(std::int64_t i) const { return i; }
        json operator()(double d) const { return d; }
        json operator()(const std::string& s) const { return s; }
        json operator()(const ValueList& list) const {
            json out = json::array();
            for (const auto& item : list) out.push_back(ToJson(item));
            return out;
        }
        json operator()(const ValueMap& map) const {
            json out = json::object();
            for (const auto& [key, item] : map) out[key] = ToJson(item);
            return out;
        }
        json operator()(const ObjectRefValue& r) const { return json{{"ref", r.key}}; }
    };
    return std::visit(Convert{}, v.v);
}

}  // namespace lumbre::data
