#include "scene/ConsoleCommands.h"

#include "engine/automation/ScriptConsole.h"
#include "engine/runtime/Runtime.h"
#include "flow/GameController.h"

namespace {
GameController& Game(engine::ScriptConsole& console) {
    engine::GameObject* object = console.runtime().scene().FindWithTag("GameController");
    GameController* game = object ? object->GetComponent<GameController>() : nullptr;
    if (!game) engine::ScriptConsole::ScriptError("the scene has no game controller");
    return *game;
}
}  // namespace

void AddGameCommands(engine::ScriptConsole& console) {
    using Call = engine::ScriptConsole::Call;
    console.AddCommand("goto", "goto N", [&console](const Call& call) {
        call.NeedArguments(1, 1);
        GameController& game = Game(console);
        const int number = engine::ScriptConsole::Integer(call.args[0]);
        if (number < 1 || number > static_cast<int>(game._allLevels.size()))
            engine::ScriptConsole::ScriptError("there is no level " + call.args[0] + " (the catalogue has " +
                                               std::to_string(game._allLevels.size()) + ")");
        game.GoToLevel(number);
    });
    console.AddExpectation("round", "expect round N", [&console](const Call& call) {
        call.NeedArguments(1, 1);
        const int want = engine::ScriptConsole::Integer(call.args[0]);
        const int have = Game(console)._currentRound;
        if (have != want)
            engine::ScriptConsole::ExpectationFailed("round " + call.args[0], std::to_string(have));
    });
}
