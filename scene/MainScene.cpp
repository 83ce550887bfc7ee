// "MainScene": the camera, the game's controllers, the main canvas and its overlay, the screens
// (scene/Screens.h: one function per screen or group of screens, in files of their own), the
// stage-piece template and the level groups. The controllers come first; then each screen's blocks
// wire every reference to the object they make, listeners included.
#include "scene/MainScene.h"

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "flow/GameController.h"
#include "flow/LivesController.h"
#include "levels/LevelGroups.h"
#include "levels/LevelKit.h"
#include "scene/LevelSelectScreen.h"
#include "scene/LevelSprites.h"
#include "scene/PieceTemplate.h"
#include "scene/SceneKit.h"
#include "scene/Screens.h"
#include "scene/Wiring.h"
#include "screens/BackKey.h"
#include "screens/HeldScene.h"
#include "screens/LanguageController.h"
#include "screens/LevelSelect.h"
#include "screens/PlayerSettings.h"
#include "screens/SceneBehaviours.h"
#include "screens/SoundPlayer.h"
#include "screens/UIController.h"
#include "screens/UIMiscellaneous.h"
#include "staging/LevelsController.h"

using namespace scene_kit;

namespace main_scene {

namespace {

// The three effects, held once for the whole run; each is synthesised when it is first heard, so the
// start never waits for any of them.
struct SoundClips {
    engine::AudioClip click = engine::Synth::MakeButtonClick();
    engine::AudioClip error = engine::Synth::MakeErrorSound();
    engine::AudioClip nextLevel = engine::Synth::MakeNextLevelSound();
};
const SoundClips& Sounds() {
    static const SoundClips clips;
    return clips;
}

void BuildCamera(Scene& scene) {
    GameObject& camera = scene.CreateObject("MainCamera");
    camera.SetTag("MainCamera");
    camera.transform().localPosition = {0, 0, -10};
    camera.AddComponent<engine::Camera>().background = {0.99f, 0.96f, 0.88f, 1};
}

Controllers BuildControllers(Scene& scene) {
    // The language first: every text and the catalogue are read in it.
    GameObject& languageObject = scene.CreateObject("LanguageController");
    auto& language = languageObject.AddComponent<LanguageController>();
    scene.SetService<LanguageController>(&language);
    language.Choose();

    GameObject& gameObject = scene.CreateObject("GameController");
    gameObject.SetTag("GameController");
    auto& game = gameObject.AddComponent<GameController>();
    auto& staging = gameObject.AddComponent<LevelsController>();
    auto& lives = gameObject.AddComponent<LivesController>();

    GameObject& uiObject = scene.CreateObject("UIController");
    auto& ui = uiObject.AddComponent<UIController>();
    auto& levelSelect = uiObject.AddComponent<LevelSelect>();
    auto& back = uiObject.AddComponent<BackKey>();

    GameObject& soundObject = scene.CreateObject("SoundPlayer");
    soundObject.AddComponent<engine::AudioSource>();
    auto& sound = soundObject.AddComponent<SoundPlayer>();
    auto& misc = soundObject.AddComponent<UIMiscellaneous>();
    auto& settings = soundObject.AddComponent<PlayerSettings>();

    game.m_livesController = &lives;
    game.m_uiController = &ui;
    game.m_soundPlayer = &sound;
    game.m_levelsController = &staging;

    staging.m_gameController = &game;
    staging.m_answers = &game.m_answers;
    staging.m_uiController = &ui;
    staging.m_prefab = &PieceTemplate();
    staging.m_sprites = level_sprites::Load(scene);

    lives.m_uiController = &ui;

    ui.m_gameController = &game;
    ui.m_levelsController = &staging;

    sound.buttonClick = &Sounds().click;
    sound.errorSound = &Sounds().error;
    sound.nextLevelSound = &Sounds().nextLevel;
    sound.toggleOn = Sprite(scene, "icon_sound_on.svg");
    sound.toggleOff = Sprite(scene, "icon_sound_off.svg");
    misc.m_soundPlayer = &sound;
    settings.m_soundPlayer = &sound;
    ui.m_playerSettings = &settings;
    levelSelect.m_playerSettings = &settings;
    back.m_uiController = &ui;
    back.m_gameController = &game;
    back.m_levelSelect = &levelSelect;
    language.m_gameController = &game;
    return {game, staging, lives, ui, sound, misc, levelSelect, back, settings, language};
}

void BuildEventSystem(Scene& scene, const Controllers& c) {
    GameObject& eventSystem = scene.CreateObject("EventSystem");
    eventSystem.AddComponent<engine::EventSystem>();
    c.ui.m_eventSystem = &eventSystem;
}

// ------------------------------------------------------------------ the layers

GameObject& BuildCanvas(Scene& scene) {
    GameObject& canvas = Layer(scene, nullptr, "MainCanvas");
    canvas.SetTag("MainCanvas");
    canvas.AddComponent<engine::Canvas>();
    // The menu's landscape stays behind every screen; the game screen covers it with its own.
    AddImage(Rect(scene, &canvas, "MenuBackground", {0, 0}, kFull), {.sprite = Sprite(scene, "bg_menu.svg")});
    return canvas;
}

GameObject& BuildOverlay(Scene& scene, GameObject& canvas) {
    GameObject& overlay = Layer(scene, &canvas, "Overlay");
    auto& layerCanvas = overlay.AddComponent<engine::Canvas>();
    layerCanvas.overrideSorting = true;
    layerCanvas.sortingOrder = 100;  // above the level scenes
    return overlay;
}

// ------------------------------------------------------------------ the level groups

// One object per row of the level-group table, "Level" + its level number, in index order; each
// row's function builds its scene under it. Groups stay off until level staging switches one on.
void BuildLevelGroups(Scene& scene, const Controllers& c) {
    GameObject& container = scene.CreateObject("LevelsContainer");
    c.staging._answerContainer->GetComponent<DisableLevelsAnimation>()->m_levelsTransform = &container;
    c.staging._levelsContainer.assign(level_groups::kGroups.size(), nullptr);
    for (const level_groups::LevelGroup& row : level_groups::kGroups) {
        GameObject& group = scene.CreateObject("Level" + std::to_string(row.levelNumber), &container);
        const level_kit::GroupBuild build{.scene = scene, .group = group, .gameController = c.game};
        row.build(build);
        level_kit::SceneFrame(build);
        group.SetActive(false);
        c.staging._levelsContainer.at(row.index) = &group;
    }
    // Beside the groups, the picture of a won level's scene, held while the level leaves.
    c.ui.m_heldScene = &scene.CreateObject("HeldScene").AddComponent<HeldScene>();
}

// ------------------------------------------------------------------ the whole scene

void Build(Scene& scene) {
    BuildCamera(scene);
    const Controllers c = BuildControllers(scene);
    BuildEventSystem(scene, c);
    GameObject& canvas = BuildCanvas(scene);
    c.settings.m_canvas = canvas.GetComponent<engine::Canvas>();
    BuildGameScreen(scene, canvas, c);
    BuildMainMenu(scene, canvas, c);
    level_select_screen::Build(scene, canvas, c.LevelSelectWiring());
    BuildBorders(scene, canvas, c);
    GameObject& overlay = BuildOverlay(scene, canvas);
    BuildBanners(scene, overlay, c);
    BuildEndScreens(scene, overlay, c);
    BuildPopUps(scene, overlay, c);
    BuildSettings(scene, overlay, c);
    BuildLevelGroups(scene, c);
    CheckWiring(c);
}

}  // namespace

void Register(engine::Scene& scene) { scene.RegisterScene(kName, Build); }

}  // namespace main_scene
