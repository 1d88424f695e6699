#pragma once
// The gameplay core's component classes, listed in core/RegisterCore.cpp.

namespace lumbre {
class Registry;
void register_core_components(Registry& registry);
}  // namespace lumbre
