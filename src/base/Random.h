// Seeded random numbers that are the same on every machine.
#pragma once

#include <cstdint>

namespace base {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : m_State(seed) {}

    uint64_t Next();
    // From 0 up to, but not, 1.
    float Value();
    // Never the upper bound; an empty range gives the lower one.
    int Range(int from, int below);
    // The bounds may come in either order.
    float Range(float a, float b);

private:
    uint64_t m_State;
};

// The game's source. What only decorates the picture has its own, so that drawing does not change the play.
class Random {
public:
    static void Seed(uint64_t seed) { Source() = RandomSource(seed); }
    static RandomSource& Source();

    static float Value() { return Source().Value(); }
    static int Range(int from, int below) { return Source().Range(from, below); }
    static float Range(float a, float b) { return Source().Range(a, b); }
};

}  // namespace base
