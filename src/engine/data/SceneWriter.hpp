#pragma once
// Writes live objects back as a scene file (docs/formats.md): every registered field of every
// component as it is now, references by the target's name. Reading the file builds the same objects.

#include <string>
#include <vector>

namespace lumbre {
class GameObject;
}

namespace lumbre::data {

std::string WriteScene(const std::vector<GameObject*>& roots);

}  // namespace lumbre::data
