#pragma once
// The spine of the game: presents the level on screen, turns every answer into an answer code,
// judges it and drives what follows (the next level, the victory screen, or a restart).
#include <array>
#include <string>
#include <vector>

#include "catalogue/Level.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "flow/AnswerButtons.h"

class LivesController;
class UIController;
class SoundPlayer;
class MoveProgressBar;
class LevelsController;

class GameController : public engine::Behaviour {
  public:
    LivesController* m_livesController = nullptr;
    UIController* m_uiController = nullptr;
    SoundPlayer* m_soundPlayer = nullptr;
    MoveProgressBar* m_progressBar = nullptr;
    LevelsController* m_levelsController = nullptr;
    engine::Text* _helpAnswerText = nullptr;
    int _currentRound = 0;
    std::vector<Level> _allLevels;
    engine::Text* _question = nullptr;
    AnswerButtons m_answers;  // _answerObjects, _answerTexts, _answerButton, _answerImage, _answerTransform
    engine::Image* m_questionBorder = nullptr;
    engine::Text* m_questionNumber = nullptr;

    // Loads the catalogue (a catalogue that cannot be read stops the game with a message) and wires
    // the four answer buttons.
    void Awake() override;

    void InitSetUp();
    // Reads the catalogue again, in the language now chosen (the settings' language row), and shows
    // the level on screen, if any, in its words.
    void ReloadLevels();
    void OnStartGame();
    // Starts a game at a chosen level index, as OnStartGame does at the checkpoint or the first level
    // (the level select and "Continue" on the menu). An index outside the catalogue starts as Play does.
    void OnStartGameAt(int levelIndex);
    // The level index at which Play starts: the checkpoint's when it is stored, else 0.
    int PlayStartRound() const;
    // The furthest level reached, as a level number (1 when nothing is stored yet), never beyond the
    // catalogue's last level.
    int FurthestLevelReached() const;
    void SetQuestion();
    void SetAnswers();
    void SetLevelNumber();
    // The level number badge reads `text` instead, until the next level sets it (level 44's "?").
    void ShowLevelNumber(const std::string& text);
    void SetHelpSolution();
    void SeeHint();
    void OnAnswerClick(const engine::GameObject& selected);
    void CheckAnswer(int selected);
    void NextQuestion();
    void InvokeEnable();
    void ResetGame(bool isStart);
    // For tests and level design: moves to level `number` the way a won level moves on, without
    // banner, sound, progress step or clips: the printed answers are shown or hidden at once.
    void GoToLevel(int number);

    // The record on screen; null when the catalogue is empty or the index is out of range.
    const Level* CurrentLevel() const;
    // The colour of a level number and of its badge's ring: red up to 40, green from 41.
    static engine::Color LevelNumberColor(int number);
    // The answer code that an object's name stands for.
    static int AnswerCodeOf(const std::string& name);

  private:
    void OutcomeManager();
    void VictoryManager();
    engine::Routine Outcome();
    engine::Routine Victory();
    // "image" for levels won through a picture or trick, else "normal".
    const char* AnimationKindOfCurrentLevel() const;

    bool m_rightAnswerInProgress = false;
};
