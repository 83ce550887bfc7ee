/*
 * Runs the life of the stage pieces and of the level dressed with them. SetPrefabs creates the
 * pieces; CheckInLevel applies a level's row and switches on its group, and CheckOutLevel applies
 * the undo step and switches the group off, both finding them by the parsed level number.
 * ResetPrefabs brings shared screen parts back to their defaults, and FixedUpdate runs a row's
 * watch while _Playing is true. Rows act through a Vocabulary built on this object, and the
 * per-piece arrays are parallel: one index means the same piece in each.
 */
#include "staging/LevelsController.h"

#include <string>

#include "catalogue/Level.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "engine/ui/TextCover.h"
#include "flow/GameController.h"
#include "flow/StoredPreferences.h"
#include "levels/LevelGroups.h"
#include "staging/DragUi.h"
#include "staging/LevelRows.h"
#include "staging/PrefabAnimation.h"
#include "staging/StagingVocabulary.h"

// Without a prefab every entry becomes null, and a piece that lacks a component gets null in that
// array alone, so users of these arrays test the entry first.
void LevelsController::SetPrefabs() {
    for (std::size_t i = 0; i < kPieces; ++i) {
        engine::GameObject* piece = m_prefab ? scene().Instantiate(*m_prefab) : nullptr;
        _prefabs[i] = piece;
        _prefabImages[i] = piece ? piece->GetComponent<engine::Image>() : nullptr;
        _prefabAnimators[i] = piece ? piece->GetComponent<engine::Animator>() : nullptr;
        _prefabTransforms[i] = piece ? piece->GetComponent<engine::RectTransform>() : nullptr;
        _prefabButtons[i] = piece ? piece->GetComponent<engine::Button>() : nullptr;
        _prefabRigidBody[i] = piece ? piece->GetComponent<engine::Rigidbody2D>() : nullptr;
        _prefabCollider[i] = piece ? piece->GetComponent<engine::BoxCollider2D>() : nullptr;
        _prefabDragScrip[i] = piece ? piece->GetComponent<DragUi>() : nullptr;
        _prefabCovers[i] = piece ? piece->GetComponent<engine::TextCover>() : nullptr;
        if (!piece) continue;
        // A piece starts hidden, with collider and drag off; a row switches on what it needs with
        // Show, Collider or Drag.
        piece->SetActive(false);
        if (_prefabCollider[i]) _prefabCollider[i]->SetEnabled(false);
        if (_prefabDragScrip[i]) _prefabDragScrip[i]->SetEnabled(false);
        if (_prefabCovers[i]) _prefabCovers[i]->Release();
    }
}

void LevelsController::DestroyPrefabs() {
    for (engine::GameObject* piece : _prefabs)
        if (piece) scene().Destroy(*piece);
    // The pieces go at the end of the frame; nothing may follow these references after that.
    ForgetPieces();
}

// Clears the same arrays that SetPrefabs fills. A new per-piece array has to be added in both
// places, or it would keep pointers to destroyed pieces.
void LevelsController::ForgetPieces() {
    _prefabs.fill(nullptr);
    _prefabImages.fill(nullptr);
    _prefabAnimators.fill(nullptr);
    _prefabTransforms.fill(nullptr);
    _prefabButtons.fill(nullptr);
    _prefabRigidBody.fill(nullptr);
    _prefabCollider.fill(nullptr);
    _prefabDragScrip.fill(nullptr);
    _prefabCovers.fill(nullptr);
}

// Invoke finds an operation by its name, so these strings must match the ones that rows pass to
// Vocabulary::Invoke.
void LevelsController::Awake() {
    RegisterOperation("ChangePosition26", [this] { ChangePosition26(); });
    RegisterOperation("LevelSeventySeven", [this] { LevelSeventySeven(); });
}

void LevelsController::StopLevelSequences() {
    // A sequence or delayed call must never act on a level that was left or restaged: a renamed
    // answer from level 9 would otherwise make a later level's right answer lose.
    for (const char* name : kLevelSequences) StopCoroutine(name);
    CancelInvoke();
}

void LevelsController::ResetPrefabs() {
    StopLevelSequences();
    // A trip to the background during an earlier try must not count for the next one.
    stored::Write(scene(), "64", 0);
    if (m_pauseHomeButton) m_pauseHomeButton->interactable = true;
    // TapReport adds a listener each time a level is staged; without this a restaged piece would
    // report one tap twice.
    for (engine::Button* button : _prefabButtons)
        if (button) button->RemoveAllListeners();
    for (engine::GameObject* group : _levelsContainer)
        if (group) group->SetActive(false);
    // Undoes LetTapsThroughPictures and NoHits, which leave pictures that no longer catch taps.
    for (engine::Image* image : _prefabImages)
        if (image) image->raycastTarget = true;
    for (DragUi* drag : _prefabDragScrip)
        if (drag) drag->SetEnabled(false);
    for (engine::BoxCollider2D* collider : _prefabCollider)
        if (collider) collider->SetEnabled(false);
    staging::Vocabulary words(*this);
    words.RotateAnswers({0, 0, 0});
    words.RotateQuestion({0, 0, 0});
    words.StandardAnswerListeners(0, 3);
    words.StandardAnswerNames();
    words.AnswerImagesWhite();
    // A level that enlarged a caption sets it again when it is restaged; no other level keeps it.
    words.DefaultAnswerFontSizes();
    words.DefaultAnswerCaptionColours();  // level 75 writes white on its red answer
    // Among the pieces, just the first gets its scale back. Size, position, sprite and parent stay
    // as they are until a row sets them again.
    if (_prefabs[0]) _prefabs[0]->transform().localScale = {1, 1, 1};
    words.ShowAzulesText(false);
    words.ShowNumberBorder(true);
    c = true;
}

