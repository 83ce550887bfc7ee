#include "engine/core/Random.h"

namespace engine {

Random::Random() : m_engine(std::random_device{}()) {}

void Random::SetSeed(std::uint32_t seed) { m_engine.seed(seed); }

float Random::Value() {
    // 24 random bits give every float in [0, 1) with equal spacing and never 1 itself.
    return static_cast<float>(m_engine() >> 8) / 16777216.0f;
}

float Random::Range(float min, float max) { return max <= min ? min : min + (max - min) * Value(); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uniform_int_distribution<int> pick(min, maxExclusive - 1);
    return pick(m_engine);
}

}  // namespace engine
