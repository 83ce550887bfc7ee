#pragma once
// The one source of uniform random numbers. Seed it to make tests and scripted runs repeatable: a seed
// gives the same numbers with every compiler and standard library (std::mt19937's output is fixed by
// the standard, and the numbers are mapped to ranges here, by our own rules).
#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    Random();  // seeded from the system unless SetSeed is called
    void SetSeed(std::uint32_t seed);
    float Value();                         // [0, 1)
    float Range(float min, float max);     // [min, max); min when the range is empty
    int Range(int min, int maxExclusive);  // [min, maxExclusive); min when the range is empty

  private:
    std::uint32_t Next();  // the generator's next 32 bits

    std::mt19937 m_engine;
};

}  // namespace engine
