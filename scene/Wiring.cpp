/*
 * Checks that the references between the game's controllers and the scene's objects have been set,
 * and names those that have not. MissingWires goes through the controllers builder by builder, and
 * a Checklist turns each null or empty field into a line saying which builder should have set it.
 * CheckWiring joins those lines into one assertion message. The check reads the fields as they
 * stand, so it belongs after the builders have run.
 */
#include "scene/Wiring.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "flow/GameController.h"
#include "flow/LivesController.h"
#include "flow/MoveProgressBar.h"
#include "screens/BackKey.h"
#include "screens/LanguageController.h"
#include "screens/PlayerSettings.h"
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
        // The place stays in force until the next SetIn, so each group of checks must follow its
        // own call; a check under the wrong one would send the reader to the wrong builder. The
        // text looks like "BuildTopBar (scene/GameScreen.cpp)".
        m_place = engine::Concat(builder, " (scene/", file, ")");
        return *this;
    }
    // The other overloads end here. A line has the form "GameController._question, set in
    // BuildGameScreen (scene/GameScreen.cpp)"; a field that is set leaves no trace.
    void Need(const std::type_info& owner, std::string_view field, bool set) {
        if (!set)
            m_missing.push_back(engine::Concat(engine::TypeName(owner), '.', field, ", set in ", m_place));
    }
    template <class T>
    void Need(const std::type_info& owner, std::string_view field, const T* reference) {
        // The comparison yields a bool, which picks the overload above rather than this one again.
        Need(owner, field, reference != nullptr);
    }
    // An array or a vector of references: it needs each of them, and at least one.
    template <class Array>
    requires requires(const Array& references) { references.size(); }
    // An empty container is reported under the field's bare name, and the loop then does nothing.
    // Otherwise each null element gets its own line: with three elements and the second null, only
    // "field[1]" is listed. A built-in array has no size() and would go to the pointer overload,
    // where it would count as set.
    void Need(const std::type_info& owner, std::string_view field, const Array& references) {
        if (references.size() == 0) Need(owner, field, false);
        for (std::size_t i = 0; i < references.size(); ++i)
            Need(owner, engine::Concat(field, '[', i, ']'), references[i] != nullptr);
    }
    // Callable only on an expiring Checklist, because it moves the list out and leaves the object
    // spent.
    std::vector<std::string> missing() && { return std::move(m_missing); }

  private:
    std::string m_place;
    // Kept in the order of the checks, which is also the order of the final message.
    std::vector<std::string> m_missing;
};

// NEED(object, field, ...) checks each field of the object; a field's name is written once, as the
// reference and as its name in the message. (The FOR_EACH idiom: __VA_OPT__ recursion, rescanned by
// EXPAND enough times for the longest list.)
#define EXPAND(...) EXPAND4(EXPAND4(EXPAND4(EXPAND4(__VA_ARGS__))))
// Four levels of four give at least sixteen rescans, and each one can release a further field. The
// longest list below has six; one that outran the rescans would leave macro names in the code and
// fail to compile.
#define EXPAND4(...) EXPAND1(EXPAND1(EXPAND1(EXPAND1(__VA_ARGS__))))
#define EXPAND1(...) __VA_ARGS__
// An empty list expands to nothing.
#define FOR_EACH(macro, object, ...) __VA_OPT__(EXPAND(FOR_EACH_STEP(macro, object, __VA_ARGS__)))
// Handles the first field and defers the rest. FOR_EACH_AGAIN is not followed by a parenthesis
// until PARENS has been expanded, so it waits for the next rescan; called directly, FOR_EACH_STEP
// would not expand inside itself.
#define FOR_EACH_STEP(macro, object, field, ...) \
    macro(object, field) __VA_OPT__(FOR_EACH_AGAIN PARENS(macro, object, __VA_ARGS__))
#define PARENS ()
#define FOR_EACH_AGAIN() FOR_EACH_STEP
// Relies on a local Checklist called `list` where it is used. It brings its own semicolon, which
// is why the NEED lines end without one.
#define NEED_ONE(object, field) list.Need(typeid(object), #field, (object).field);
#define NEED(object, ...) FOR_EACH(NEED_ONE, object, __VA_ARGS__)

}  // namespace

