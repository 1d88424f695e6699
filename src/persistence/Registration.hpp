#pragma once
// The persistence component classes, listed in persistence/RegisterPersistence.cpp.

namespace lumbre {
class Registry;
void register_persistence_components(Registry& registry);
}  // namespace lumbre
