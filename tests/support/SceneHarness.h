#pragma once
// Drives a scene built in a test frame by frame with a chosen frame time, deterministically.
#include <cmath>
#include <functional>

#include "engine/core/Scene.h"

namespace testing_support {

class SceneHarness {
  public:
    explicit SceneHarness(float frameSeconds = 1.0f / 60.0f) : m_frame(frameSeconds) {
        scene.random().SetSeed(1);
    }

    // Builds objects as a scene load would: every component wakes and is enabled after the recipe.
    void Build(const std::function<void(engine::Scene&)>& recipe) {
        scene.RegisterScene("TestScene", recipe);
        scene.LoadScene("TestScene");
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.Tick(m_frame);
    }
    // Runs whole frames until at least `seconds` of game time have passed.
    void Seconds(double seconds) {
        const double end = scene.time().time + seconds - 1e-9;
        while (scene.time().time < end) scene.Tick(m_frame);
    }
    void SetFrame(float frameSeconds) { m_frame = frameSeconds; }

    engine::Scene scene;

  private:
    float m_frame;
};

}  // namespace testing_support