// Returns an empty vector when everything is set. A new reference needs its field added under the
// builder that sets it, or its absence goes unnoticed here.
std::vector<std::string> MissingWires(const Controllers& c) {
    Checklist list;
    list.SetIn("BuildControllers", "MainScene.cpp");
    NEED(c.game, m_livesController, m_uiController, m_soundPlayer, m_levelsController)
    NEED(c.staging, m_gameController, m_answers, m_uiController, m_prefab, m_sprites)
    NEED(c.lives, m_uiController)
    NEED(c.ui, m_gameController, m_levelsController)
    NEED(c.sound, buttonClick, errorSound, nextLevelSound, toggleOn, toggleOff)
    NEED(c.misc, m_soundPlayer)
    NEED(c.settings, m_soundPlayer)
    NEED(c.ui, m_playerSettings)
    NEED(c.back, m_uiController, m_gameController, m_levelSelect)
    NEED(c.language, m_gameController)

    list.SetIn("BuildEventSystem", "MainScene.cpp");
    NEED(c.ui, m_eventSystem)

    list.SetIn("BuildGameScreen", "GameScreen.cpp");
    NEED(c.ui, m_gameMenu, m_gameBotAnimator)
    NEED(c.game, _question)
    NEED(c.staging, m_questionText, m_azulesText)
    NEED(c.settings, m_question)

    list.SetIn("BuildTopBar", "GameScreen.cpp");
    NEED(c.ui, m_gameTopAnimator)
    NEED(c.game, m_questionBorder, m_questionNumber, m_progressBar)
    if (const MoveProgressBar* progress = c.game.m_progressBar) {
        // A null progress bar has just been reported by the line above; the guard keeps its fields
        // from being read through that null pointer.
        NEED(*progress, m_gameController, m_foregroundImage, m_snail)
    }
    NEED(c.staging, _topContainer, m_pauseHomeButton, _numberContainer, _numberBorder, m_snail)
    NEED(c.lives, m_livesText)
    NEED(c.back, m_pauseButton)

    list.SetIn("BuildAnswers", "GameScreen.cpp");
    NEED(c.ui, m_gameButtonsAnimator)
    NEED(c.staging, _answerContainer)
    NEED(c.game.m_answers, _answerObjects, _answerTexts, _answerButton, _answerImage, _answerTransform)

    list.SetIn("BuildMainMenu", "MenuScreens.cpp");
    NEED(c.ui, m_mainMenu, m_menuLogoAnimator, m_menuButtonsAnimator)

    list.SetIn("BuildBorders", "MenuScreens.cpp");
    NEED(c.ui, m_mainBorders, m_mainBordersAnimator)

    list.SetIn("BuildSettings", "MenuScreens.cpp");
    NEED(c.ui, m_globalParent, m_settingsGlobal, m_settingsGlobalAnimator)
    NEED(c.sound, m_soundImage)
    NEED(c.misc, m_resetNotice, m_resetNoticeAnimation)
    NEED(c.settings, m_textSizeLabel, m_motionLabel, m_vibrationLabel, m_vibrationToggle)
    NEED(c.back, m_settingsCloseButton)
    NEED(c.language, m_languageName)

    list.SetIn("BuildBanners", "OverlayScreens.cpp");
    NEED(c.ui, m_winLevel, m_winLevelAnimator, m_lostLife, m_lostLifeAnimator, m_checkPoint,
         m_checkPointAnimator)
    NEED(c.staging, m_checkpoint)

    list.SetIn("BuildEndScreens", "OverlayScreens.cpp");
    NEED(c.ui, m_gameOver, m_gameOverAnimator, m_victoryMenu, m_victoryMenuAnimator)
    NEED(c.back, m_victoryHomeButton)

    list.SetIn("BuildPopUps", "OverlayScreens.cpp");
    NEED(c.ui, m_popUpParent, m_pausePopUp, m_pausePopUpAnimator, m_hintPopUp, m_hintPopUpAnimator)
    NEED(c.game, _helpAnswerText)
    NEED(c.staging, m_solutionText)
    NEED(c.back, m_resumeButton, m_hintCloseButton)

    list.SetIn("BuildLevelGroups", "MainScene.cpp");
    NEED(c.staging, _levelsContainer)
    NEED(c.ui, m_heldScene)
    if (const auto* levels = c.staging._answerContainer
                                 ? c.staging._answerContainer->GetComponent<DisableLevelsAnimation>()
                                 : nullptr) {
        // This field is set by BuildLevelGroups, though its component sits on the answers'
        // container, so it is checked here. The container may be null at this point, already
        // reported under BuildAnswers, hence the test before GetComponent. Without the component
        // this check is skipped.
        NEED(*levels, m_levelsTransform)
    }
    return std::move(list).missing();
}

#undef NEED
#undef NEED_ONE
#undef FOR_EACH
#undef FOR_EACH_STEP
#undef FOR_EACH_AGAIN
#undef PARENS
#undef EXPAND
#undef EXPAND4
#undef EXPAND1

void CheckWiring(const Controllers& c) {
    // All the gaps are gathered before anything is raised, so one run shows the whole list and not
    // just the first.
    const std::vector<std::string> missing = MissingWires(c);
    if (missing.empty()) return;
    std::string lines;
    // Each entry starts on a new, indented line under the assertion's heading.
    for (const std::string& line : missing) lines += "\n  " + line;
    ENGINE_ASSERT(false, "\"MainScene\" is not wired whole; not set:", lines);
}

}  // namespace main_scene
