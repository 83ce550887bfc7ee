/*
 * Keeps the applied paints as a string of digits and accepts another only while the string still
 * begins the code. The full string schedules the win.
 */
#include "levels/level38/Level38PaintsController.h"

#include "levels/level38/Level38Controller.h"
#include "levels/level38/Level38PaintController.h"

void Level38PaintsController::reset() {
    currentCode.clear();
    for (engine::GameObject* color : colors) color->SetActive(false);
    for (Level38PaintController* pot : paints) pot->reset();
}

void Level38PaintsController::paint(int index) {
    if (index > 2) {
        level38Controller->lose();
        scheduleWinWhenDone();
        return;
    }
    const std::string candidate = currentCode + std::to_string(index);
    if (candidate.size() > code.size()) return;  // the light is done: a further pot only goes home
    // After "01", index 2 makes "012" and lights the last lamp; index 0 makes "010" and loses.
    if (code.compare(0, candidate.size(), candidate) == 0) {
        currentCode = candidate;
        colors[static_cast<std::size_t>(index)]->SetActive(true);
    } else {
        level38Controller->lose();
    }
    scheduleWinWhenDone();
}

void Level38PaintsController::scheduleWinWhenDone() {
    // Comparing lengths is enough, since only strings that begin the code are ever stored.
    if (currentCode.size() != code.size()) return;
    if (!HasOperation(kWin)) RegisterOperation(kWin, [this] { level38Controller->win(); });
    Invoke(kWin, kWinDelay);
}
