#include "engine/core/Random.h"

namespace engine {

Random::Random() : m_engine(std::random_device{}()) {}

void Random::SetSeed(std::uint32_t seed) { m_engine.seed(seed); }

std::uint32_t Random::Next() { return static_cast<std::uint32_t>(m_engine()); }

float Random::Value() {
    // 24 random bits give every float in [0, 1) with equal spacing and never 1 itself.
    return static_cast<float>(Next() >> 8) / 16777216.0f;
}

float Random::Range(float min, float max) { return max <= min ? min : min + (max - min) * Value(); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Our own rule rather than std::uniform_int_distribution, whose numbers differ between standard
    // libraries: a 32-bit draw times the span has its top 32 bits in [0, span). A product whose low 32
    // bits are below 2^32 mod span would make some results likelier than others, so that draw is made
    // again (Lemire's multiply-shift with rejection). The span fits 32 bits since both ends are ints.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    std::uint64_t product = static_cast<std::uint64_t>(Next()) * span;
    if (static_cast<std::uint32_t>(product) < span) {
        const std::uint32_t unfair = (0u - span) % span;  // 2^32 mod span
        while (static_cast<std::uint32_t>(product) < unfair)
            product = static_cast<std::uint64_t>(Next()) * span;
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 32));
}

}  // namespace engine
