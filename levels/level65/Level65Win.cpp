/*
 * Turns a tap into a win while play is on, first cancelling the bomb's pending "lose".
 */
#include "levels/level65/Level65Win.h"

#include "levels/level65/Level65BombController.h"
#include "levels/level65/Level65Controller.h"

void Level65Win::OnMouseUp() {
    if (!level65Controller->canPlay()) return;
    level65Controller->bombController->CancelInvoke();
    level65Controller->win();
}
