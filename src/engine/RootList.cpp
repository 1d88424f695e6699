/*
 * Removes objects from an ordered list cheaply at either end, leaving the order of the rest
 * unchanged.
 */
#include "engine/RootList.hpp"

namespace lumbre::engine {

std::vector<GameObject*>::iterator FindFromBothEnds(std::vector<GameObject*>& list, const GameObject* object,
                                                    std::size_t from) {
    // Five entries are checked in the order 0, 4, 1, 3, 2.
    for (std::size_t front = from, back = list.size(); front < back; ++front) {
        if (list[front] == object) return list.begin() + static_cast<std::ptrdiff_t>(front);
        if (list[--back] == object) return list.begin() + static_cast<std::ptrdiff_t>(back);
    }
    return list.end();
}

void RootList::Remove(const GameObject* object) {
    if (gone_ < list_.size() && list_[gone_] == object) {
        list_[gone_++] = nullptr;
        // With four entries, the first removal only sets gone_ to 1; the second makes it 2, and
        // both empty slots are erased together.
        if (2 * gone_ >= list_.size()) {
            list_.erase(list_.begin(), list_.begin() + static_cast<std::ptrdiff_t>(gone_));
            gone_ = 0;
        }
        return;
    }
    if (const auto at = FindFromBothEnds(list_, object, gone_); at != list_.end()) list_.erase(at);
}

}  // namespace lumbre::engine
