/*
 * Registers the line's two ends as named fields, with no behaviour.
 */
#include "camera_sound/EscenLine.hpp"

#include "platform/Registry.hpp"

namespace lumbre {

void EscenLine::Describe(ClassBuilder<EscenLine>& c) { c.field("from", &EscenLine::from).field("to", &EscenLine::to); }

}  // namespace lumbre
