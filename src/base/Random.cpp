/*
 * Draws numbers from one 64-bit state that each call to Next advances, and keeps the game's own
 * source as run state.
 */
#include "base/Random.h"

#include "base/RunState.h"

namespace base {

// SplitMix64.
uint64_t RandomSource::Next() {
    uint64_t mixed = m_State += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

float RandomSource::Value() {
    // A float holds 24 bits exactly, so the largest result stays below 1 instead of rounding up to
    // it.
    constexpr int MantissaBits = 24;
    return static_cast<float>(Next() >> (64 - MantissaBits)) / (1 << MantissaBits);
}

int RandomSource::Range(int from, int below) {
    if (below <= from) return from;
    // Widened first, as the distance between two ints can overflow an int.
    const uint64_t count = static_cast<int64_t>(below) - from;
    return static_cast<int>(from + static_cast<int64_t>(Next() % count));
}

float RandomSource::Range(float a, float b) {
    return a + (b - a) * Value();
}

RandomSource& Random::Source() {
    return RunState<RandomSource>();
}

}  // namespace base
