#include "staging/StagingVocabulary.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "flow/GameController.h"
#include "staging/DragUi.h"
#include "staging/LevelsController.h"

namespace staging {

namespace {
template <class T>
void SetEnabled(T* component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}
}  // namespace

engine::GameObject* Vocabulary::ParentObject(Parent parent) const {
    const GameController* game = m_staging.m_gameController;
    switch (parent) {
        case Parent::AnswerContainer: return m_staging._answerContainer;
        case Parent::TopContainer: return m_staging._topContainer;
        case Parent::NumberContainer: return m_staging._numberContainer;
        case Parent::QuestionText: return game && game->_question ? &game->_question->gameObject() : nullptr;
        case Parent::Snail: return m_staging.m_snail;
        case Parent::SolutionText: return m_staging.m_solutionText;
        case Parent::CheckpointNotice: return m_staging.m_checkpoint;
        case Parent::PauseHomeButton:
            return m_staging.m_pauseHomeButton ? &m_staging.m_pauseHomeButton->gameObject() : nullptr;
    }
    return nullptr;
}

engine::GameObject* PieceSetUp::object() const {
    return m_piece < LevelsController::kPieces ? m_staging._prefabs[m_piece] : nullptr;
}

PieceSetUp& PieceSetUp::Under(Parent parent) {
    engine::GameObject* target = Vocabulary(m_staging).ParentObject(parent);
    if (engine::GameObject* piece = object(); piece && target) piece->SetParent(target);
    return *this;
}

PieceSetUp& PieceSetUp::Name(const std::string& name) {
    if (engine::GameObject* piece = object()) piece->SetName(name);
    return *this;
}

PieceSetUp& PieceSetUp::Size(float width, float height) {
    if (object() && m_staging._prefabTransforms[m_piece]) m_staging._prefabTransforms[m_piece]->sizeDelta = {width, height};
    return *this;
}

PieceSetUp& PieceSetUp::At(float x, float y) {
    if (object() && m_staging._prefabTransforms[m_piece]) m_staging._prefabTransforms[m_piece]->SetAnchoredPosition({x, y});
    return *this;
}

PieceSetUp& PieceSetUp::Show() {
    if (engine::GameObject* piece = object()) piece->SetActive(true);
    return *this;
}

PieceSetUp& PieceSetUp::Sprite(std::size_t index) {
    if (object() && m_staging._prefabImages[m_piece])
        m_staging._prefabImages[m_piece]->sprite = index < m_staging.m_sprites.size() ? m_staging.m_sprites[index] : nullptr;
    return *this;
}

PieceSetUp& PieceSetUp::NoSprite() {
    if (object() && m_staging._prefabImages[m_piece]) m_staging._prefabImages[m_piece]->sprite = nullptr;
    return *this;
}

PieceSetUp& PieceSetUp::Entry() {
    if (object()) m_staging.FireTrigger(m_piece, "Entry");
    return *this;
}

PieceSetUp& PieceSetUp::Idle() {
    if (object()) m_staging.FireTrigger(m_piece, "Idle");
    return *this;
}

PieceSetUp& PieceSetUp::TapReport() {
    engine::GameObject* piece = object();
    engine::Button* button = piece ? m_staging._prefabButtons[m_piece] : nullptr;
    if (!button || !m_staging.m_gameController) return *this;
    button->interactable = true;
    GameController* game = m_staging.m_gameController;
    // The name is read when the tap comes: a later rename changes what the tap reports.
    button->AddListener([game, piece] { game->OnAnswerClick(*piece); });
    return *this;
}

PieceSetUp& PieceSetUp::TapRestart() {
    engine::Button* button = object() ? m_staging._prefabButtons[m_piece] : nullptr;
    if (!button) return *this;
    button->interactable = true;
    LevelsController* staging = &m_staging;
    button->AddListener([staging] { staging->RestartApplication(); });
    return *this;
}

PieceSetUp& PieceSetUp::Drag() {
    if (!object()) return *this;
    SetEnabled(m_staging._prefabDragScrip[m_piece], true);
    SetEnabled(m_staging._prefabCollider[m_piece], true);
    return *this;
}

PieceSetUp& PieceSetUp::Collider() {
    if (object()) SetEnabled(m_staging._prefabCollider[m_piece], true);
    return *this;
}

PieceSetUp& PieceSetUp::NoHits() {
    if (object() && m_staging._prefabImages[m_piece]) m_staging._prefabImages[m_piece]->raycastTarget = false;
    return *this;
}

PieceSetUp& PieceSetUp::Colour(float r, float g, float b) {
    if (object() && m_staging._prefabImages[m_piece]) m_staging._prefabImages[m_piece]->color = {r, g, b, 1};
    return *this;
}

void Vocabulary::Group(std::size_t group) {
    if (group < m_staging._levelsContainer.size() && m_staging._levelsContainer[group])
        m_staging._levelsContainer[group]->SetActive(true);
}

void Vocabulary::GroupOff(std::size_t group) {
    if (group < m_staging._levelsContainer.size() && m_staging._levelsContainer[group])
        m_staging._levelsContainer[group]->SetActive(false);
}

void Vocabulary::Exit(std::size_t piece) {
    if (Piece(piece).object()) m_staging.FireTrigger(piece, "Exit");
}

void Vocabulary::Hide(std::size_t piece) {
    if (engine::GameObject* object = Piece(piece).object()) object->SetActive(false);
}

void Vocabulary::ButtonOff(std::size_t piece) {
    engine::Button* button = Piece(piece).object() ? m_staging._prefabButtons[piece] : nullptr;
    if (!button) return;
    button->interactable = false;
    button->RemoveAllListeners();
}

void Vocabulary::DragOff(std::size_t piece) {
    if (Piece(piece).object()) SetEnabled(m_staging._prefabDragScrip[piece], false);
}

void Vocabulary::ColliderOff(std::size_t piece) {
    if (Piece(piece).object()) SetEnabled(m_staging._prefabCollider[piece], false);
}

void Vocabulary::StandardAnswerListeners(std::size_t first, std::size_t last) {
    GameController* game = m_staging.m_gameController;
    if (!game) return;
    for (std::size_t i = first; i <= last && i < game->_answerButton.size(); ++i) {
        engine::Button* button = game->_answerButton[i];
        engine::GameObject* answer = game->_answerObjects[i];
        if (!button || !answer) continue;
        button->RemoveAllListeners();
        button->AddListener([game, answer] { game->OnAnswerClick(*answer); });
    }
}

void Vocabulary::StandardAnswerNames() {
    GameController* game = m_staging.m_gameController;
    if (!game) return;
    for (std::size_t i = 0; i < game->_answerObjects.size(); ++i)
        if (game->_answerObjects[i]) game->_answerObjects[i]->SetName(GameController::kAnswerNames[i]);
}

}  // namespace staging
