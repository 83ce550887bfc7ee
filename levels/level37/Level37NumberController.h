#pragma once
// The countdown on the timer: 8 at the start, one less every second while play is on; at 0 the
// level is lost. It sits on `text`, the number shown.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Level37Controller;

class Level37NumberController : public engine::Behaviour {
  public:
    static constexpr int kStart = 8;
    static constexpr const char* kCountDown = "countDown";

    Level37Controller* level37Controller = nullptr;
    engine::GameObject* text = nullptr;  // carries the number's world text

    // The countdown from 8 again: every delayed call off, 8 shown, "countDown" due every second.
    void reset();
    // The countdown called off.
    void stop() { CancelInvoke(); }
    // One second gone: one less while play is on; 0 loses.
    void countDown();

    int shown() const { return count; }

    void Start() override;

  private:
    void show();

    int count = kStart;
};
