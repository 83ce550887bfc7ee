#pragma once
#include <cstdint>

namespace engine {

// Game time, advanced only by Scene::Tick: nothing reads a wall clock inside game logic.
struct GameTime {
    static constexpr float kFixedStep = 0.02f;

    double time = 0;       // seconds of game time at the current frame
    float deltaTime = 0;   // length of the current frame
    double fixedTime = 0;  // game time of the last fixed step
    std::uint64_t frameCount = 0;
    std::uint64_t fixedStepCount = 0;
    bool inFixedStep = false;

    // The time step that movers should use: the fixed step inside fixed updates, else the frame time.
    float Delta() const { return inFixedStep ? kFixedStep : deltaTime; }
};

}  // namespace engine
