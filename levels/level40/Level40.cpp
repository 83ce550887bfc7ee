/*
 * Runs the round from activation to outcome. Enabling hands the play flag the resets of the
 * binoculars and the stars. A good drop swaps the standing girl for the seated one, which opens
 * the stars to taps, and each tapped star raises a shared count that reports the win at 2. A
 * missed drop or a tap on the moon loses. The pointer handlers do nothing while play is off.
 */
#include "levels/level40/Level40.h"

void Level40Controller::OnEnable() {
    m_play.Activate([this] { binocularController->reset(); }, [this] { starsController->reset(); });
}

void Level40Controller::OnDisable() { m_play.Deactivate(*this); }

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
        person->SetActive(false);
        person2->SetActive(true);
        return;
    }
    binoculars->transform().SetPosition(binocularsRef->transform().position());
    level40Controller->lose();
}

void Level40StarController::reset() { star->SetActive(true); }

void Level40StarController::OnMouseUp() {
    if (!level40Controller->canPlay()) return;
    star->SetActive(false);
    starsController->incCount();
}

void Level40StarsController::reset() {
    // A count left at 2 would make the next taps 3 and 4, and the test for exactly 2 would fail.
    count = 0;
    for (Level40StarController* star : starControllers) star->reset();
}

void Level40StarsController::incCount() {
    ++count;
    if (count == 2) level40Controller->win();
}

void Level40WrongController::OnMouseUp() {
    if (!level40Controller->canPlay()) return;
    level40Controller->lose();
}
