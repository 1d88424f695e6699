#pragma once
// The scene's top-level objects in scene order. Removing the oldest one, as a scene change does
// for every object in turn, only counts the front as gone; the gone front is dropped once it is
// half the list, so removing all of them costs in proportion to their number.

#include <cstddef>
#include <span>
#include <vector>

namespace lumbre {
class GameObject;
}

namespace lumbre::engine {

/// The object's place in `list` from index `from` on, looked for from both ends at once: the
/// oldest and the newest objects, which a scene change and a level (its shots, effects, collected
/// pick-ups) remove most, are found at once in a long list. `list.end()` when it is not there.
std::vector<GameObject*>::iterator FindFromBothEnds(std::vector<GameObject*>& list, const GameObject* object,
                                                    std::size_t from = 0);

class RootList {
public:
    std::span<GameObject* const> objects() const { return {list_.data() + gone_, list_.size() - gone_}; }
    void Add(GameObject* object) { list_.push_back(object); }
    /// Takes the object out, keeping the others in order; nothing happens when it is not there.
    void Remove(const GameObject* object);

private:
    std::vector<GameObject*> list_;
    std::size_t gone_ = 0;  // leading entries already removed
};

}  // namespace lumbre::engine
