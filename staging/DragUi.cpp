/*
 * Moves a stage piece along with the pointer and tells level staging, through _dragEnded, whether
 * a drag is running or over. Awake finds the main canvas and the controller by tag, and the drag
 * handlers do nothing while the component is disabled. The raised drawing order set when a drag
 * begins outlasts the drag, until Lower is called.
 */
#include "staging/DragUi.h"

#include "engine/core/Scene.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "staging/LevelsController.h"

void DragUi::Awake() {
    if (engine::GameObject* canvas = scene().FindWithTag("MainCanvas"))
        _mainCanvas = canvas->GetComponent<engine::Canvas>();
    if (engine::GameObject* game = scene().FindWithTag("GameController"))
        m_levelsController = game->GetComponent<LevelsController>();
    _pieceCanvas = gameObject().GetComponent<engine::Canvas>();
}

void DragUi::Lower() {
    if (_pieceCanvas) _pieceCanvas->overrideSorting = false;
}

void DragUi::OnBeginDrag(const engine::PointerEventData&) {
    if (!isActiveAndEnabled()) return;
    if (m_levelsController) m_levelsController->_dragEnded = false;
    // A piece dragged from the top bar or the question must not pass under the pictures of the
    // answer area; it stays on top where it is dropped.
    if (_pieceCanvas) {
        _pieceCanvas->overrideSorting = true;
        _pieceCanvas->sortingOrder = kDraggedSortingOrder;
    }
}

void DragUi::OnDrag(const engine::PointerEventData& event) {
    if (!isActiveAndEnabled() || !_mainCanvas) return;
    const auto* canvasRect = _mainCanvas->gameObject().GetComponent<engine::RectTransform>();
    // The screen point becomes a canvas point in pos and then a world position, so the piece's own
    // parent does not matter.
    if (!canvasRect || !_mainCanvas->ScreenPointToLocalPointInRectangle(*canvasRect, event.position, pos))
        return;
    transform().SetPosition(_mainCanvas->transform().TransformPoint({pos.x, pos.y, 0}));
}

void DragUi::OnEndDrag(const engine::PointerEventData&) {
    if (isActiveAndEnabled() && m_levelsController) m_levelsController->_dragEnded = true;
}
