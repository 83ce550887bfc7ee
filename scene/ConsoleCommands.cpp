/*
 * Registers the game's own script commands with the console: one that jumps to a level and
 * expectations that compare the game's state with the script's. The handlers find what they need
 * in the scene when they run, not at registration. They keep a reference to the console, which
 * must outlive them.
 */
#include "scene/ConsoleCommands.h"

#include "engine/automation/ScriptConsole.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Graphic.h"
#include "flow/GameController.h"

namespace {
GameController& Game(engine::ScriptConsole& console) {
    engine::GameObject* object = console.runtime().scene().FindWithTag("GameController");
    GameController* game = object ? object->GetComponent<GameController>() : nullptr;
    // The return below dereferences the pointer, so this relies on ScriptError not returning.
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
        // Levels count from 1 here: a catalogue of 10 takes 1 to 10 and refuses 0 and 11.
        if (number < 1 || number > static_cast<int>(game._allLevels.size()))
            engine::ScriptConsole::ScriptError("there is no level " + call.args[0] + " (the catalogue has " +
                                               std::to_string(game._allLevels.size()) + ")");
        game.GoToLevel(number);
    });
    console.AddExpectation("lives", "expect lives TEXT", [&console](const Call& call) {
        // Lives never run out: the counter reads the same whether or not it is on screen.
        call.NeedArguments(1, 1);
        const engine::Text* text = console.Resolve("LivesText", true).GetComponent<engine::Text>();
        if (!text) engine::ScriptConsole::ScriptError("LivesText shows no text");
        // Compared as text, not as a number, so a counter reading "999+" matches only exactly
        // that.
        if (text->text != call.args[0])
            engine::ScriptConsole::ExpectationFailed("lives \"" + call.args[0] + "\"",
                                                     "\"" + text->text + "\"");
    });
    console.AddExpectation("round-inside", "expect round-inside", [&console](const Call& call) {
        // The level index never leaves the catalogue, whatever the player does.
        call.NeedArguments(0, 0);
        const GameController& game = Game(console);
        const int count = static_cast<int>(game._allLevels.size());
        // Rounds count from 0: with 10 levels, 0 to 9 pass. An empty catalogue fails for any
        // round.
        if (game._currentRound < 0 || game._currentRound >= count)
            engine::ScriptConsole::ExpectationFailed("a round from 0 to " + std::to_string(count - 1),
                                                     std::to_string(game._currentRound));
    });
    console.AddExpectation("round", "expect round N", [&console](const Call& call) {
        call.NeedArguments(1, 1);
        const int want = engine::ScriptConsole::Integer(call.args[0]);
        // The stored index is compared as it is, with no shift to the numbering from 1 that goto
        // takes.
        const int have = Game(console)._currentRound;
        if (have != want)
            engine::ScriptConsole::ExpectationFailed("round " + call.args[0], std::to_string(have));
    });
}
