#include "flow/GameController.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "catalogue/Utilidades.h"
#include "catalogue/XmlController.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "flow/LivesController.h"
#include "flow/MoveProgressBar.h"
#include "flow/StoredPreferences.h"
#include "screens/SoundPlayer.h"
#include "screens/UIController.h"
#include "staging/LevelsController.h"

void GameController::Awake() {
    RegisterOperation("InvokeEnable", [this] { InvokeEnable(); });
    _allLevels = XmlController::LoadLevels().Levels;
    InitSetUp();
}

void GameController::InitSetUp() {
    m_answers.Listen([this](const engine::GameObject& answer) { OnAnswerClick(answer); });
}

void GameController::ReloadLevels() {
    _allLevels = XmlController::LoadLevels().Levels;
    if (!m_levelsController || !m_levelsController->_Playing) return;
    SetQuestion();
    SetAnswers();
    SetHelpSolution();
}

const Level* GameController::CurrentLevel() const {
    if (_currentRound < 0 || static_cast<std::size_t>(_currentRound) >= _allLevels.size()) return nullptr;
    return &_allLevels[static_cast<std::size_t>(_currentRound)];
}

int GameController::PlayStartRound() const {
    // A catalogue too short to hold the checkpoint starts from the first level.
    const bool checkpoint = stored::Read(scene(), "checkpoint", 0) != 0;
    const int levels = static_cast<int>(_allLevels.size());
    return checkpoint && Utilidades::defaultCheckPoint < levels ? Utilidades::defaultCheckPoint : 0;
}

int GameController::FurthestLevelReached() const {
    const int levels = static_cast<int>(_allLevels.size());
    const int reached = stored::Read(scene(), "reach_level", 0);
    // A stored value beyond the catalogue (another catalogue's, or a hand-edited file) means its end.
    return std::clamp(reached, 1, std::max(levels, 1));
}

void GameController::OnStartGame() { OnStartGameAt(PlayStartRound()); }

void GameController::OnStartGameAt(int levelIndex) {
    m_rightAnswerInProgress = false;
    const int levels = static_cast<int>(_allLevels.size());
    _currentRound = levelIndex >= 0 && levelIndex < levels ? levelIndex : PlayStartRound();
    SetQuestion();
    SetAnswers();
    SetLevelNumber();
    SetHelpSolution();
    m_livesController->SetLives();
    m_levelsController->SetPrefabs();
    m_progressBar->SetProgressBar();
    m_progressBar->OnStart();
    m_levelsController->CheckInLevel();
}

void GameController::SetQuestion() {
    if (const Level* level = CurrentLevel(); level && _question) _question->text = level->question;
}

void GameController::SetAnswers() {
    const Level* level = CurrentLevel();
    if (!level) return;
    // Captions of buttons beyond the record's answers keep what they showed.
    m_answers.Captions(level->Answers);
}

void GameController::ShowLevelNumber(const std::string& text) {
    if (m_questionNumber && m_questionNumber->text != text) m_questionNumber->text = text;
}

void GameController::SetLevelNumber() {
    const Level* level = CurrentLevel();
    if (!level) return;
    m_questionNumber->text = level->levelNumber;
    // A number that is not an integer keeps the colour of the early levels.
    const std::optional<int> number = ParseLevelNumber(level->levelNumber);
    const engine::Color color = LevelNumberColor(number.value_or(0));
    m_questionBorder->color = color;
    m_questionNumber->color = color;
    if (number && *number == 55) m_questionNumber->text = "5.5";
}

engine::Color GameController::LevelNumberColor(int number) {
    return number > 40 ? engine::Color{0.16f, 0.41f, 0.18f, 1} : engine::Color{0.87f, 0, 0.01f, 1};
}

void GameController::SetHelpSolution() {
    if (const Level* level = CurrentLevel(); level && _helpAnswerText)
        _helpAnswerText->text = level->solution;
}

void GameController::SeeHint() { m_uiController->UIPopUpSolution(true); }

int GameController::AnswerCodeOf(const std::string& name) {
    if (name == "MinusOne") return -1;
    if (name == "AnswerZero") return 0;
    for (std::size_t i = 0; i < AnswerButtons::kNames.size(); ++i)
        if (name == AnswerButtons::kNames[i]) return static_cast<int>(i) + 1;
    return -5;
}

void GameController::OnAnswerClick(const engine::GameObject& selected) {
    CheckAnswer(AnswerCodeOf(selected.name()));
}

