#pragma once
// The one source of uniform random numbers. Seed it to make tests and scripted runs repeatable.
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
    std::mt19937 m_engine;
};

}  // namespace engine
