/*
 * Keeps a running sum of tapped bubble values and judges it when OK is tapped; activating the
 * level zeroes the sum, makes the bubbles whole and resets the bomb.
 */
#include "levels/level59/Level59.h"

#include <string>

void Level59Controller::OnEnable() {
    m_play.Activate([this] { bubblesController->reset(); }, [this] { bombController->reset(); });
}

// Deactivate calls off the delayed calls of every behaviour of the group, the bomb's ticks among them.
void Level59Controller::OnDisable() { m_play.Deactivate(*this); }

void Level59BubblesController::reset() {
    count = 0;
    for (Level59ClickOnBubble* bubble : bubbles) bubble->reset();
}

void Level59ClickOnBubble::reset() {
    bubbleOff->SetActive(false);
    bubbleOn->SetActive(true);
}

void Level59ClickOnBubble::OnMouseUp() {
    if (!level59Controller->canPlay()) return;
    bubbleOn->SetActive(false);
    bubbleOff->SetActive(true);
    // Two taps on 2.5 and one on 0.5 also make 5.5.
    bubblesController->count += value;
}

void Level59ClickOnOk::OnMouseUp() {
    if (!level59Controller->canPlay()) return;
    // Exact comparison holds only while the values add without rounding; steps of 0.1 would not.
    if (bubblesController->count == 5.5f)
        level59Controller->win();
    else
        level59Controller->lose();
}
