#pragma once
// The fruits and their boxes: fruit i belongs in box i. It counts the fruits put away and judges
// each drop; the last fruit in wins. It sits on the level group's object, beside the controller.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Level34Controller;

class Level34FruitsController : public engine::Behaviour {
  public:
    Level34Controller* level34Controller = nullptr;
    std::vector<engine::GameObject*> boxes;   // the sprite box of boxes[i] is the drop target of fruit i
    std::vector<engine::GameObject*> fruits;  // fruits[i] carries the Level34FruitController whose id is i

    // No fruit counted; every fruit back on its marker, first to last.
    void reset();
    // The drop of fruit `index`: inside its own box it is counted (the last one wins), anywhere else
    // the level is lost. True when it was in its box.
    bool checkPosition(int index);

    int count() const { return m_count; }

  private:
    int m_count = 0;
};
