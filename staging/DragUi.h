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
    engine::Canvas* _pieceCanvas = nullptr;  // the piece's own: a dragged piece is drawn above the level

    // Above the level's pictures and scenes, below banners and pop-ups.
    static constexpr int kDraggedSortingOrder = 50;
    // Back into its parent's drawing order; level staging does this when it sets the piece up again.
    void Lower();

    void Awake() override;
    bool ReceivesPointerEvents() const override { return true; }
    void OnBeginDrag(const engine::PointerEventData& event) override;
    void OnDrag(const engine::PointerEventData& event) override;
    void OnEndDrag(const engine::PointerEventData& event) override;
};
