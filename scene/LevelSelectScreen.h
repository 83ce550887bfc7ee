#pragma once
// The level select: a panel of level badges, a page at a time, with the page arrows and the way back
// to the menu; and the menu's Continue button beside Play.
#include "engine/core/Scene.h"

class GameController;
class LevelSelect;
class UIController;
class SoundPlayer;

namespace level_select_screen {

struct Wiring {
    GameController& game;
    UIController& ui;
    SoundPlayer& sound;
    LevelSelect& levelSelect;
};

// The screen, under the canvas; it starts closed.
void Build(engine::Scene& scene, engine::GameObject& canvas, const Wiring& w);

// Continue, beside Play on the menu's buttons (Play moves aside while it shows), and the round button
// that opens the level select.
void BuildMenuControls(engine::Scene& scene, engine::GameObject& menu, engine::GameObject& menuButtons,
                       engine::GameObject& playButton, engine::Vec2 levelsButtonAt, const Wiring& w);

}  // namespace level_select_screen