void LevelsController::CheckInLevel() {
    const int index = m_gameController->_currentRound;
    // Progress never goes down: in round index 4 a stored 3 becomes 5, and going back to index 1
    // later leaves the 5 alone.
    if (stored::Read(scene(), "reach_level", 0) < index + 1) stored::Write(scene(), "reach_level", index + 1);
    const Level* level = m_gameController->CurrentLevel();
    if (!level) return;
    const std::optional<int> number = ParseLevelNumber(level->levelNumber);
    if (!number) return;
    staging::Vocabulary words(*this);
    if (const level_rows::LevelRow* row = level_rows::Find(*number); row && row->setUp) row->setUp(words);
    // Runs after the set-up, because it reads the button and drag switches that TapReport and Drag
    // have just set. It also runs for a level without a row.
    LetTapsThroughPictures();
    if (const level_groups::LevelGroup* group = level_groups::Find(*number)) words.Group(group->index);
}

void LevelsController::LetTapsThroughPictures() {
    for (std::size_t i = 0; i < kPieces; ++i) {
        if (!_prefabs[i] || !_prefabImages[i]) continue;
        const bool taps = _prefabButtons[i] && _prefabButtons[i]->interactable;
        const bool drags = _prefabDragScrip[i] && _prefabDragScrip[i]->enabled();
        if (!taps && !drags) _prefabImages[i]->raycastTarget = false;
    }
}

void LevelsController::CheckOutLevel() {
    const Level* level = m_gameController->CurrentLevel();
    if (!level) return;
    const std::optional<int> number = ParseLevelNumber(level->levelNumber);
    if (!number) return;
    // Stopped before the undo step, so that no sequence changes the screen again once it has been
    // undone.
    StopLevelSequences();
    staging::Vocabulary words(*this);
    if (const level_rows::LevelRow* row = level_rows::Find(*number); row && row->checkOut)
        row->checkOut(words);
    if (const level_groups::LevelGroup* group = level_groups::Find(*number)) words.GroupOff(group->index);
}

void LevelsController::FinishLeaving() {
    for (std::size_t i = 0; i < kPieces; ++i) {
        engine::Animator* animator = _prefabAnimators[i];
        if (!_prefabs[i] || !animator) continue;
        // The trigger may still be waiting or the leave state may already be playing; both count
        // as leaving. Other pieces are left untouched.
        if (!animator->IsTriggerSet("Exit") && !animator->IsInState("PrefabAnimationExit")) continue;
        // A trigger still waiting would otherwise start the leave animation on the piece after it
        // has been set up for the next level.
        animator->ResetTrigger("Exit");
        if (auto* end = _prefabs[i]->GetComponent<PrefabAnimation>()) end->OnAnimationEnds();
    }
}

void LevelsController::QuitApplication() {
    if (auto* application = scene().GetService<engine::Application>()) application->Quit();
}

void LevelsController::RestartApplication() { scene().LoadScene("MainScene"); }

// Tests one point, not an overlap: a piece that covers the collider's edge while its position lies
// outside gives false. An index out of range or an absent piece or collider also gives false.
bool LevelsController::PieceInsideCollider(std::size_t inner, std::size_t outer) const {
    if (inner >= kPieces || outer >= kPieces || !_prefabs[inner] || !_prefabCollider[outer]) return false;
    return _prefabCollider[outer]->bounds().Contains(_prefabs[inner]->transform().position());
}

void LevelsController::FireTrigger(std::size_t piece, const char* trigger) {
    if (piece < kPieces && _prefabAnimators[piece]) _prefabAnimators[piece]->SetTrigger(trigger);
}

void LevelsController::FixedUpdate() {
    // Most screens have no step of their own: saying so lets a still screen sleep.
    if (!_Playing) return Behaviour::FixedUpdate();
    const Level* level = m_gameController->CurrentLevel();
    const std::optional<int> number = level ? ParseLevelNumber(level->levelNumber) : std::nullopt;
    const level_rows::LevelRow* row = number ? level_rows::Find(*number) : nullptr;
    // The base call is skipped when the row has a step to run, so a watched level is not reported
    // as still.
    if (!row || !row->eachStep) return Behaviour::FixedUpdate();
    staging::Vocabulary words(*this);
    row->eachStep(words);
}

void LevelsController::OnApplicationPause(bool pauseStatus) {
    const Level* level = m_gameController ? m_gameController->CurrentLevel() : nullptr;
    // Coming back to the foreground does not clear the mark; ResetPrefabs and
    // ForgetSentToBackground do.
    if (level && level->levelNumber == "64" && pauseStatus) stored::Write(scene(), "64", 1);
}
