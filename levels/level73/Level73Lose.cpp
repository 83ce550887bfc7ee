/*
 * Passes a release on as a loss while play is on.
 */
#include "levels/level73/Level73Lose.h"

#include "levels/level73/Level73Controller.h"

void Level73Lose::OnMouseUp() {
    if (!level73Controller->canPlay()) return;
    level73Controller->lose();
}
