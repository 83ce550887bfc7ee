/*
 * Drags the word and turns its release into the outcome: hidden and won on the bubble, back on its
 * marker and lost elsewhere.
 */
#include "levels/level36/Level36TextController.h"

#include "levels/level36/Level36Controller.h"

void Level36TextController::reset() {
    text->SetActive(true);
    text->transform().SetPosition(textRef->transform().position());
}

void Level36TextController::OnMouseDown() {
    if (!level36Controller->canPlay()) return;
    drag.Grip(text->transform());
}

void Level36TextController::OnMouseDrag() {
    if (!level36Controller->canPlay()) return;
    drag.Follow(text->transform());
}

void Level36TextController::OnMouseUp() {
    // Play may have ended since the press, so the release asks again.
    if (!level36Controller->canPlay()) return;
    if (levels::DroppedOn(*text, *finalText)) {
        text->SetActive(false);
        level36Controller->win();
        return;
    }
    reset();
    level36Controller->lose();
}
