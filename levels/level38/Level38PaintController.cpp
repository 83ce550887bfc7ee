/*
 * Drags one pot and, on release, passes its paint to the checker or loses the level. While play is
 * off, all three pointer steps do nothing.
 */
#include "levels/level38/Level38PaintController.h"

#include "levels/level38/Level38Controller.h"
#include "levels/level38/Level38PaintsController.h"

void Level38PaintController::reset() { paint->transform().SetPosition(paintRef->transform().position()); }

void Level38PaintController::OnMouseDown() {
    if (!level38Controller->canPlay()) return;
    drag.Grip(paint->transform());
}

void Level38PaintController::OnMouseDrag() {
    if (!level38Controller->canPlay()) return;
    drag.Follow(paint->transform());
}

void Level38PaintController::OnMouseUp() {
    if (!level38Controller->canPlay()) return;
    // The result is kept because reset, next, takes the pot off the light.
    const bool onPicture = levels::DroppedOn(*paint, *picture);
    reset();
    if (onPicture)
        paintsController->paint(index);
    else
        level38Controller->lose();
}
