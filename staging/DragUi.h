#pragma once
// Makes a stage piece draggable: while enabled, the piece follows the pointer over the canvas, and
// level staging learns when a drag ends.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Canvas;
}
class LevelsController;

class DragUi : public engine::Behaviour {
public:
    LevelsController* m_levelsController = nullptr;
    engine::Canvas* _mainCanvas = nullptr;
    engine::Vec2 pos;

    void Awake() override;
    bool ReceivesPointerEvents() const override { return true; }
    void OnBeginDrag(const engine::PointerEventData& event) override;
    void OnDrag(const engine::PointerEventData& event) override;
    void OnEndDrag(const engine::PointerEventData& event) override;
};
