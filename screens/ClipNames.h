/*
 * Holds only string constants, with no logic of its own. Code such as BackKey and LevelSelect
 * passes them to IsPlaying and PlayClip, so a clip is found only if the scene gave it the same
 * text. The compiler checks the constant's identifier, not the words in quotes, so change a value
 * only here.
 */
#pragma once
// The names that join the scene to the screen flow: the clips the scene gives each screen's
// animation and the flow plays, and the operations clip events call. One home for each, so that a
// misspelt name fails to build instead of only logging when it is played.

namespace clip_names {

inline constexpr const char* kBordersEntry = "BordersEntry";
inline constexpr const char* kBordersExit = "BordersExit";
inline constexpr const char* kBordersMainEntry = "BordersMainEntry";
inline constexpr const char* kButtonsMainEntry = "ButtonsMainEntry";
inline constexpr const char* kButtonsNormalEntry = "ButtonsNormalEntry";
inline constexpr const char* kButtonsNormalExit = "ButtonsNormalExit";
inline constexpr const char* kCheckpointEntry = "CheckpointEntry";
inline constexpr const char* kGlobalEntry = "GlobalEntry";
inline constexpr const char* kGlobalExit = "GlobalExit";
inline constexpr const char* kPopUpEntry = "PopUpEntry";
// BackKey asks about this clip on both the hint and the pause pop-up. If either closed with a clip
// of another name, it would still count as open while closing, and the back key could press its
// close button again.
inline constexpr const char* kPopUpExit = "PopUpExit";
// The text starts in lower case although the identifier has a capital after the k, so the string
// cannot be worked out from the identifier.
inline constexpr const char* kAnswerMainEntry = "answerMainEntry";
inline constexpr const char* kAnswerMainExit = "answerMainExit";
inline constexpr const char* kAnswerNextEntry = "answerNextEntry";
inline constexpr const char* kAnswerNextExit = "answerNextExit";
inline constexpr const char* kBotLostLife = "botLostLife";
inline constexpr const char* kBotMainEntry = "botMainEntry";
inline constexpr const char* kBotMainExit = "botMainExit";
inline constexpr const char* kGameOverEntry = "gameOverEntry";
inline constexpr const char* kGameOverExit = "gameOverExit";
inline constexpr const char* kImageNextEntry = "imageNextEntry";
inline constexpr const char* kImageNextExit = "imageNextExit";
inline constexpr const char* kLogoMainEntry = "logoMainEntry";
inline constexpr const char* kLogoNormalEntry = "logoNormalEntry";
inline constexpr const char* kLogoNormalExit = "logoNormalExit";
inline constexpr const char* kLevelSelectEntry = "LevelSelectEntry";
// LevelSelect plays this from both Close and Choose. The screen stays active until the clip ends,
// so IsOpen is still true while it plays.
inline constexpr const char* kLevelSelectExit = "LevelSelectExit";
inline constexpr const char* kLostLifeEntry = "lostLifeEntry";
inline constexpr const char* kTopMainEntry = "topMainEntry";
inline constexpr const char* kTopMainExit = "topMainExit";
inline constexpr const char* kTopNextEntry = "topNextEntry";
inline constexpr const char* kTopNextExit = "topNextExit";
inline constexpr const char* kVictoryEntry = "victoryEntry";
inline constexpr const char* kVictoryExit = "victoryExit";
inline constexpr const char* kWinLevelEntry = "winLevelEntry";

}  // namespace clip_names

namespace event_names {

inline constexpr const char* kDisableObject = "DisableObject";
inline constexpr const char* kDisableObjectParent = "DisableObjectParent";
inline constexpr const char* kDisableThisPopUp = "DisableThisPopUp";
inline constexpr const char* kDisableOnlyThisPopUp = "DisableOnlyThisPopUp";
inline constexpr const char* kDisableThisPopUpChildren = "DisableThisPopUpChildren";
inline constexpr const char* kDisableActiveChildren = "DisableActiveChildren";
inline constexpr const char* kPlayAnimation = "PlayAnimation";
inline constexpr const char* kOnVictoryEnd = "OnVictoryEnd";
inline constexpr const char* kEnableButtons = "EnableButtons";

}  // namespace event_names