void GameController::CheckAnswer(int selected) {
    // A right answer is being played out: a second report (a back key pressed twice, a piece that
    // keeps matching) must not skip a level.
    if (m_rightAnswerInProgress) return;
    m_uiController->DisableButtons();
    const Level* level = CurrentLevel();
    if (!level) {
        engine::LogWarning(
            engine::Concat("an answer arrived with no level on screen (index ", _currentRound, ")"));
        Invoke("InvokeEnable", 0.5f);
        return;
    }
    if (std::to_string(selected) == level->correctAnswer) {
        m_soundPlayer->playSound(2);
        m_rightAnswerInProgress = true;
        // The banner is the sound's visible sign, on the last level too (the victory screen comes later).
        m_uiController->UIGameEvents("winLevel");
        if (_currentRound < static_cast<int>(_allLevels.size()) - 1) {
            m_progressBar->StartMoving();
            OutcomeManager();
        } else {
            VictoryManager();
        }
        return;
    }
    m_soundPlayer->playSound(1);
    m_levelsController->ResetPrefabs();
    m_livesController->LoseLife();
    m_levelsController->CheckInLevel();
    Invoke("InvokeEnable", 0.5f);
}

const char* GameController::AnimationKindOfCurrentLevel() const {
    const Level* level = CurrentLevel();
    return level && level->correctAnswer == "-1" ? "image" : "normal";
}

void GameController::OutcomeManager() { StartCoroutine("Outcome", Outcome()); }

void GameController::VictoryManager() { StartCoroutine(Victory()); }

engine::Routine GameController::Outcome() {
    m_uiController->UILevels("top", false);
    m_uiController->UILevels(AnimationKindOfCurrentLevel(), false);
    m_uiController->HoldWonScene(_currentRound);
    m_levelsController->CheckOutLevel();
    co_await engine::Seconds(0.35f);
    NextQuestion();
    m_uiController->UILevels("top", true);
    m_uiController->UILevels(AnimationKindOfCurrentLevel(), true);
    co_await engine::Seconds(0.35f);
    m_rightAnswerInProgress = false;
    m_uiController->EnableButtons();
}

engine::Routine GameController::Victory() {
    m_uiController->UILevels(AnimationKindOfCurrentLevel(), false);
    m_uiController->HoldWonScene(_currentRound);
    m_levelsController->CheckOutLevel();
    co_await engine::Seconds(0.2f);
    m_uiController->UIGame(false);
    m_uiController->UIVictory(true);
}

void GameController::NextQuestion() {
    _currentRound += 1;
    m_uiController->ShowNextLevel(_currentRound + 1);
    m_levelsController->CheckInLevel();
    SetQuestion();
    SetLevelNumber();
    SetAnswers();
    SetHelpSolution();
    // The checkpoint banner shows once per stored checkpoint.
    if (_currentRound == Utilidades::defaultCheckPoint && stored::Read(scene(), "checkpoint", 0) == 0) {
        stored::Write(scene(), "checkpoint", 1);
        if (m_uiController) m_uiController->UIGameEvents("checkpoint");
    }
}

void GameController::GoToLevel(int number) {
    if (number < 1 || number > static_cast<int>(_allLevels.size())) {
        engine::LogWarning(engine::Concat("there is no level ", number, " to go to (the catalogue has ",
                                          _allLevels.size(), ")"));
        return;
    }
    // A jump in the middle of a won level's transition replaces it: the transition would otherwise
    // move on once more when its wait ends, and keep input off until then.
    const bool inTransition = m_rightAnswerInProgress;
    if (inTransition) {
        StopCoroutine("Outcome");
        m_rightAnswerInProgress = false;
        m_uiController->EndHeldScene();
        m_uiController->EnableButtons();
    }
    m_levelsController->CheckOutLevel();
    m_levelsController->FinishLeaving();
    m_uiController->EndBanners();  // the level left takes its banners with it
    _currentRound = number - 2;
    NextQuestion();
    // The answers are there at once, or make way for the level's scene, as at the end of the
    // animations that follow a won level.
    const bool printed = std::string_view(AnimationKindOfCurrentLevel()) == "normal";
    m_answers.Show(printed);
    // The transition's exit clips were playing: its entry clips take over, as they would have.
    if (inTransition) {
        m_uiController->UILevels("top", true);
        m_uiController->UILevels(AnimationKindOfCurrentLevel(), true);
    }
}

void GameController::InvokeEnable() { m_uiController->EnableButtons(); }

void GameController::ResetGame(bool isStart) {
    m_rightAnswerInProgress = false;
    if (isStart) {
        m_levelsController->_Playing = true;
        return;
    }
    m_levelsController->_Playing = false;
    m_levelsController->ResetPrefabs();
    m_levelsController->DestroyPrefabs();
}
