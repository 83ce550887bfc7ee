#include "scene/Wiring.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "flow/GameController.h"
#include "flow/LivesController.h"
#include "flow/MoveProgressBar.h"
#include "screens/SceneBehaviours.h"
#include "screens/SoundPlayer.h"
#include "screens/UIController.h"
#include "screens/UIMiscellaneous.h"
#include "staging/LevelsController.h"

namespace main_scene {

namespace {

// Collects the references that are not set, each named with the place that sets it.
class Checklist {
  public:
    // The references needed after this are set by `builder`, in `file` under scene/.
    Checklist& SetIn(std::string_view builder, std::string_view file) {
        m_place = engine::Concat(builder, " (scene/", file, ")");
        return *this;
    }
    void Need(const std::type_info& owner, std::string_view field, bool set) {
        if (!set)
            m_missing.push_back(engine::Concat(engine::TypeName(owner), '.', field, ", set in ", m_place));
    }
    template <class Array>
    void NeedEach(const std::type_info& owner, std::string_view field, const Array& references) {
        for (std::size_t i = 0; i < references.size(); ++i)
            Need(owner, engine::Concat(field, '[', i, ']'), references[i] != nullptr);
    }
    std::vector<std::string> missing() && { return std::move(m_missing); }

  private:
    std::string m_place;
    std::vector<std::string> m_missing;
};

// The field's name is written once: as the reference and as its name in the message.
#define NEED(object, field) list.Need(typeid(object), #field, (object).field != nullptr)
#define NEED_EACH(object, field) list.NeedEach(typeid(object), #field, (object).field)

}  // namespace

std::vector<std::string> MissingWires(const Controllers& c) {
    Checklist list;
    list.SetIn("BuildControllers", "MainScene.cpp");
    NEED(c.game, m_livesController);
    NEED(c.game, m_uiController);
    NEED(c.game, m_soundPlayer);
    NEED(c.game, m_levelsController);
    NEED(c.staging, m_gameController);
    NEED(c.staging, m_prefab);
    list.Need(typeid(c.staging), "m_sprites", !c.staging.m_sprites.empty());
    NEED(c.lives, m_uiController);
    NEED(c.ui, m_gameController);
    NEED(c.ui, m_levelsController);
    NEED(c.sound, buttonClick);
    NEED(c.sound, errorSound);
    NEED(c.sound, nextLevelSound);
    NEED(c.sound, toggleOn);
    NEED(c.sound, toggleOff);
    NEED(c.misc, m_soundPlayer);

    list.SetIn("BuildEventSystem", "MainScene.cpp");
    NEED(c.ui, m_eventSystem);

    list.SetIn("BuildGameScreen", "GameScreen.cpp");
    NEED(c.ui, m_gameMenu);
    NEED(c.ui, m_gameBotAnimator);
    NEED(c.game, _question);
    NEED(c.staging, m_questionText);
    NEED(c.staging, m_azulesText);

    list.SetIn("BuildTopBar", "GameScreen.cpp");
    NEED(c.ui, m_gameTopAnimator);
    NEED(c.game, m_questionBorder);
    NEED(c.game, m_questionNumber);
    NEED(c.game, m_progressBar);
    if (const MoveProgressBar* progress = c.game.m_progressBar) {
        NEED(*progress, m_gameController);
        NEED(*progress, m_foregroundImage);
        NEED(*progress, m_snail);
    }
    NEED(c.staging, _topContainer);
    NEED(c.staging, m_pauseHomeButton);
    NEED(c.staging, _numberContainer);
    NEED(c.staging, _numberBorder);
    NEED(c.staging, m_snail);
    NEED(c.lives, m_livesText);

    list.SetIn("BuildAnswers", "GameScreen.cpp");
    NEED(c.ui, m_gameButtonsAnimator);
    NEED(c.staging, _answerContainer);
    NEED_EACH(c.game, _answerObjects);
    NEED_EACH(c.game, _answerTexts);
    NEED_EACH(c.game, _answerButton);
    NEED_EACH(c.game, _answerImage);
    NEED_EACH(c.game, _answerTransform);

    list.SetIn("BuildMainMenu", "MenuScreens.cpp");
    NEED(c.ui, m_mainMenu);
    NEED(c.ui, m_menuLogoAnimator);
    NEED(c.ui, m_menuButtonsAnimator);

    list.SetIn("BuildBorders", "MenuScreens.cpp");
    NEED(c.ui, m_mainBorders);
    NEED(c.ui, m_mainBordersAnimator);

    list.SetIn("BuildSettings", "MenuScreens.cpp");
    NEED(c.ui, m_globalParent);
    NEED(c.ui, m_settingsGlobal);
    NEED(c.ui, m_settingsGlobalAnimator);
    NEED(c.sound, m_soundImage);
    NEED(c.misc, m_resetNotice);
    NEED(c.misc, m_resetNoticeAnimation);

    list.SetIn("BuildBanners", "OverlayScreens.cpp");
    NEED(c.ui, m_winLevel);
    NEED(c.ui, m_winLevelAnimator);
    NEED(c.ui, m_lostLife);
    NEED(c.ui, m_lostLifeAnimator);
    NEED(c.ui, m_checkPoint);
    NEED(c.ui, m_checkPointAnimator);
    NEED(c.staging, m_checkpoint);

    list.SetIn("BuildEndScreens", "OverlayScreens.cpp");
    NEED(c.ui, m_gameOver);
    NEED(c.ui, m_gameOverAnimator);
    NEED(c.ui, m_victoryMenu);
    NEED(c.ui, m_victoryMenuAnimator);

    list.SetIn("BuildPopUps", "OverlayScreens.cpp");
    NEED(c.ui, m_popUpParent);
    NEED(c.ui, m_pausePopUp);
    NEED(c.ui, m_pausePopUpAnimator);
    NEED(c.ui, m_hintPopUp);
    NEED(c.ui, m_hintPopUpAnimator);
    NEED(c.game, _helpAnswerText);
    NEED(c.staging, m_solutionText);

    list.SetIn("BuildLevelGroups", "MainScene.cpp");
    if (c.staging._answerContainer) {
        const auto* levels = c.staging._answerContainer->GetComponent<DisableLevelsAnimation>();
        list.Need(typeid(DisableLevelsAnimation), "m_levelsTransform", levels && levels->m_levelsTransform);
    }
    list.Need(typeid(c.staging), "_levelsContainer", !c.staging._levelsContainer.empty());
    NEED_EACH(c.staging, _levelsContainer);
    return std::move(list).missing();
}

#undef NEED
#undef NEED_EACH

void CheckWiring(const Controllers& c) {
    const std::vector<std::string> missing = MissingWires(c);
    if (missing.empty()) return;
    std::string lines;
    for (const std::string& line : missing) lines += "\n  " + line;
    ENGINE_ASSERT(false, "\"MainScene\" is not wired whole; not set:", lines);
}

}  // namespace main_scene
