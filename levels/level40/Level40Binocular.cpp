/*
 * Moves the binoculars with the pointer and settles the first half of the round on release: a drop
 * on the girl changes the scene and keeps play on, any other drop loses.
 */
#include "levels/level40/Level40Binocular.h"

#include "levels/level40/Level40Controller.h"

void Level40Binocular::reset() {
    binoculars->SetActive(true);
    person->SetActive(true);
    person2->SetActive(false);
    binoculars->transform().SetPosition(binocularsRef->transform().position());
}

void Level40Binocular::OnMouseDown() {
    if (!level40Controller->canPlay()) return;
    drag.Grip(binoculars->transform());
}

void Level40Binocular::OnMouseDrag() {
    if (!level40Controller->canPlay()) return;
    drag.Follow(binoculars->transform());
}

void Level40Binocular::OnMouseUp() {
    if (!level40Controller->canPlay()) return;
    if (levels::DroppedOn(*binoculars, *person)) {
        // She sits down to look at the sky; the stars still have to be tapped.
        binoculars->SetActive(false);
        // Her collider covers the stars, so they can be tapped only once she is inactive.
        person->SetActive(false);
        person2->SetActive(true);
        return;
    }
    binoculars->transform().SetPosition(binocularsRef->transform().position());
    level40Controller->lose();
}
