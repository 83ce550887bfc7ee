/*
 * On a tap, swaps the bubble's look and adds its value to the group's sum.
 */
#include "levels/level59/Level59ClickOnBubble.h"

#include "levels/level59/Level59BubblesController.h"
#include "levels/level59/Level59Controller.h"

void Level59ClickOnBubble::reset() {
    bubbleOff->SetActive(false);
    bubbleOn->SetActive(true);
}

void Level59ClickOnBubble::OnMouseUp() {
    if (!level59Controller->canPlay()) return;
    bubbleOn->SetActive(false);
    bubbleOff->SetActive(true);
    // Added whether or not it is already popped: three taps on 0.5 give 1.5.
    bubblesController->count += value;
}
