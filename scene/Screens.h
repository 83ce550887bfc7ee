#pragma once
// The screens of "MainScene", one function per screen or group of screens: the menu and settings
// (MenuScreens.cpp), the game screen (GameScreen.cpp), and the banners, pop-ups and end screens drawn
// over it (OverlayScreens.cpp). MainScene.cpp makes the controllers first and calls these in drawing
// order; each block wires every reference to the object it makes into them, listeners included.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine
#include "scene/LevelSelectScreen.h"

class BackKey;
class GameController;
class LanguageController;
class LevelSelect;
class LevelsController;
class LivesController;
class PlayerSettings;
class SoundPlayer;
class UIController;
class UIMiscellaneous;

namespace main_scene {

// The game's controllers, made before any screen: each screen's blocks wire their objects into them.
struct Controllers {
    GameController& game;
    LevelsController& staging;
    LivesController& lives;
    UIController& ui;
    SoundPlayer& sound;
    UIMiscellaneous& misc;
    LevelSelect& levelSelect;
    BackKey& back;
    PlayerSettings& settings;
    LanguageController& language;

    level_select_screen::Wiring LevelSelectWiring() const { return {game, ui, sound, levelSelect}; }
};

// Under the canvas.
void BuildGameScreen(engine::Scene& scene, engine::GameObject& canvas, const Controllers& c);
void BuildMainMenu(engine::Scene& scene, engine::GameObject& canvas, const Controllers& c);
void BuildBorders(engine::Scene& scene, engine::GameObject& canvas, const Controllers& c);

// Under the overlay, above the level scenes.
void BuildBanners(engine::Scene& scene, engine::GameObject& overlay, const Controllers& c);
void BuildEndScreens(engine::Scene& scene, engine::GameObject& overlay, const Controllers& c);
void BuildPopUps(engine::Scene& scene, engine::GameObject& overlay, const Controllers& c);
void BuildSettings(engine::Scene& scene, engine::GameObject& overlay, const Controllers& c);
// The settings' language row, centred at `at` on the settings panel (LanguageRow.cpp).
void BuildLanguageRow(engine::Scene& scene, engine::GameObject& panel, const Controllers& c, engine::Vec2 at);

}  // namespace main_scene
