#pragma once
// The automation console: runs the real game headless from a script, one command per line, frame by
// frame at exactly 1/60 s of game time per frame with no real-time waiting. Level designers, bug
// reports, tests and CI use it.
//
//   # comment
//   wait 1.2
//   tap PlayButton
//   expect Question text "Which is heavier?"
//   expect AnswerContainer/SecondAnswer active
//
// A failed expectation prints "FILE:LINE: expected ..., found ..." and ends the run with status 1;
// a script error (unknown command, bad selector, bad number) prints "FILE:LINE: ..." and ends it
// with status 2; a script that runs to its end exits 0.
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Runtime;

class ScriptConsole {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    enum Status { kOk = 0, kExpectationFailed = 1, kScriptError = 2 };

    // Thrown by commands: a failed expectation or a script error, with the message to print.
    struct Failure {
        Status status;
        std::string message;
    };

    ScriptConsole(Runtime& runtime, std::ostream& out, std::ostream& err);

    // Runs a whole script; `name` is used in messages ("-" for standard input).
    int Run(std::istream& script, const std::string& name);
    // Runs one line (tests use this); throws Failure.
    void RunLine(const std::string& line);

    // The game adds its own commands ("goto") and expectations ("expect round").
    using Command = std::function<void(const std::vector<std::string>& arguments)>;
    void AddCommand(const std::string& name, Command command);
    void AddExpectation(const std::string& name, Command check);

    // Objects matching a selector: names separated by '/', matched against the end of an object's
    // path from the scene root; a trailing [N] picks the N-th match in hierarchy order.
    std::vector<GameObject*> Match(const std::string& selector, bool includeInactive) const;
    GameObject& Resolve(const std::string& selector, bool includeInactive = false) const;
    // One line describing an object: path, active flag, name and what applies of text, colour,
    // fill and anchored position.
    static std::string Describe(GameObject& object);

    static std::vector<std::string> Tokenize(const std::string& line);
    [[noreturn]] static void ScriptError(const std::string& message);
    [[noreturn]] static void ExpectationFailed(const std::string& expected, const std::string& found);
    static float Number(const std::string& text);
    static int Integer(const std::string& text);

    Runtime& runtime() { return m_runtime; }
    bool quitRequested() const { return m_quit; }

private:
    void Frames(int count);
    Vec2 ScreenPointOf(GameObject& object) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;
    void Drag(Vec2 from, Vec2 to, float seconds);
    void Expect(const std::vector<std::string>& args);

    Runtime& m_runtime;
    std::ostream& m_out;
    std::ostream& m_err;
    std::map<std::string, Command> m_commands;
    std::map<std::string, Command> m_expectations;
    bool m_quit = false;
    bool m_pointerDown = false;
    Vec2 m_pointer;
};

}  // namespace engine
