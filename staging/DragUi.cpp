#include "staging/DragUi.h"

#include "engine/core/Scene.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "staging/LevelsController.h"

void DragUi::Awake() {
    if (engine::GameObject* canvas = scene().FindWithTag("MainCanvas")) _mainCanvas = canvas->GetComponent<engine::Canvas>();
    if (engine::GameObject* game = scene().FindWithTag("GameController"))
        m_levelsController = game->GetComponent<LevelsController>();
}

void DragUi::OnBeginDrag(const engine::PointerEventData&) {
    if (isActiveAndEnabled() && m_levelsController) m_levelsController->_dragEnded = false;
}

void DragUi::OnDrag(const engine::PointerEventData& event) {
    if (!isActiveAndEnabled() || !_mainCanvas) return;
    const auto* canvasRect = _mainCanvas->gameObject().GetComponent<engine::RectTransform>();
    if (!canvasRect || !_mainCanvas->ScreenPointToLocalPointInRectangle(*canvasRect, event.position, pos)) return;
    transform().SetPosition(_mainCanvas->transform().TransformPoint({pos.x, pos.y, 0}));
}

void DragUi::OnEndDrag(const engine::PointerEventData&) {
    if (isActiveAndEnabled() && m_levelsController) m_levelsController->_dragEnded = true;
}
