/*
 * Turns the release of a tap on the plug into a win while play is on.
 */
#include "levels/level37/Level37ButtonController.h"

#include "levels/level37/Level37Controller.h"
#include "levels/level37/Level37NumberController.h"

void Level37ButtonController::OnMouseUp() {
    if (!level37Controller->canPlay()) return;
    numberController->stop();
    level37Controller->win();
}
