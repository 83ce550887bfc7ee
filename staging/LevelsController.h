#pragma once
// Level staging: dresses the game screen for each level number with a pool of five reusable stage
// pieces and the prepared level groups, undoes it when the level is won, resets it after a wrong
// answer, and watches a few levels on every fixed step.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Animator;
class BoxCollider2D;
class Rigidbody2D;
class TextCover;
}  // namespace engine
class AnswerButtons;
class GameController;
class DragUi;
class UIController;
namespace staging {
enum class Sequence;
}

class LevelsController : public engine::Behaviour {
  public:
    static constexpr std::size_t kPieces = 5;

    GameController* m_gameController = nullptr;
    AnswerButtons* m_answers = nullptr;  // the game controller's answer buttons
    UIController* m_uiController = nullptr;
    const engine::Prefab* m_prefab = nullptr;
    std::vector<const engine::render::Sprite*> m_sprites;
    engine::GameObject* m_azulesText = nullptr;
    engine::Button* m_pauseHomeButton = nullptr;
    engine::GameObject* m_solutionText = nullptr;
    engine::GameObject* m_checkpoint = nullptr;
    std::array<engine::GameObject*, kPieces> _prefabs{};
    std::array<engine::Image*, kPieces> _prefabImages{};
    std::array<engine::Animator*, kPieces> _prefabAnimators{};
    std::array<engine::RectTransform*, kPieces> _prefabTransforms{};
    std::array<engine::Button*, kPieces> _prefabButtons{};
    std::array<engine::Rigidbody2D*, kPieces> _prefabRigidBody{};
    std::array<engine::BoxCollider2D*, kPieces> _prefabCollider{};
    std::array<DragUi*, kPieces> _prefabDragScrip{};
    std::array<engine::TextCover*, kPieces> _prefabCovers{};  // a hidden target over a word
    engine::GameObject* _topContainer = nullptr;
    engine::RectTransform* m_questionText = nullptr;
    engine::GameObject* _answerContainer = nullptr;
    engine::GameObject* _numberContainer = nullptr;
    engine::GameObject* _numberBorder = nullptr;
    engine::GameObject* m_snail = nullptr;
    std::vector<engine::GameObject*> _levelsContainer;
    bool c = true;
    bool _Playing = false;
    bool _dragEnded = false;

    // Registers the operations that are called after a delay.
    void Awake() override;

    void SetPrefabs();
    void CheckInLevel();
    void CheckOutLevel();
    void ResetPrefabs();
    void DestroyPrefabs();
    // Ends at once the leave animations that a check-out started, as the 0.35 s before the next
    // level would (the console's goto moves on without waiting).
    void FinishLeaving();
    void QuitApplication();
    void RestartApplication();

    // The scripted level sequences. Each is started under its own name (kLevelSequences, in the
    // order of staging::Sequence), so that leaving or restaging its level stops it.
    void StartSequence(staging::Sequence sequence);
    void StopSequence(staging::Sequence sequence);
    engine::Routine LevelSixtyTwo();
    engine::Routine LevelSeventyFive();
    engine::Routine CloseGameOver();
    engine::Routine Woof(int times);
    // The puppy's jumps: the wait before the first, each jump's time in the air and its height (canvas
    // units), the pause on the ground after each; three jumps end 2.9 s after the staging.
    static constexpr float kWoofStart = 0.5f;
    static constexpr float kWoofAirTime = 0.45f;
    static constexpr float kWoofHeight = 90;
    static constexpr float kWoofRest = 0.35f;
    engine::Routine LevelThirtyTwoA();
    engine::Routine LevelThirtyTwoB();
    void LevelSeventyFour();   // the puppy jumps 1 to 3 times
    void LevelFiftySix();      // the fake game over
    void LevelSeventySeven();  // the checkpoint notice pops up
    void ChangePosition26();   // the ring settles on the level number
    static constexpr std::array<const char*, 6> kLevelSequences{
        "LevelSixtyTwo", "LevelSeventyFive", "CloseGameOver", "Woof", "LevelThirtyTwoA", "LevelThirtyTwoB"};

    // The per-step checks of the watched levels.
    void FixedUpdate() override;
    // The pause handler: the application going to the background during level 64 is remembered.
    void OnApplicationPause(bool pauseStatus) override;

    // Whether piece `inner`'s world position lies inside the bounds of piece `outer`'s collider.
    bool PieceInsideCollider(std::size_t inner, std::size_t outer) const;
    void FireTrigger(std::size_t piece, const char* trigger);

  private:
    void ForgetPieces();
    // A piece that takes no input (a picture, a coin still to come) lets a tap through to what lies
    // below it: the answer button it covers answers, as the player expects.
    void LetTapsThroughPictures();
    // Ends every sequence and delayed call that a level's set-up started.
    void StopLevelSequences();
};
