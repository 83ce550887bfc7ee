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
    console.AddCommand("goto", [&console](const std::vector<std::string>& args) {
        if (args.size() != 1) engine::ScriptConsole::ScriptError("usage: goto N");
        GameController& game = Game(console);
        const int number = engine::ScriptConsole::Integer(args[0]);
        if (number < 1 || number > static_cast<int>(game._allLevels.size()))
            engine::ScriptConsole::ScriptError("there is no level " + args[0] + " (the catalogue has " +
                                               std::to_string(game._allLevels.size()) + ")");
        game.GoToLevel(number);
    });
    console.AddExpectation("round", [&console](const std::vector<std::string>& args) {
        if (args.size() != 1) engine::ScriptConsole::ScriptError("usage: expect round N");
        const int want = engine::ScriptConsole::Integer(args[0]);
        const int have = Game(console)._currentRound;
        if (have != want) engine::ScriptConsole::ExpectationFailed("round " + args[0], std::to_string(have));
    });
}
