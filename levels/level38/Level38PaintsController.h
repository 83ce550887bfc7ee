#pragma once
// The order checker: the paint numbers applied so far must be the start of "012"; each right one
// lights its lamp, and the win is due one second after the third. It sits on the object named after
// it and takes no pointer events.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Level38Controller;
class Level38PaintController;

class Level38PaintsController : public engine::Behaviour {
  public:
    static constexpr const char* kWin = "win";
    static constexpr float kWinDelay = 1;

    Level38Controller* level38Controller = nullptr;
    std::vector<engine::GameObject*> colors;      // colors[i]: the lamp lit by paint i
    std::vector<Level38PaintController*> paints;  // every pot, the wrong colours included

    // Nothing applied: every lamp dark, every pot on its marker.
    void reset();
    // Paint `index` dropped on the light.
    void paint(int index);

    const std::string& applied() const { return currentCode; }

  private:
    void scheduleWinWhenDone();

    const std::string code = "012";
    std::string currentCode;
};
