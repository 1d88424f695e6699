/*
 * Start caches the object's Body in rb2d, the one field that Describe lists.
 */
#include "enemies/ObjetoFalling.hpp"

#include "platform/Body.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

void ObjetoFalling::Start() { rb2d.reset(GetComponent<Body>()); }

void ObjetoFalling::Describe(ClassBuilder<ObjetoFalling>& c) { c.field("rb2d", &ObjetoFalling::rb2d); }

}  // namespace lumbre
