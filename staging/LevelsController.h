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
}  // namespace engine
class GameController;
class DragUi;

class LevelsController : public engine::Behaviour {
public:
    static constexpr std::size_t kPieces = 5;

    GameController* m_gameController = nullptr;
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

    void SetPrefabs();
    void CheckInLevel();
    void CheckOutLevel();
    void ResetPrefabs();
    void DestroyPrefabs();
    void QuitApplication();
    void RestartApplication();

    // The per-step checks of the watched levels.
    void FixedUpdate() override;
    // The pause handler: the application going to the background during level 64 is remembered.
    void OnApplicationPause(bool pauseStatus) override;

    // Whether piece `inner`'s world position lies inside the bounds of piece `outer`'s collider.
    bool PieceInsideCollider(std::size_t inner, std::size_t outer) const;
    void FireTrigger(std::size_t piece, const char* trigger);

private:
    engine::Routine LevelThirtyTwoA();
    engine::Routine LevelThirtyTwoB();
    void ForgetPieces();
};
