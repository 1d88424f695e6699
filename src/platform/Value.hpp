#pragma once
// The values that data files give to component fields, independent of the file format.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace lumbre {

struct Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// A reference to another object of the same scene or template: its name, or "#<id>" for an id.
struct ObjectRefValue {
    std::string key;
    friend bool operator==(const ObjectRefValue&, const ObjectRefValue&) = default;
};

struct Value {
    std::variant<std::monostate, bool, std::int64_t, double, std::string, ValueList, ValueMap, ObjectRefValue> v;

    bool isNull() const { return std::holds_alternative<std::monostate>(v); }
    bool isNumber() const { return std::holds_alternative<std::int64_t>(v) || std::holds_alternative<double>(v); }
    double number() const {
        if (auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
        return std::get<double>(v);
    }
    template <class T> const T* as() const { return std::get_if<T>(&v); }
    /// Short name of the held kind, for error messages ("number", "text", "list", ...).
    const char* kindName() const;
    friend bool operator==(const Value&, const Value&) = default;
};

}  // namespace lumbre
