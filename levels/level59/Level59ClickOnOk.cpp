/*
 * Wins only if the tapped sum is exactly 5.5, so both 5 and 6 lose.
 */
#include "levels/level59/Level59ClickOnOk.h"

#include "levels/level59/Level59BubblesController.h"
#include "levels/level59/Level59Controller.h"

void Level59ClickOnOk::OnMouseUp() {
    if (!level59Controller->canPlay()) return;
    if (bubblesController->count == 5.5f)
        level59Controller->win();
    else
        level59Controller->lose();
}
