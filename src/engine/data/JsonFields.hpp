#pragma once
// Reads the keys of one JSON object with type checks; a wrong type fails with a message naming
// the file, the object and the key. Our own formats also reject keys nobody reads.

#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/data/DataError.hpp"

namespace lumbre::data {

class JsonFields {
public:
    /// Fails unless `object` is a JSON object; `prefix` is put before key names in messages.
    JsonFields(const nlohmann::json& object, DataPlace place, std::string prefix = {});

    /// The value under `key`, or null when absent.
    const nlohmann::json* Find(std::string_view key);
    const nlohmann::json& Require(std::string_view key);
    std::string String(std::string_view key, std::string fallback = {});
    bool Bool(std::string_view key, bool fallback);
    /// A finite number.
    double Number(std::string_view key, double fallback);
    /// A finite number from -most to most: geometry, so that no value can make a reader walk
    /// an absurd area.
    double Bounded(std::string_view key, double fallback, double most);
    int Int(std::string_view key, int fallback);
    /// A whole number from least to most.
    int IntIn(std::string_view key, int fallback, int least, int most);
    /// The array under `key` (empty when absent).
    const nlohmann::json& Array(std::string_view key);
    /// The object under `key` (empty when absent).
    const nlohmann::json& Object(std::string_view key);

    /// Fails naming the first key that no Find/Require/... asked for.
    void RejectOthers() const;
    const DataPlace& place() const { return place_; }
    [[noreturn]] void Fail(std::string_view key, std::string_view message) const;

private:
    void Check(std::string_view key, const nlohmann::json& j, bool ok, const char* expected) const;
    const nlohmann::json& object_;
    DataPlace place_;
    std::string prefix_;
    std::set<std::string, std::less<>> used_;
};

}  // namespace lumbre::data
