#pragma once
// Uniform random numbers from a seeded generator, so a seed replays the same game.

#include <cstdint>
#include <random>
#include <string_view>

#include "platform/Services.hpp"

namespace lumbre::engine {

class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : seed_(seed), gen_(seed) {}
    float Range(float min, float max) override {
        if (max <= min) return min;
        return std::uniform_real_distribution<float>(min, max)(gen_);
    }
    int RangeInt(int min, int max) override {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(gen_);
    }
    void BeginScene(std::string_view scene, int visit) override {
        // FNV-1a: the same on every platform, unlike std::hash.
        std::uint64_t hash = 14695981039346656037ull;
        for (const char c : scene) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        gen_.seed(seed_ ^ hash ^ (static_cast<std::uint64_t>(visit) << 32));
    }

private:
    std::uint64_t seed_;
    std::mt19937_64 gen_;
};

}  // namespace lumbre::engine
