/*
 * Static accessors return references to private-style members, so callers can write through them
 * as well as read. Nothing is checked or copied, and a reference is valid only while its object
 * lives.
 */
#pragma once
// The engine's view of the bookkeeping inside GameObject and Component.

#include "platform/GameObject.hpp"

namespace lumbre {

// Links are raw: assigning parent does not update any children list, so the caller must change
// both ends.
struct GameObjectAccess {
    static bool& live(GameObject& o) { return o.live_; }
    static bool& removed(GameObject& o) { return o.removed_; }
    static bool& persistent(GameObject& o) { return o.persistent_; }
    static bool& removalRequested(GameObject& o) { return o.removalRequested_; }
    static std::vector<GameObject*>& children(GameObject& o) { return o.children_; }
    static GameObject*& parent(GameObject& o) { return o.parent_; }
    static Lifetime& lifetime(GameObject& o) { return o.lifetime_; }
    // The vector owns its components, so erasing an entry destroys that component.
    static std::vector<std::unique_ptr<Component>>& components(GameObject& o) { return o.components_; }
};

struct ComponentAccess {
    static GameObject*& owner(Component& c) { return c.owner_; }
    static const ClassInfo*& classInfo(Component& c) { return c.classInfo_; }
    static bool& awoken(Component& c) { return c.awoken_; }
    static bool& started(Component& c) { return c.started_; }
    static bool& destroyed(Component& c) { return c.destroyed_; }
    static bool& enabledFlag(Component& c) { return c.enabled_; }
    static Lifetime& lifetime(Component& c) { return c.lifetime_; }
};

}  // namespace lumbre
