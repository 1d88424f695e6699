#pragma once
// Uniform random numbers from a seeded generator, so a seed replays the same game.

#include <cstdint>
#include <random>

#include "platform/Services.hpp"

namespace lumbre::engine {

class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : gen_(seed) {}
    float Range(float min, float max) override {
        if (max <= min) return min;
        return std::uniform_real_distribution<float>(min, max)(gen_);
    }
    int RangeInt(int min, int max) override {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(gen_);
    }

private:
    std::mt19937_64 gen_;
};

}  // namespace lumbre::engine
