/*
 * Times the bomb with one delayed call, registered and invoked under the same name.
 */
#include "levels/level65/Level65BombController.h"

#include "levels/level65/Level65Controller.h"

Level65BombController::Level65BombController() {
    RegisterOperation("lose", [this] { lose(); });
}

void Level65BombController::Awake() { number->sortingOrder = 4; }

void Level65BombController::reset() {
    // Two resets in a row leave one pending "lose", due a second after the later one.
    CancelInvoke();
    number->text = "1";
    Invoke("lose", 1);
}

void Level65BombController::lose() {
    number->text = "0";
    level65Controller->lose();
}
