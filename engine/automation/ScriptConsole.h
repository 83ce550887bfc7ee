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
//   expect MouseTarget over Question "mouse"
//
// Commands and expectations are rows of two tables, each with its name, its usage and its handler;
// the game adds its own rows, and "help" lists them all.
//
// A failed expectation prints "FILE:LINE: expected ..., found ..." and ends the run with status 1;
// a script error (unknown command, bad selector, bad number) prints "FILE:LINE: ..." and ends it
// with status 2; a script that runs to its end exits 0.
#include <cstddef>
#include <functional>
#include <iosfwd>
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

    // The most a script may hold: a longer one (or an endless stream, /dev/zero) is refused with a script
    // error once that much has been read.
    static constexpr std::size_t kScriptLimit = 16u << 20;

    // Runs a whole script; `name` is used in messages ("-" for standard input).
    int Run(std::istream& script, const std::string& name, std::size_t limit = kScriptLimit);
    // Runs one line (tests use this); throws Failure.
    void RunLine(const std::string& line);

    // What a command or an expectation is handed: the name it was called by, the words after it, and,
    // for an expectation about an object ("expect SELECTOR fits"), the selector.
    struct Call {
        const std::string& name;
        const std::vector<std::string>& args;
        const std::string& selector;
        const std::string& usage;
        // A script error "usage: ..." unless there are `min` to `max` arguments.
        void NeedArguments(std::size_t min, std::size_t max) const;
        [[noreturn]] void UsageError() const;
    };
    using Handler = std::function<void(const Call& call)>;

    // One row of the command table or of the expectation table. `names` is one name, or several
    // separated by '|' that share the row ("press|moveto"); `usage` is what help and usage errors show.
    struct Entry {
        std::string names;
        std::string usage;
        Handler run;
        bool aboutObject = false;  // expectations: "expect SELECTOR NAME ...", not "expect NAME ..."
    };

    // The game adds its own rows ("goto", "expect round"); a row with the same names replaces the one there.
    void AddCommand(std::string names, std::string usage, Handler run);
    // "expect NAME ...": a fact of the running game (a preference, the last sound).
    void AddExpectation(std::string names, std::string usage, Handler check);
    // "expect SELECTOR NAME ...": a fact of one object.
    void AddObjectExpectation(std::string names, std::string usage, Handler check);
    const std::vector<Entry>& commands() const { return m_commands; }
    const std::vector<Entry>& expectations() const { return m_expectations; }
    // Every command and expectation with its usage, one a line, in the order they were added.
    std::string Help() const;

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
    void AddBuiltIns();
    void AddBuiltInExpectations();
    static void AddRow(std::vector<Entry>& table, Entry row);
    static const Entry* Find(const std::vector<Entry>& table, const std::string& name, bool aboutObject);
    void Frames(int count);
    Vec2 ScreenPointOf(GameObject& object) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;
    void Drag(Vec2 from, Vec2 to, float seconds);
    void Expect(const std::vector<std::string>& args);
    void ExpectOver(const Call& call);
    void ExpectFits(const Call& call);
    bool InputOn() const;
    void ExpectPreferencesLoad();

    Runtime& m_runtime;
    std::ostream& m_out;
    std::ostream& m_err;
    std::vector<Entry> m_commands;
    std::vector<Entry> m_expectations;
    bool m_quit = false;
    bool m_quitCommanded = false;  // by the script's own "quit", not by the game
    bool m_pointerDown = false;
    Vec2 m_pointer;
};

}  // namespace engine
