/*
 * Passes a release on as a win while play is on.
 */
#include "levels/level73/Level73Win.h"

#include "levels/level73/Level73Controller.h"

void Level73Win::OnMouseUp() {
    if (!level73Controller->canPlay()) return;
    level73Controller->win();
}
