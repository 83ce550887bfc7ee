/*
 * Holds the one flag that says whether a level takes input, and turns a win or a loss into a code
 * for the game controller. The flag drops before the report goes out, because the report itself
 * can stage the level again and raise it.
 */
#include "levels/protocol/PlayFlag.h"

#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "flow/GameController.h"

namespace levels {

namespace {

void Report(GameController* gameController, int code) {
    if (!gameController) {
        engine::LogWarning(engine::Concat("a level reported ", code, " with no game controller to judge it"));
        return;
    }
    gameController->CheckAnswer(code);
}

// Walks the whole subtree and compares by address, so only the one excepted behaviour keeps its
// calls.
void CancelDelayedCalls(engine::GameObject& object, const engine::Behaviour& except) {
    for (const auto& component : object.components())
        if (auto* behaviour = dynamic_cast<engine::Behaviour*>(component.get());
            behaviour && behaviour != &except)
            behaviour->CancelInvoke();
    for (engine::GameObject* child : object.children()) CancelDelayedCalls(*child, except);
}

}  // namespace

void PlayFlag::Win(GameController* gameController) {
    m_canPlay = false;
    Report(gameController, kWonCode);
}

void PlayFlag::Lose(engine::Behaviour& controller, GameController* gameController) {
    m_canPlay = false;
    Report(gameController, kLostCode);
    // Registered once, at the first loss; later losses reuse the operation. The Invoke follows the
    // report, so restaging is over when the delay starts.
    if (!controller.HasOperation(kPlayOperation))
        controller.RegisterOperation(kPlayOperation, [this] { Play(); });
    controller.Invoke(kPlayOperation, kPlayDelay);
}

void PlayFlag::Stop(engine::Behaviour& controller) {
    m_canPlay = false;
    controller.CancelInvoke();
}

void PlayFlag::Deactivate(engine::Behaviour& controller) {
    m_canPlay = false;
    CancelDelayedCalls(controller.gameObject(), controller);
}

}  // namespace levels
