/*
 * Start caches the parts, a touch by the player plays the greeting and closes the touch area, and
 * Update opens it again when it sees her dead.
 */
#include "core/CheckPoint.hpp"

#include "core/PlayerController.hpp"
#include "platform/Animator.hpp"
#include "platform/AudioSource.hpp"
#include "platform/Collider.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

void CheckPoint::Start() {
    anim.reset(GetComponent<Animator>());
    boxCol.reset(GetComponent<BoxCollider>());
    audioCheckpPoint.reset(GetComponent<AudioSource>());
}

void CheckPoint::Update() {
    const PlayerController* player = PlayerController::sharedInstance.get();
    if (player && player->muerto && boxCol) boxCol->setEnabled(true);
}

void CheckPoint::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (audioCheckpPoint) audioCheckpPoint->Play();
    if (anim) anim->SetTrigger("Tomando");
    // Closing the area keeps a second pass in the same life from repeating the greeting; Update
    // opens it again while muerto is set.
    if (boxCol) boxCol->setEnabled(false);
}

void CheckPoint::Describe(ClassBuilder<CheckPoint>& c) {
    c.field("anim", &CheckPoint::anim)
        .field("boxCol", &CheckPoint::boxCol)
        .field("audioCheckpPoint", &CheckPoint::audioCheckpPoint);
}

}  // namespace lumbre
