/*
 * Gives level rows and sequences a set of words for changing the game screen, and turns them into
 * changes on the controller behind the Vocabulary. PieceSetUp words return the set-up itself, so a
 * row can chain them; Vocabulary words act on answers, groups, pop-ups and single pieces. The
 * pieces, flags and sprites they work on live in the controller, while taps and answers go on to
 * the game controller. A chained word checks its piece through Use, which reports an absent one
 * through Missing and lets the rest of the row go on.
 */
#include "staging/StagingVocabulary.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/TextCover.h"
#include "flow/GameController.h"
#include "flow/LivesController.h"
#include "flow/StoredPreferences.h"
#include "screens/UIController.h"
#include "staging/DragUi.h"
#include "staging/LevelsController.h"

namespace staging {

namespace {
// Lets the callers pass a component entry straight from the piece arrays, where null means that
// the piece has no such component.
template <class T>
void SetEnabled(T* component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}
}  // namespace

engine::GameObject* Vocabulary::ParentObject(Parent parent) const {
    switch (parent) {
        case Parent::AnswerContainer:
            return m_staging._answerContainer;
        case Parent::TopContainer:
            return m_staging._topContainer;
        case Parent::NumberContainer:
            return m_staging._numberContainer;
        case Parent::QuestionText:
            // The question is held as a component rather than an object, so it needs its own null
            // test before its object can be taken; the pause button below is the same.
            return m_staging.m_questionText ? &m_staging.m_questionText->gameObject() : nullptr;
        case Parent::Snail:
            return m_staging.m_snail;
        case Parent::SolutionText:
            return m_staging.m_solutionText;
        case Parent::CheckpointNotice:
            return m_staging.m_checkpoint;
        case Parent::PauseHomeButton:
            return m_staging.m_pauseHomeButton ? &m_staging.m_pauseHomeButton->gameObject() : nullptr;
    }
    // Reached by a value that has no case. The switch has no default, so a compiler can warn when
    // a new parent is added without one.
    return nullptr;
}

const engine::Text* Vocabulary::TextOf(Shown text) const {
    const GameController* game = m_staging.m_gameController;
    if (!game) return nullptr;
    switch (text) {
        case Shown::Question:
            return game->_question;
        case Shown::FirstAnswer:
        case Shown::SecondAnswer:
        case Shown::ThirdAnswer:
        case Shown::FourAnswer:
            // The distance from FirstAnswer is the slot: FirstAnswer gives 0 and the one after it
            // gives 1. The four answer values must therefore stay next to each other, in the order
            // of the text array.
            return game->m_answers
                ._answerTexts[static_cast<std::size_t>(text) - static_cast<std::size_t>(Shown::FirstAnswer)];
        case Shown::Solution:
            return game->_helpAnswerText;
        case Shown::Lives:
            return game->m_livesController ? game->m_livesController->m_livesText : nullptr;
    }
    return nullptr;
}

// Keeps references to the Vocabulary and its controller, so a set-up must not outlive the
// Vocabulary it was made from.
PieceSetUp::PieceSetUp(Vocabulary& words, std::size_t piece)
    : m_words(words), m_staging(words.staging()), m_piece(piece) {}

// The range check here protects the other words: once this returns a piece, m_piece is a valid
// index into each of the controller's piece arrays.
engine::GameObject* PieceSetUp::object() const {
    return m_piece < LevelsController::kPieces ? m_staging._prefabs[m_piece] : nullptr;
}

// The word is passed in so that the report names both the step and the piece, as in "Size of piece
// 2".
engine::GameObject* PieceSetUp::Use(const char* word) {
    engine::GameObject* piece = object();
    if (!piece) m_words.Missing(std::string(word) + " of piece " + std::to_string(m_piece));
    return piece;
}

// An absent parent and an absent piece are reported separately, and the piece then stays under its
// old parent.
PieceSetUp& PieceSetUp::Under(Parent parent) {
    engine::GameObject* target = m_words.ParentObject(parent);
    if (!target) m_words.Missing("the parent of piece " + std::to_string(m_piece));
    if (engine::GameObject* piece = Use("Under"); piece && target) piece->SetParent(target);
    // A new parent, size or position ends an earlier cover. In a chain OverWord therefore comes
    // after Under, Size and At; placed before them, its cover would be released again.
    ReleaseCover();
    // A piece dragged in an earlier level still has its raised drawing order; this puts it back
    // into the order of its parent.
    if (object() && m_staging._prefabDragScrip[m_piece]) m_staging._prefabDragScrip[m_piece]->Lower();
    return *this;
}

PieceSetUp& PieceSetUp::Name(const std::string& name) {
    if (engine::GameObject* piece = Use("Name")) piece->SetName(name);
    return *this;
}

PieceSetUp& PieceSetUp::Size(float width, float height) {
    ReleaseCover();
    if (Use("Size") && m_staging._prefabTransforms[m_piece])
        m_staging._prefabTransforms[m_piece]->sizeDelta = {width, height};
    return *this;
}

PieceSetUp& PieceSetUp::At(float x, float y) {
    ReleaseCover();
    if (Use("At") && m_staging._prefabTransforms[m_piece])
        m_staging._prefabTransforms[m_piece]->SetAnchoredPosition({x, y});
    return *this;
}

PieceSetUp& PieceSetUp::OverWord(Shown text, std::string word, int occurrence) {
    const engine::Text* shown = m_words.TextOf(text);
    if (!shown) m_words.Missing("the text under piece " + std::to_string(m_piece));
    // The cover is fetched after Use has accepted the piece, so the array is not read with an
    // index out of range.
    engine::TextCover* cover = Use("OverWord") ? m_staging._prefabCovers[m_piece] : nullptr;
    // The row names its word as the English record prints it; the record on screen, in the language
    // chosen, says which of its own words that is ("mouse" is "ratón").
    const GameController* game = m_staging.m_gameController;
    const Level* level = game ? game->CurrentLevel() : nullptr;
    // With no current level, the word is looked for just as the row wrote it.
    if (level && !word.empty()) word = level->WordFor(word);
    if (cover && shown) cover->Cover(*shown, std::move(word), occurrence);
    return *this;
}

PieceSetUp& PieceSetUp::OverText(Shown text) { return OverWord(text, {}); }

// Reads the parent the piece has now, so Under must come first in the chain. Under a parent with a
// sizeDelta of 300 by 120, the piece becomes 300 by 120 at 0, 0; a later change of the parent is
// not followed.
PieceSetUp& PieceSetUp::SizeOfParent() {
    engine::GameObject* piece = Use("SizeOfParent");
    const engine::GameObject* parent = piece ? piece->parent() : nullptr;
    const auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (!parentRect) {
        // An absent piece was already reported by Use, so just the parent's missing rectangle is
        // reported here.
        if (piece) m_words.Missing("the parent's rectangle of piece " + std::to_string(m_piece));
        return *this;
    }
    return Size(parentRect->sizeDelta.x, parentRect->sizeDelta.y).At(0, 0);
}

// Uses object rather than Use, so that an absent piece is not reported twice by the word that
// called it.
void PieceSetUp::ReleaseCover() {
    if (engine::TextCover* cover = object() ? m_staging._prefabCovers[m_piece] : nullptr) cover->Release();
}

PieceSetUp& PieceSetUp::Show() {
    if (engine::GameObject* piece = Use("Show")) piece->SetActive(true);
    return *this;
}

PieceSetUp& PieceSetUp::Sprite(std::size_t index) {
    if (!Use("Sprite") || !m_staging._prefabImages[m_piece]) return *this;
    const engine::render::Sprite* sprite =
        index < m_staging.m_sprites.size() ? m_staging.m_sprites[index] : nullptr;
    if (!sprite) m_words.Missing("sprite " + std::to_string(index) + " of piece " + std::to_string(m_piece));
    // Assigned even when the sprite is null: a bad index leaves the piece without a sprite instead
    // of showing the one from an earlier level. With 10 sprites, index 10 is already out of range.
    m_staging._prefabImages[m_piece]->sprite = sprite;
    return *this;
}

PieceSetUp& PieceSetUp::NoSprite() {
    if (Use("NoSprite") && m_staging._prefabImages[m_piece])
        m_staging._prefabImages[m_piece]->sprite = nullptr;
    return *this;
}

PieceSetUp& PieceSetUp::Entry() {
    if (Use("Entry")) m_staging.FireTrigger(m_piece, "Entry");
    return *this;
}

PieceSetUp& PieceSetUp::Idle() {
    if (Use("Idle")) m_staging.FireTrigger(m_piece, "Idle");
    return *this;
}

// Makes a tap on the piece count as an answer. Each call adds another listener, so it belongs once
// in a set-up; ButtonOff and ResetPrefabs take the listeners away.
PieceSetUp& PieceSetUp::TapReport() {
    engine::GameObject* piece = Use("TapReport");
    engine::Button* button = piece ? m_staging._prefabButtons[m_piece] : nullptr;
    if (!button || !m_staging.m_gameController) return *this;
    // An earlier level may have left the picture letting taps through, and the button would then
    // get none.
    CatchHits();
    button->interactable = true;
    GameController* game = m_staging.m_gameController;
    // The name is read when the tap comes: a later rename changes what the tap reports.
    button->AddListener([game, piece] { game->OnAnswerClick(*piece); });
    return *this;
}

// Switches the collider on together with the drag, while DragOff switches off the drag alone. A
// row that wants both off also calls ColliderOff, as the two level 26 sequences do.
PieceSetUp& PieceSetUp::Drag() {
    if (!Use("Drag")) return *this;
    CatchHits();
    SetEnabled(m_staging._prefabDragScrip[m_piece], true);
    SetEnabled(m_staging._prefabCollider[m_piece], true);
    return *this;
}

PieceSetUp& PieceSetUp::Collider() {
    if (Use("Collider")) SetEnabled(m_staging._prefabCollider[m_piece], true);
    return *this;
}

// The last word wins: a TapReport or Drag later in the chain makes the picture catch hits again.
PieceSetUp& PieceSetUp::NoHits() {
    if (Use("NoHits") && m_staging._prefabImages[m_piece])
        m_staging._prefabImages[m_piece]->raycastTarget = false;
    return *this;
}

PieceSetUp& PieceSetUp::CatchHits() {
    if (Use("CatchHits") && m_staging._prefabImages[m_piece])
        m_staging._prefabImages[m_piece]->raycastTarget = true;
    return *this;
}

// Alpha is always 1, so this word also makes a see-through picture opaque.
PieceSetUp& PieceSetUp::Colour(float r, float g, float b) {
    if (Use("Colour") && m_staging._prefabImages[m_piece])
        m_staging._prefabImages[m_piece]->color = {r, g, b, 1};
    return *this;
}

// The index is a position in _levelsContainer, not a level number. An index past its end and an
// empty entry are both reported, and nothing is switched on.
void Vocabulary::Group(std::size_t group) {
    if (group < m_staging._levelsContainer.size() && m_staging._levelsContainer[group])
        m_staging._levelsContainer[group]->SetActive(true);
    else
        Missing("group " + std::to_string(group));
}

void Vocabulary::GroupOff(std::size_t group) {
    if (group < m_staging._levelsContainer.size() && m_staging._levelsContainer[group])
        m_staging._levelsContainer[group]->SetActive(false);
    else
        Missing("group " + std::to_string(group));
}

engine::GameObject* Vocabulary::Use(std::size_t piece, const char* word) {
    engine::GameObject* object = Piece(piece).object();
    if (!object) Missing(std::string(word) + " of piece " + std::to_string(piece));
    return object;
}

// Only fires the trigger; the piece stays active until OnAnimationEnds hides it. Hide, by
// contrast, takes effect without an animation.
void Vocabulary::Exit(std::size_t piece) {
    if (Use(piece, "Exit")) m_staging.FireTrigger(piece, "Exit");
}

void Vocabulary::Hide(std::size_t piece) {
    if (engine::GameObject* object = Use(piece, "Hide")) object->SetActive(false);
}

void Vocabulary::ButtonOff(std::size_t piece) {
    engine::Button* button = Use(piece, "ButtonOff") ? m_staging._prefabButtons[piece] : nullptr;
    if (!button) return;
    button->interactable = false;
    // Without this, a later TapReport would make the button interactable again with the old
    // listener still attached, and one tap would report twice.
    button->RemoveAllListeners();
}

void Vocabulary::DragOff(std::size_t piece) {
    if (Use(piece, "DragOff")) SetEnabled(m_staging._prefabDragScrip[piece], false);
}

void Vocabulary::ColliderOff(std::size_t piece) {
    if (Use(piece, "ColliderOff")) SetEnabled(m_staging._prefabCollider[piece], false);
}

// Unlike the piece words, the answer words do nothing and report nothing when there are no answer
// buttons.
void Vocabulary::StandardAnswerListeners(std::size_t first, std::size_t last) {
    if (m_staging.m_answers) m_staging.m_answers->StandardListeners(first, last);
}

void Vocabulary::StandardAnswerNames() {
    if (m_staging.m_answers) m_staging.m_answers->RestoreNames();
}

// Changes which answer wins while the level is in play: Woof gives the name "AnswerZero" to slot
// times - 1, so three jumps make slot 2 the winner.
void Vocabulary::RenameAnswer(std::size_t answer, const std::string& name) {
    if (m_staging.m_answers) m_staging.m_answers->Rename(answer, name);
}

void Vocabulary::AnswerImagesWhite() {
    if (m_staging.m_answers) m_staging.m_answers->TintAll(engine::Color::White());
}

void Vocabulary::TintAnswer(std::size_t answer, engine::Color color) {
    if (m_staging.m_answers) m_staging.m_answers->Tint(answer, color);
}

void Vocabulary::AnswerFontSize(std::size_t answer, float size) {
    if (m_staging.m_answers) m_staging.m_answers->FontSize(answer, size);
}

void Vocabulary::DefaultAnswerFontSizes() {
    if (m_staging.m_answers) m_staging.m_answers->RestoreFontSizes();
}

void Vocabulary::AnswerCaptionColour(std::size_t answer, engine::Color color) {
    if (m_staging.m_answers) m_staging.m_answers->CaptionColour(answer, color);
}

void Vocabulary::DefaultAnswerCaptionColours() {
    if (m_staging.m_answers) m_staging.m_answers->RestoreCaptionColours();
}

void Vocabulary::RemoveAnswerListeners(std::size_t first, std::size_t last) {
    if (m_staging.m_answers) m_staging.m_answers->RemoveListeners(first, last);
}

void Vocabulary::AnswerListener(std::size_t answer, Tap tap) {
    if (!m_staging.m_answers) return;
    // The listeners capture the controller and not this Vocabulary, which is a local of the method
    // that stages the level and is gone when the tap comes.
    LevelsController* staging = &m_staging;
    switch (tap) {
        case Tap::RestartApplication:
            return m_staging.m_answers->AddListener(answer, [staging] { staging->RestartApplication(); });
        case Tap::QuitApplication:
            return m_staging.m_answers->AddListener(answer, [staging] { staging->QuitApplication(); });
        case Tap::FakeGameOver:
            return m_staging.m_answers->AddListener(answer, [staging] { staging->LevelFiftySix(); });
    }
}

// Sets absolute angles, so calling it twice does not add up, and ResetPrefabs returns to upright
// by passing zeros.
void Vocabulary::RotateQuestion(engine::Vec3 eulerAngles) {
    if (m_staging.m_questionText) m_staging.m_questionText->transform().localEulerAngles = eulerAngles;
}

void Vocabulary::RotateAnswers(engine::Vec3 eulerAngles) {
    if (m_staging.m_answers) m_staging.m_answers->Rotate(eulerAngles);
}

void Vocabulary::ShowAzulesText(bool shown) {
    if (m_staging.m_azulesText) m_staging.m_azulesText->SetActive(shown);
}

void Vocabulary::ShowNumberBorder(bool shown) {
    if (m_staging._numberBorder) m_staging._numberBorder->SetActive(shown);
}

void Vocabulary::PauseHomeButtonInteractable(bool interactable) {
    if (m_staging.m_pauseHomeButton) m_staging.m_pauseHomeButton->interactable = interactable;
}

void Vocabulary::ClosePausePopUp() {
    if (m_staging.m_uiController) m_staging.m_uiController->UIPopUpPause(false);
}

void Vocabulary::CloseSolutionPopUp() {
    if (m_staging.m_uiController) m_staging.m_uiController->UIPopUpSolution(false);
}

void Vocabulary::GameOver(bool open) {
    if (m_staging.m_uiController) m_staging.m_uiController->UIGameOver(open);
}

void Vocabulary::CheckpointNotice() {
    if (m_staging.m_uiController) m_staging.m_uiController->UIGameEvents("checkpoint");
}

void Vocabulary::LevelNumberShows(const std::string& text) {
    if (m_staging.m_gameController) m_staging.m_gameController->ShowLevelNumber(text);
}

void Vocabulary::Start(Sequence sequence) { m_staging.StartSequence(sequence); }

void Vocabulary::Stop(Sequence sequence) { m_staging.StopSequence(sequence); }

// The operation must be one that the controller registers in Awake. A call still waiting is
// cancelled when the level is checked out or reset.
void Vocabulary::Invoke(const char* operation, float seconds) { m_staging.Invoke(operation, seconds); }

// The reset first stops every level sequence and delayed call, so a row starts new ones after this
// word, not before it.
void Vocabulary::ResetPieces() { m_staging.ResetPrefabs(); }

// Reads the mark that OnApplicationPause stores during level 64; a mark that was never written
// counts as 0, that is, not sent.
bool Vocabulary::SentToBackground() const { return stored::Read(m_staging.scene(), "64", 0) == 1; }

void Vocabulary::ForgetSentToBackground() { stored::Write(m_staging.scene(), "64", 0); }

// The flag is kept in the controller because a new Vocabulary is made for each fixed step;
// ResetPrefabs arms it again.
void Vocabulary::Latch(bool armed) { m_staging.c = armed; }

bool Vocabulary::PieceInside(std::size_t inner, std::size_t outer) const {
    return m_staging.PieceInsideCollider(inner, outer);
}

bool Vocabulary::Latched() const { return m_staging.c; }

// Stays true after a drag until the next one begins, so a per-step watch sees it on many steps,
// not just one.
bool Vocabulary::DragEnded() const { return m_staging._dragEnded; }

bool Vocabulary::InAnimatorState(std::size_t piece, const char* state) const {
    const engine::Animator* animator =
        piece < LevelsController::kPieces ? m_staging._prefabAnimators[piece] : nullptr;
    return animator && animator->currentStateName() == state;
}

// Goes straight to the animator and reports nothing for an absent piece, unlike Entry, Idle and
// Exit.
void Vocabulary::Trigger(std::size_t piece, const char* trigger) { m_staging.FireTrigger(piece, trigger); }

// Takes the same way as a tap on the piece, but needs neither an interactable button nor a
// listener, so a sequence can report a piece that was dragged into place.
void Vocabulary::Report(std::size_t piece) {
    engine::GameObject* object = Piece(piece).object();
    if (object && m_staging.m_gameController) m_staging.m_gameController->OnAnswerClick(*object);
}

// Passes a code directly to the game controller, with no piece or answer name involved;
// LevelSixtyTwo uses it when its wait is over.
void Vocabulary::Answer(int code) {
    if (m_staging.m_gameController) m_staging.m_gameController->CheckAnswer(code);
}

bool Vocabulary::BackKeyDown() const {
    // In a fixed step the key counts in exactly one step after it went down.
    const engine::Input* input = m_staging.scene().GetService<engine::Input>();
    return input && input->GetKeyDown(engine::Key::Back);
}

}  // namespace staging
