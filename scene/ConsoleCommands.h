#pragma once
// The automation console's commands that know the game: "goto N" and "expect round N".
namespace engine {
class ScriptConsole;
}

void AddGameCommands(engine::ScriptConsole& console);
