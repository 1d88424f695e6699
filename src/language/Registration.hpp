#pragma once
// The language and dialogue component classes, listed in language/RegisterLanguage.cpp.

namespace lumbre {
class Registry;
void register_language_components(Registry& registry);
}  // namespace lumbre
