#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/RootList.hpp"

namespace lumbre {
namespace {

// Adds and removals in every pattern (oldest first, newest first, from the middle, objects not
// in the list) keep exactly the order a plain list keeps.
TEST(RootList, KeepsTheSceneOrderOfAPlainListWhateverIsRemoved) {
    std::vector<int> storage(400);
    int stranger = 0;  // never in the list
    auto object = [&](std::size_t i) { return reinterpret_cast<GameObject*>(&storage[i]); };
    std::mt19937 random(7);
    engine::RootList roots;
    std::vector<GameObject*> plain;
    std::size_t next = 0;
    for (int step = 0; step < 3000; ++step) {
        const unsigned pick = random() % 8;
        if ((pick < 3 || plain.empty()) && next < storage.size()) {
            roots.Add(object(next));
            plain.push_back(object(next++));
        } else if (!plain.empty()) {
            // Mostly the oldest, as a scene change removes them; sometimes the newest, one in the
            // middle, or one already gone.
            std::size_t at = 0;
            if (pick == 5) at = plain.size() - 1;
            if (pick == 6) at = random() % plain.size();
            if (pick == 7) {
                roots.Remove(reinterpret_cast<GameObject*>(&stranger));
            } else {
                roots.Remove(plain[at]);
                plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(at));
            }
        }
        if (next == storage.size() && plain.empty()) break;
        ASSERT_TRUE(std::equal(roots.objects().begin(), roots.objects().end(), plain.begin(), plain.end()))
            << "after step " << step;
    }
}

}  // namespace
}  // namespace lumbre
