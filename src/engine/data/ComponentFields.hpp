#pragma once
// How data reaches a component's fields: the fields its class registers, plus the two that only
// the level loader writes (a TileLayer's tiles and tilesets, which come from Tiled maps).

#include <string>
#include <string_view>

#include "platform/Registry.hpp"
#include "platform/TileLayer.hpp"

namespace lumbre::data {

/// Empty when `field` can be set on `info`'s components, otherwise why not.
std::string CheckField(const ClassInfo& info, std::string_view field);
/// Empty on success, otherwise what is wrong with the value.
std::string SetField(const ClassInfo& info, Component& component, const std::string& field, const Value& value,
                     LoadContext& context);
/// A TileLayer's tiles and tilesets as data values.
Value GidsValue(const std::vector<std::uint32_t>& gids);
Value TilesetsValue(const std::vector<Tileset>& tilesets);
/// Every field that data can set, as it is now on `component`.
ValueMap WriteFields(const ClassInfo& info, const Component& component);
/// The registered class, or null with `error` set.
const ClassInfo* FindClass(const Registry& registry, std::string_view name, std::string& error);

}  // namespace lumbre::data
