#include "staging/LevelsController.h"

#include <string>

#include "catalogue/Level.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "flow/GameController.h"
#include "flow/StoredPreferences.h"
#include "staging/DragUi.h"
#include "staging/LevelSetUps.h"
#include "staging/StagingVocabulary.h"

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
        if (!piece) continue;
        piece->SetActive(false);
        if (_prefabCollider[i]) _prefabCollider[i]->SetEnabled(false);
        if (_prefabDragScrip[i]) _prefabDragScrip[i]->SetEnabled(false);
    }
}

void LevelsController::DestroyPrefabs() {
    for (engine::GameObject* piece : _prefabs)
        if (piece) scene().Destroy(*piece);
    // The pieces go at the end of the frame; nothing may follow these references after that.
    ForgetPieces();
}

void LevelsController::ForgetPieces() {
    _prefabs.fill(nullptr);
    _prefabImages.fill(nullptr);
    _prefabAnimators.fill(nullptr);
    _prefabTransforms.fill(nullptr);
    _prefabButtons.fill(nullptr);
    _prefabRigidBody.fill(nullptr);
    _prefabCollider.fill(nullptr);
    _prefabDragScrip.fill(nullptr);
}

void LevelsController::ResetPrefabs() {
    for (const char* name : {"LevelFiftyFour", "CloseGameOver", "LevelSixtyTwo", "LevelSeventyFive"})
        StopCoroutine(name);
    stored::Write(scene(), "64", 0);
    if (m_pauseHomeButton) m_pauseHomeButton->interactable = true;
    for (engine::Button* button : _prefabButtons)
        if (button) button->RemoveAllListeners();
    for (engine::GameObject* group : _levelsContainer)
        if (group) group->SetActive(false);
    for (engine::Image* image : _prefabImages)
        if (image) image->raycastTarget = true;
    for (DragUi* drag : _prefabDragScrip)
        if (drag) drag->SetEnabled(false);
    for (engine::BoxCollider2D* collider : _prefabCollider)
        if (collider) collider->SetEnabled(false);
    for (engine::RectTransform* rect : m_gameController->_answerTransform)
        if (rect) rect->transform().localEulerAngles = {0, 0, 0};
    if (m_questionText) m_questionText->transform().localEulerAngles = {0, 0, 0};
    staging::Vocabulary words(*this);
    words.StandardAnswerListeners(0, 3);
    words.StandardAnswerNames();
    for (engine::Image* image : m_gameController->_answerImage)
        if (image) image->color = engine::Color::White();
    if (_prefabs[0]) _prefabs[0]->transform().localScale = {1, 1, 1};
    if (m_azulesText) m_azulesText->SetActive(false);
    if (_numberBorder) _numberBorder->SetActive(true);
    c = true;
}

void LevelsController::CheckInLevel() {
    const int index = m_gameController->_currentRound;
    if (stored::Read(scene(), "reach_level", 0) < index + 1) stored::Write(scene(), "reach_level", index + 1);
    const Level* level = m_gameController->CurrentLevel();
    if (!level) return;
    if (const std::optional<int> number = ParseLevelNumber(level->levelNumber))
        level_setups::ApplySetUp(*this, *number);
}

void LevelsController::CheckOutLevel() {
    const Level* level = m_gameController->CurrentLevel();
    if (!level) return;
    if (const std::optional<int> number = ParseLevelNumber(level->levelNumber))
        level_setups::ApplyCheckOut(*this, *number);
}

void LevelsController::QuitApplication() {
    if (auto* application = scene().GetService<engine::Application>()) application->Quit();
}

void LevelsController::RestartApplication() { scene().LoadScene("MainScene"); }

bool LevelsController::PieceInsideCollider(std::size_t inner, std::size_t outer) const {
    if (inner >= kPieces || outer >= kPieces || !_prefabs[inner] || !_prefabCollider[outer]) return false;
    return _prefabCollider[outer]->bounds().Contains(_prefabs[inner]->transform().position());
}

void LevelsController::FireTrigger(std::size_t piece, const char* trigger) {
    if (piece < kPieces && _prefabAnimators[piece]) _prefabAnimators[piece]->SetTrigger(trigger);
}

void LevelsController::FixedUpdate() {
    if (!_Playing) return;
    const Level* level = m_gameController->CurrentLevel();
    if (!level) return;
    const std::string& number = level->levelNumber;
    staging::Vocabulary words(*this);
    if (number == "44") {
        if (m_gameController->m_questionNumber && m_gameController->m_questionNumber->text != "?")
            m_gameController->m_questionNumber->text = "?";
    } else if (number == "7") {
        if (PieceInsideCollider(0, 1)) {
            FireTrigger(0, "Exit");
            FireTrigger(1, "Exit");
            words.DragOff(0);
            words.ColliderOff(1);
            words.ColliderOff(0);
            FireTrigger(2, "Entry");
            FireTrigger(3, "Entry");
        }
    } else if (number == "23") {
        if (!PieceInsideCollider(0, 1) && c) {
            FireTrigger(1, "Entry");
            words.ColliderOff(1);
            words.ColliderOff(0);
            c = false;
        }
    } else if (number == "25") {
        if (PieceInsideCollider(0, 3) && _dragEnded && _prefabs[0]) m_gameController->OnAnswerClick(*_prefabs[0]);
    } else if (number == "26") {
        if (c) {
            if (PieceInsideCollider(1, 3) && _dragEnded) {
                c = false;
                StartCoroutine(LevelThirtyTwoA());
            } else if (PieceInsideCollider(4, 1) && _dragEnded) {
                c = false;
                StartCoroutine(LevelThirtyTwoB());
            }
        }
    } else if (number == "64") {
        if (stored::Read(scene(), "64", 0) == 1) m_gameController->CheckAnswer(0);
    } else if (number == "85") {
        // In a fixed step the key counts in exactly one step after it went down.
        const engine::Input* input = scene().GetService<engine::Input>();
        if (input && input->GetKeyDown(engine::Key::Back)) m_gameController->CheckAnswer(-1);
    }
}

void LevelsController::OnApplicationPause(bool pauseStatus) {
    const Level* level = m_gameController ? m_gameController->CurrentLevel() : nullptr;
    if (level && level->levelNumber == "64" && pauseStatus) stored::Write(scene(), "64", 1);
}

engine::Routine LevelsController::LevelThirtyTwoA() {
    staging::Vocabulary words(*this);
    words.DragOff(1);
    for (std::size_t i : {1u, 3u, 4u}) words.ColliderOff(i);
    FireTrigger(2, "Entry");
    co_await engine::Seconds(0.6f);
    if (_prefabs[1]) m_gameController->OnAnswerClick(*_prefabs[1]);
    co_await engine::NextFrame();
}

engine::Routine LevelsController::LevelThirtyTwoB() {
    staging::Vocabulary words(*this);
    words.Piece(1).At(-5, -7);
    words.DragOff(1);
    for (std::size_t i : {1u, 3u, 4u}) words.ColliderOff(i);
    if (_prefabs[4]) m_gameController->OnAnswerClick(*_prefabs[4]);
    co_await engine::NextFrame();
}
