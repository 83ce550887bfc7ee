// The check that "MainScene" is wired whole: a reference the scene forgets to set is named, with the
// builder that sets it, when the scene is built.
#include "scene/Wiring.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flow/LivesController.h"
#include "flow/MoveProgressBar.h"
#include "screens/BackKey.h"
#include "screens/LanguageController.h"
#include "screens/LevelSelect.h"
#include "screens/PlayerSettings.h"
#include "screens/SoundPlayer.h"
#include "screens/UIMiscellaneous.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

main_scene::Controllers ControllersOf(GameHarness& h) {
    engine::GameObject& sound = h.Find("SoundPlayer");
    return {.game = h.game(),
            .staging = h.staging(),
            .lives = *h.game().gameObject().GetComponent<LivesController>(),
            .ui = h.ui(),
            .sound = *sound.GetComponent<SoundPlayer>(),
            .misc = *sound.GetComponent<UIMiscellaneous>(),
            .levelSelect = *h.ui().gameObject().GetComponent<LevelSelect>(),
            .back = *h.ui().gameObject().GetComponent<BackKey>(),
            .settings = *sound.GetComponent<PlayerSettings>(),
            .language = *h.Find("LanguageController").GetComponent<LanguageController>()};
}

}  // namespace

TEST(Wiring, AForgottenWireIsNamedWithTheBuilderThatSetsIt) {
    GameHarness h;
    const main_scene::Controllers c = ControllersOf(h);
    EXPECT_THAT(main_scene::MissingWires(c), testing::IsEmpty()) << "the game's own scene is wired whole";

    // Wires of three kinds, each forgotten: a field, one slot of an array, a field of an object that
    // a wired reference leads to.
    c.ui.m_eventSystem = nullptr;
    c.game.m_answers._answerImage[2] = nullptr;
    c.game.m_progressBar->m_snail = nullptr;
    EXPECT_THAT(
        main_scene::MissingWires(c),
        testing::ElementsAre("UIController.m_eventSystem, set in BuildEventSystem (scene/MainScene.cpp)",
                             "MoveProgressBar.m_snail, set in BuildTopBar (scene/GameScreen.cpp)",
                             "AnswerButtons._answerImage[2], set in BuildAnswers (scene/GameScreen.cpp)"));

    // Building the scene with a wire missing is a programming error that names it.
#ifdef NDEBUG
    testing::internal::CaptureStderr();
    main_scene::CheckWiring(c);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("not set:\n  UIController.m_eventSystem, set in BuildEventSystem"));
#else
    EXPECT_DEATH(main_scene::CheckWiring(c),
                 "not set:\n  UIController.m_eventSystem, set in BuildEventSystem");
#endif
}
