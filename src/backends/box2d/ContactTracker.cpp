/*
 * Turns Box2D's touching contacts into enter, stay and exit calls on components. Update merges the
 * sorted record of earlier pairs with this step's sorted pairs, stores the new record and then
 * delivers. Handlers may release shapes in the middle of delivery, so Take edits the record and
 * flags queued events, and Deliver checks both before it calls anyone.
 */
#include "backends/box2d/ContactTracker.hpp"

#include <box2d/box2d.h>

#include <algorithm>

#include "backends/box2d/ColliderImpl.hpp"
#include "platform/GameObject.hpp"

namespace lumbre::physics {

namespace {
// BuildFixtures stores this pointer; it is null for a fixture made without user data.
Collider* ColliderOf(b2Fixture& f) { return reinterpret_cast<Collider*>(f.GetUserData().pointer); }

ContactTracker::Pair MakePair(Collider* x, Collider* y, bool trigger) {
    const std::uint64_t sx = x->impl()->serial, sy = y->impl()->serial;
    // Shapes with serials 7 and 3 become the pair (3, 7) whichever fixture Box2D lists first.
    if (sy < sx) return {y, x, sy, sx, trigger};
    return {x, y, sx, sy, trigger};
}

void Call(Component& c, ContactTracker::Phase phase, bool trigger, Collider& other) {
    using Phase = ContactTracker::Phase;
    switch (phase) {
        case Phase::Enter: trigger ? c.OnTriggerEnter(other) : c.OnCollisionEnter(other); break;
        case Phase::Stay: trigger ? c.OnTriggerStay(other) : c.OnCollisionStay(other); break;
        case Phase::Exit: trigger ? c.OnTriggerExit(other) : c.OnCollisionExit(other); break;
    }
}
}  // namespace

void ContactTracker::CollectTouching(b2World& world) {
    touching_.clear();
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        // Box2D also lists contacts whose boxes merely overlap.
        if (!c->IsTouching()) continue;
        Collider* a = ColliderOf(*c->GetFixtureA());
        Collider* b = ColliderOf(*c->GetFixtureB());
        if (!a || !b || a == b) continue;
        touching_.push_back(MakePair(a, b, c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()));
    }
    // A chain or a capsule touches through several fixtures: one pair each.
    std::sort(touching_.begin(), touching_.end());
    touching_.erase(std::unique(touching_.begin(), touching_.end()), touching_.end());
}

void ContactTracker::Update(b2World& world) {
    CollectTouching(world);
    next_.clear();
    lasting_.clear();
    pending_.clear();
    std::size_t i = 0, j = 0;
    // With A and B recorded and B and C touching, A exits, B stays and C enters. Both lists must
    // be sorted by the same order.
    while (i < live_.size() || j < touching_.size()) {
        if (j == touching_.size() || (i < live_.size() && live_[i].pair < touching_[j])) {
            // A pair whose enter never reached anyone leaves without an exit.
            if (live_[i].entered) pending_.push_back({live_[i].pair, Phase::Exit});
            ++i;
        } else if (i == live_.size() || touching_[j] < live_[i].pair) {
            next_.push_back({touching_[j], false});
            lasting_.push_back({touching_[j], Phase::Enter});
            ++j;
        } else {
            // Copies the whole entry, so `entered` carries over.
            next_.push_back(live_[i]);
            lasting_.push_back({live_[i].pair, Phase::Stay});
            ++i, ++j;
        }
    }
    // The new record must be in place before delivery, because FindLive and Take work on it.
    live_.swap(next_);
    // Exits first: a sensor that leaves one platform and lands on another ends up on the new one.
    pending_.insert(pending_.end(), lasting_.begin(), lasting_.end());
    // Take flags events in place instead of erasing them, so the event being delivered stays
    // valid.
    for (std::size_t k = 0; k < pending_.size(); ++k) Deliver(pending_[k]);
    pending_.clear();
}

std::vector<ContactTracker::Event> ContactTracker::Take(Collider& collider) {
    std::vector<Event> exits;
    const Event* inDelivery = nullptr;
    for (Event& e : pending_) {
        if (e.dropped || e.finished || !e.pair.involves(&collider)) continue;
        if (!e.started) {
            // This pair has already left `live_`, so its exit would be lost if it were not handed
            // over here.
            if (e.phase == Phase::Exit) exits.push_back({e.pair, Phase::Exit});
            e.dropped = true;
        } else if (e.phase != Phase::Exit) {
            // The other object may not have heard this enter or stay yet; Deliver sends the exit
            // once both have.
            e.exitOwed = true;
            inDelivery = &e;
        }
    }
    std::erase_if(live_, [&](const Live& l) {
        if (!l.pair.involves(&collider)) return false;
        // The pair in delivery is left out, since its exit is already owed through `exitOwed`.
        if (l.entered && !(inDelivery && inDelivery->pair == l.pair)) exits.push_back({l.pair, Phase::Exit});
        return true;
    });
    return exits;
}

void ContactTracker::Deliver(std::vector<Event>& exits) {
    for (Event& e : exits) Deliver(e);
}

ContactTracker::Live* ContactTracker::FindLive(const Pair& pair) {
    auto it = std::lower_bound(live_.begin(), live_.end(), pair, [](const Live& l, const Pair& p) { return l.pair < p; });
    return it != live_.end() && it->pair == pair ? &*it : nullptr;
}

void ContactTracker::Deliver(Event& event) {
    if (event.dropped) return;
    event.started = true;
    if (event.phase == Phase::Enter) {
        Live* live = FindLive(event.pair);
        // A missing record means the pair was released, so its enter is not sent.
        if (!live) return;
        live->entered = true;
    }
    DeliverTo(event, *event.pair.a, *event.pair.b);
    DeliverTo(event, *event.pair.b, *event.pair.a);
    event.finished = true;
    if (!event.exitOwed) return;
    Event exit{event.pair, Phase::Exit};
    Deliver(exit);
}

void ContactTracker::DeliverTo(const Event& event, Collider& self, Collider& other) {
    GameObject& object = self.gameObject();
    if (object.removed()) return;
    const auto& components = object.components();
    // Indexed, with the size read again each time, because a handler may add components and move
    // the list's storage.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        // Checked just before each call, as an earlier handler may have disabled this component.
        if (c.isActiveAndEnabled()) Call(c, event.phase, event.pair.trigger, other);
    }
}

}  // namespace lumbre::physics
