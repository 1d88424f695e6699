/*
 * Switches one linked object on and off as a collider tagged Player enters and leaves; with no
 * object linked, the handlers do nothing.
 */
#include "camera_sound/CamaraVirtualTrigger.hpp"

#include "platform/Collider.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

void CamaraVirtualTrigger::Start() {
    // Hidden first, so the view waits for an enter event.
    if (camaraTrigger) camaraTrigger->SetActive(false);
}

void CamaraVirtualTrigger::OnTriggerEnter(Collider& other) {
    if (camaraTrigger && other.gameObject().CompareTag("Player")) camaraTrigger->SetActive(true);
}

void CamaraVirtualTrigger::OnTriggerExit(Collider& other) {
    if (camaraTrigger && other.gameObject().CompareTag("Player")) camaraTrigger->SetActive(false);
}

void CamaraVirtualTrigger::Describe(ClassBuilder<CamaraVirtualTrigger>& c) {
    c.field("camaraTrigger", &CamaraVirtualTrigger::camaraTrigger);
}

}  // namespace lumbre
