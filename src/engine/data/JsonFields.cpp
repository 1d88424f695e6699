#include "engine/data/JsonFields.hpp"

#include <cmath>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

namespace lumbre::data {

using nlohmann::json;

namespace {
const json& EmptyArray() {
    static const json empty = json::array();
    return empty;
}
const json& EmptyObject() {
    static const json empty = json::object();
    return empty;
}
}  // namespace

JsonFields::JsonFields(const json& object, DataPlace place, std::string prefix)
    : object_(object), place_(std::move(place)), prefix_(std::move(prefix)) {
    if (!object_.is_object()) {
        const std::string where = prefix_.empty() ? std::string() : prefix_.substr(0, prefix_.size() - 1);
        data::Fail(place_, where, std::string("expected a JSON object, got ") + object_.type_name());
    }
}

const json* JsonFields::Find(std::string_view key) {
    used_.emplace(key);
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

const json& JsonFields::Require(std::string_view key) {
    const json* j = Find(key);
    if (!j) Fail(key, "missing");
    return *j;
}

void JsonFields::Check(std::string_view key, const json& j, bool ok, const char* expected) const {
    if (!ok) Fail(key, std::string("expected ") + expected + ", got " + j.type_name());
}

std::string JsonFields::String(std::string_view key, std::string fallback) {
    const json* j = Find(key);
    if (!j) return fallback;
    Check(key, *j, j->is_string(), "text");
    return j->get<std::string>();
}

bool JsonFields::Bool(std::string_view key, bool fallback) {
    const json* j = Find(key);
    if (!j) return fallback;
    Check(key, *j, j->is_boolean(), "true or false");
    return j->get<bool>();
}

double JsonFields::Number(std::string_view key, double fallback) {
    const json* j = Find(key);
    if (!j) return fallback;
    Check(key, *j, j->is_number(), "a number");
    const double d = j->get<double>();
    if (!std::isfinite(d)) Fail(key, "expected a finite number");
    return d;
}

double JsonFields::Bounded(std::string_view key, double fallback, double most) {
    const double d = Number(key, fallback);
    if (std::abs(d) > most) {
        std::ostringstream range;
        range << "expected a number from " << -most << " to " << most << ", got " << d;
        Fail(key, range.str());
    }
    return d;
}

int JsonFields::IntIn(std::string_view key, int fallback, int least, int most) {
    const int i = Int(key, fallback);
    if (i < least || i > most)
        Fail(key, "expected a whole number from " + std::to_string(least) + " to " + std::to_string(most) + ", got " +
                      std::to_string(i));
    return i;
}

int JsonFields::Int(std::string_view key, int fallback) {
    const double d = Number(key, fallback);
    if (std::floor(d) != d || std::abs(d) > std::numeric_limits<int>::max()) Fail(key, "expected a whole number");
    return static_cast<int>(d);
}

const json& JsonFields::Array(std::string_view key) {
    const json* j = Find(key);
    if (!j) return EmptyArray();
    Check(key, *j, j->is_array(), "a list");
    return *j;
}

const json& JsonFields::Object(std::string_view key) {
    const json* j = Find(key);
    if (!j) return EmptyObject();
    Check(key, *j, j->is_object(), "a JSON object");
    return *j;
}

void JsonFields::RejectOthers() const {
    for (const auto& [key, value] : object_.items())
        if (!used_.count(key)) Fail(key, "unknown key");
}

void JsonFields::Fail(std::string_view key, std::string_view message) const {
    data::Fail(place_, prefix_ + std::string(key), message);
}

}  // namespace lumbre::data
