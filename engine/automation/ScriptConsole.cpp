/*
 * Drives a running game from a text script. Each line is split into words, its first word is
 * looked up in a table of commands, and the handler found there sends input, steps the game,
 * prints something or checks its state. Checks live in a second table, reached through the expect
 * command. Game time moves only when a handler steps whole frames of fixed length, which is also
 * where a quit by the game is noticed. Any error is thrown as a Failure and caught by the loop in
 * Run, which reports the script line and returns the status, so the first failure ends the script.
 */
#include "engine/automation/ScriptConsole.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Four significant digits, not four decimals: 1234.56 prints as 1235 and 0.123456 as 0.1235.
// Values closer to zero than 0.00005 print as plain 0, so rounding noise does not show up as an
// exponent or as -0 in messages and dumps.
std::string FormatNumber(float value) {
    std::ostringstream out;
    out << std::setprecision(4) << (std::fabs(value) < 5e-5f ? 0.0f : value);
    return out.str();
}

std::string FormatColor(const Color& c) {
    return FormatNumber(c.r) + "," + FormatNumber(c.g) + "," + FormatNumber(c.b) + "," + FormatNumber(c.a);
}

// The object's own text wins over one found in its children, so a selector may name either a label
// or the widget that holds it. The result is null when neither has a text, and callers must check
// for that.
const Text* TextOf(const GameObject& object) {
    if (const Text* own = object.GetComponent<Text>()) return own;
    return object.GetComponentInChildren<Text>();
}

// A Graphic is tried before a SpriteRenderer, so an object with both reports the Graphic's colour.
// When it has neither, the result is false and color is left untouched.
bool ColorOf(const GameObject& object, Color& color) {
    if (const Graphic* graphic = object.GetComponent<Graphic>()) {
        color = graphic->color;
        return true;
    }
    if (const SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>()) {
        color = sprite->color;
        return true;
    }
    return false;
}

}  // namespace

// The built-in handlers capture this, so the console must stay at the same address for as long as
// its tables are used. The built-ins go in first, so a later registration under the same names
// replaces one of them.
ScriptConsole::ScriptConsole(Runtime& runtime, std::ostream& out, std::ostream& err)
    : m_runtime(runtime), m_out(out), m_err(err) {
    AddBuiltIns();
    AddBuiltInExpectations();
}

// Both bounds are inclusive. A wrong count throws, so a handler may index args freely up to min
// once this has returned.
void ScriptConsole::Call::NeedArguments(std::size_t min, std::size_t max) const {
    if (args.size() < min || args.size() > max) UsageError();
}

void ScriptConsole::Call::UsageError() const { ScriptError("usage: " + usage); }

// A row is replaced only when the whole names string and the kind are equal, and it keeps its
// place in the help. Adding "press" alone does not replace "press|moveto": it becomes a later row,
// and Find still stops at the earlier one.
void ScriptConsole::AddRow(std::vector<Entry>& table, Entry row) {
    for (Entry& existing : table) {
        if (existing.names == row.names && existing.aboutObject == row.aboutObject) {
            existing = std::move(row);
            return;
        }
    }
    table.push_back(std::move(row));
}

// Splits names at each bar, so "press|moveto" answers to either word, and the first row that
// matches wins. The two kinds are kept apart by aboutObject, so a word can mean one thing on its
// own and another after a selector. The pointer refers into the table and is good only until a row
// is added.
const ScriptConsole::Entry* ScriptConsole::Find(const std::vector<Entry>& table, const std::string& name,
                                                bool aboutObject) {
    for (const Entry& row : table) {
        if (row.aboutObject != aboutObject) continue;
        std::stringstream names(row.names);
        for (std::string one; std::getline(names, one, '|');)
            if (one == name) return &row;
    }
    return nullptr;
}

void ScriptConsole::AddCommand(std::string names, std::string usage, Handler run) {
    AddRow(m_commands, {std::move(names), std::move(usage), std::move(run), false});
}

void ScriptConsole::AddExpectation(std::string names, std::string usage, Handler check) {
    AddRow(m_expectations, {std::move(names), std::move(usage), std::move(check), false});
}

void ScriptConsole::AddObjectExpectation(std::string names, std::string usage, Handler check) {
    AddRow(m_expectations, {std::move(names), std::move(usage), std::move(check), true});
}

std::string ScriptConsole::Help() const {
    std::string help = "commands:\n";
    for (const Entry& row : m_commands) help += "  " + row.usage + "\n";
    help += "expectations:\n";
    for (const Entry& row : m_expectations) help += "  " + row.usage + "\n";
    return help;
}

// Throws and so does not return. Callers rely on that: they use a pointer straight after the null
// check that calls this, and Resolve ends with it in place of a return value.
void ScriptConsole::ScriptError(const std::string& message) { throw Failure{kScriptError, message}; }

// Carries a different status from ScriptError, so whoever starts the script can tell a game in the
// wrong state from a script that is itself mistaken.
void ScriptConsole::ExpectationFailed(const std::string& expected, const std::string& found) {
    throw Failure{kExpectationFailed, "expected " + expected + ", found " + found};
}

float ScriptConsole::Number(const std::string& text) {
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // The parse must end exactly at the end of the text, which refuses "12px". Empty text needs
    // its own test, because there the end pointer equals the start and would pass. The finite test
    // refuses "inf", "nan" and values too large for a float, such as 1e99.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value))
        ScriptError("bad number '" + text + "'");
    return value;
}

int ScriptConsole::Integer(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Where long is wider than int, the range test keeps the cast below from changing the value.
    // The lower bound is written as a subtraction because 2147483648 itself may not fit in a long.
    // "1.5" is refused, since parsing stops at the point.
    if (text.empty() || end != text.c_str() + text.size() || value < -2147483647L - 1 || value > 2147483647L)
        ScriptError("bad whole number '" + text + "'");
    return static_cast<int>(value);
}

// Splits a line at blanks, with double quotes to keep blanks inside a word. Quoted and plain
// pieces that touch join up: ab"c d" gives the single word abc d. A line that is empty or only a
// comment gives no words.
std::vector<std::string> ScriptConsole::Tokenize(const std::string& line) {
    std::vector<std::string> tokens;
    std::string current;
    // hasToken is kept apart from current being empty so that "" counts as a word of its own. That
    // is how a script can expect an empty text.
    bool inQuotes = false, hasToken = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (inQuotes) {
            // Only an escaped quote or an escaped backslash is shortened. Before any other
            // character the backslash stays in the word, and outside quotes it has no special
            // meaning.
            if (ch == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                current += line[++i];
            } else if (ch == '"') {
                inQuotes = false;
            } else {
                current += ch;
            }
            continue;
        }
        // Reached only outside quotes, so "#1" in quotes keeps its hash. An unquoted hash starts a
        // comment even in the middle of a word: a#b gives the word a.
        if (ch == '#') break;
        if (ch == '"') {
            inQuotes = true;
            hasToken = true;
        } else if (ch == ' ' || ch == '\t' || ch == '\r') {
            if (hasToken) tokens.push_back(current);
            current.clear();
            hasToken = false;
        } else {
            current += ch;
            hasToken = true;
        }
    }
    if (inQuotes) ScriptError("a double quote is not closed");
    if (hasToken) tokens.push_back(current);
    return tokens;
}

// Selectors are matched from the object upwards. Panel/Button[1] becomes the parts Panel and
// Button with index 1: it takes objects named Button whose parent is named Panel, wherever Panel
// sits in the scene, and keeps the second of them. A part of * accepts any name but still needs an
// object at that level.
std::vector<GameObject*> ScriptConsole::Match(const std::string& selector, bool includeInactive) const {
    std::string path = selector;
    std::optional<int> index;
    if (!path.empty() && path.back() == ']') {
        const auto open = path.rfind('[');
        if (open == std::string::npos) ScriptError("bad selector '" + selector + "'");
        index = Integer(path.substr(open + 1, path.size() - open - 2));
        path = path.substr(0, open);
    }
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '/');) {
        if (part.empty()) ScriptError("bad selector '" + selector + "'");
        parts.push_back(part);
    }
    if (parts.empty()) ScriptError("empty selector");
    std::vector<GameObject*> found;
    m_runtime.scene().ForEachObject([&](GameObject& object) {
        if (!includeInactive && !object.activeInHierarchy()) return;
        const GameObject* at = &object;
        // The last part is compared with the object itself and each earlier part with the next
        // parent up. at becomes null when the selector has more parts than the object has
        // ancestors, and that must be tested before its name is read.
        for (auto part = parts.rbegin(); part != parts.rend(); ++part, at = at->parent()) {
            if (!at || (*part != "*" && at->name() != *part)) return;
        }
        found.push_back(&object);
    });
    // The index counts the matches in scene order after inactive objects are filtered out, so the
    // same selector can pick a different object when includeInactive changes. An index out of
    // range gives no match and is not an error here.
    if (index) {
        if (*index < 0 || static_cast<std::size_t>(*index) >= found.size()) return {};
        return {found[static_cast<std::size_t>(*index)]};
    }
    return found;
}

// Commands that act on one object come through here. Exactly one match is required, so a script
// cannot quietly act on the first of several; no match or more than one is a script error.
GameObject& ScriptConsole::Resolve(const std::string& selector, bool includeInactive) const {
    const std::vector<GameObject*> all = Match(selector, includeInactive);
    if (all.size() == 1) return *all.front();
    if (all.empty()) {
        // Say what exists but is switched off, the commonest surprise.
        const std::vector<GameObject*> hidden = includeInactive ? all : Match(selector, true);
        std::string message = "no active object matches '" + selector + "'";
        if (!hidden.empty()) message += " (inactive: " + hidden.front()->Path() + ")";
        ScriptError(message);
    }
    // The numbers listed are positions in the result of Match, so [2] from the message can be
    // added to the same selector as it stands. At most ten objects are listed, though the count
    // gives them all.
    std::string message = "'" + selector + "' matches " + std::to_string(all.size()) + " objects; add [N]:";
    for (std::size_t i = 0; i < all.size() && i < 10; ++i)
        message += "\n  [" + std::to_string(i) + "] " + all[i]->Path();
    ScriptError(message);
}

// Builds the single line used by print and dump. Parts appear only when the object has the
// component for them, and a layout rectangle reports its anchored position in place of a world
// position.
std::string ScriptConsole::Describe(GameObject& object) {
    std::string line = object.Path() + " active=" + (object.activeInHierarchy() ? "true" : "false") +
                       " name=" + object.name();
    if (const Text* text = object.GetComponent<Text>()) line += " text=\"" + text->text + "\"";
    Color color;
    if (ColorOf(object, color)) line += " color=" + FormatColor(color);
    if (const Image* image = object.GetComponent<Image>()) line += " fill=" + FormatNumber(image->fillAmount);
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
        line += " anchored=" + FormatNumber(rect->anchoredPosition().x) + "," +
                FormatNumber(rect->anchoredPosition().y);
    } else {
        // A scene object: where it is in the world, in world units.
        const Vec3 at = object.transform().position();
        line += " at=" + FormatNumber(at.x) + "," + FormatNumber(at.y) + "," + FormatNumber(at.z);
    }
    if (const Collider2D* collider = object.GetComponent<Collider2D>();
        collider && !collider->bounds().empty) {
        const Bounds box = collider->bounds();
        line += " box=" + FormatNumber(box.min.x) + "," + FormatNumber(box.min.y) + ".." +
                FormatNumber(box.max.x) + "," + FormatNumber(box.max.y);
    }
    return line;
}

// Runs up to count steps and stops early once the game has quit; after that, further calls do
// nothing. Only m_quit is set here, not m_quitCommanded, which is how Run tells the game's own
// quit from the script's quit command.
void ScriptConsole::Frames(int count) {
    for (int i = 0; i < count && !m_quit; ++i) {
        m_runtime.Step(kFrame);
        if (m_runtime.application().quitRequested()) m_quit = true;
    }
}

Vec2 ScriptConsole::CanvasToScreen(Vec2 canvas) const {
    return m_runtime.display().ReferenceToScreen(canvas);
}

// Finds the screen point at which a tap should aim. A layout rectangle goes through its canvas.
// Anything else, including a rectangle without a canvas, goes through the main camera, aiming at
// the centre of its box collider, else the centre of its sprite, else its position. Colliders and
// sprites with empty bounds are passed over.
Vec2 ScriptConsole::ScreenPointOf(GameObject& object) const {
    Scene& scene = m_runtime.scene();
    if (object.GetComponent<RectTransform>()) {
        if (const Canvas* canvas = Canvas::Of(object))
            return canvas->WorldToScreen(object.transform().position());
    }
    Vec3 world = object.transform().position();
    if (const BoxCollider2D* collider = object.GetComponent<BoxCollider2D>();
        collider && !collider->bounds().empty)
        world = collider->bounds().Center();
    else if (const SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>();
             sprite && !sprite->bounds().empty)
        world = sprite->bounds().Center();
    const Camera* camera = Camera::Main(scene);
    if (!camera) ScriptError("the scene has no camera to aim at '" + object.name() + "'");
    const Vec3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// Takes one frame for the press, one for each step of the move and one for the release. With four
// steps from x 0 to x 100 the pointer visits 25, 50, 75 and 100, so it has reached the end before
// it is lifted.
void ScriptConsole::Drag(Vec2 from, Vec2 to, float seconds) {
    m_runtime.PointerDown(from);
    Frames(1);
    // At least one step is made, so a duration of zero still moves the pointer to the end in a
    // frame of its own before the release.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        m_runtime.PointerMove(from + (to - from) * t);
        Frames(1);
    }
    m_runtime.PointerUp(to);
    Frames(1);
}

void ScriptConsole::AddBuiltIns() {
    AddCommand("wait", "wait SECONDS", [this](const Call& call) {
        call.NeedArguments(1, 1);
        const float seconds = Number(call.args[0]);
        if (seconds < 0) ScriptError("cannot wait a negative time");
        // Rounds up so that the wait is not cut short: 30.5 frames become 31. The small
        // subtraction absorbs float error in the division, so 30.00001 stays 30 and does not cost
        // an extra frame.
        Frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-4)));
    });
    AddCommand("frames", "frames N", [this](const Call& call) {
        call.NeedArguments(1, 1);
        const int count = Integer(call.args[0]);
        if (count < 0) ScriptError("cannot run a negative number of frames");
        Frames(count);
    });
    AddCommand("draw", "draw N", [this](const Call& call) {
        call.NeedArguments(1, 1);
        const int count = Integer(call.args[0]);
        if (count < 0) ScriptError("cannot draw a negative number of frames");
        for (int i = 0; i < count; ++i) {
            Frames(1);
            m_runtime.DrawFrame();
        }
    });
    // Press and release each get a frame, so the game sees them in separate steps. The commands
    // below copy this lambda, because it is local to this method and they run long after it has
    // returned.
    const auto tapAt = [this](Vec2 at) {
        m_runtime.PointerDown(at);
        Frames(1);
        m_runtime.PointerUp(at);
        Frames(1);
    };
    AddCommand("tap", "tap SELECTOR", [this, tapAt](const Call& call) {
        call.NeedArguments(1, 1);
        tapAt(ScreenPointOf(Resolve(call.args[0])));
    });
    AddCommand("tapat", "tapat X Y", [this, tapAt](const Call& call) {
        call.NeedArguments(2, 2);
        tapAt(CanvasToScreen({Number(call.args[0]), Number(call.args[1])}));
    });
    AddCommand("drag", "drag SELECTOR to SELECTOR [SECONDS]", [this](const Call& call) {
        const std::vector<std::string>& args = call.args;
        if (args.size() < 3 || args.size() > 4 || args[1] != "to") call.UsageError();
        // Both ends are worked out before the pointer goes down, so a target that moves during the
        // drag is not followed.
        const Vec2 from = ScreenPointOf(Resolve(args[0]));
        const Vec2 to = ScreenPointOf(Resolve(args[2]));
        Drag(from, to, args.size() == 4 ? Number(args[3]) : 0.3f);
    });
    AddCommand("dragby", "dragby SELECTOR DX DY [SECONDS]", [this](const Call& call) {
        call.NeedArguments(3, 4);
        const std::vector<std::string>& args = call.args;
        GameObject& object = Resolve(args[0]);
        const Vec2 offset{Number(args[1]), Number(args[2])};
        const Vec2 from = ScreenPointOf(object);
        Vec2 to;
        // The offset is read in the object's own units. For a layout rectangle these are canvas
        // units, so at a scale of 2 an offset of 10 moves the pointer 20 pixels. Other objects
        // take world units, turned into pixels by adding the offset to the start point in the
        // world and projecting the sum back to the screen.
        if (object.GetComponent<RectTransform>()) {
            to = from + offset * m_runtime.display().Scale();  // canvas units
        } else {
            const Camera* camera = Camera::Main(m_runtime.scene());
            if (!camera) ScriptError("the scene has no camera");
            const Vec3 fromWorld = camera->ScreenToWorldPoint({from.x, from.y, 10});
            const Vec3 toScreen = camera->WorldToScreenPoint(fromWorld + Vec3{offset.x, offset.y, 0});
            to = {toScreen.x, toScreen.y};  // world units
        }
        Drag(from, to, args.size() == 4 ? Number(args[3]) : 0.3f);
    });
    AddCommand("press|moveto", "press|moveto SELECTOR", [this](const Call& call) {
        call.NeedArguments(1, 1);
        // The point is kept in m_pointer because release takes no selector and lifts the pointer
        // there. Taps, drags and swipes do not change it.
        m_pointer = ScreenPointOf(Resolve(call.args[0]));
        if (call.name == "press") {
            m_runtime.PointerDown(m_pointer);
            m_pointerDown = true;
        } else {
            m_runtime.PointerMove(m_pointer);
        }
        Frames(1);
    });
    AddCommand("release", "release", [this](const Call& call) {
        call.NeedArguments(0, 0);
        m_runtime.PointerUp(m_pointer);
        m_pointerDown = false;
        Frames(1);
    });
    AddCommand("key", "key back", [this](const Call& call) {
        if (call.args.size() != 1 || call.args[0] != "back") call.UsageError();
        m_runtime.BackKey();
        Frames(1);
    });
    AddCommand("pause|resume", "pause|resume", [this](const Call& call) {
        call.NeedArguments(0, 0);
        // One handler serves both words, and call.name holds the one the script used.
        m_runtime.Pause(call.name == "pause");
        Frames(1);
    });
    AddCommand("pref", "pref KEY VALUE", [this](const Call& call) {
        call.NeedArguments(2, 2);
        if (!m_runtime.preferences().SetInt(call.args[0], Integer(call.args[1])))
            ScriptError("the preference '" + call.args[0] + "' cannot be stored");
    });
    AddCommand("expect", "expect SELECTOR WHAT ... | expect pref|sound|volume|input ...",
               [this](const Call& call) { Expect(call.args); });
    AddCommand("print", "print SELECTOR", [this](const Call& call) {
        call.NeedArguments(1, 1);
        // Inactive objects are included here, unlike in tap or drag, so a hidden object can be
        // inspected. An index in the selector therefore counts the inactive matches too.
        m_out << Describe(Resolve(call.args[0], true)) << '\n';
    });
    AddCommand("where", "where SELECTOR", [this](const Call& call) {
        // Where a tap on the object lands, in window pixels from the top-left corner: what a driver
        // outside the game (a browser's touch events) aims at.
        call.NeedArguments(1, 1);
        const Vec2 at = ScreenPointOf(Resolve(call.args[0]));
        m_out << std::lround(at.x) << ' '
              << std::lround(static_cast<float>(m_runtime.display().height) - at.y) << '\n';
    });
    AddCommand("dump", "dump", [this](const Call& call) {
        call.NeedArguments(0, 0);
        m_runtime.scene().ForEachObject([&](GameObject& object) {
            if (object.activeInHierarchy()) m_out << Describe(object) << '\n';
        });
    });
    AddCommand("screenshot", "screenshot FILE", [this](const Call& call) {
        call.NeedArguments(1, 1);
        std::string error;
        if (!m_runtime.Screenshot(call.args[0], &error)) ScriptError("cannot write the screenshot: " + error);
    });
    AddCommand("swipe", "swipe X1 Y1 X2 Y2 [SECONDS]", [this](const Call& call) {
        call.NeedArguments(4, 5);
        const Vec2 from = CanvasToScreen({Number(call.args[0]), Number(call.args[1])});
        const Vec2 to = CanvasToScreen({Number(call.args[2]), Number(call.args[3])});
        Drag(from, to, call.args.size() == 5 ? Number(call.args[4]) : 0.15f);
    });
    AddCommand("settle", "settle SECONDS", [this](const Call& call) {
        // The input gate closes during banners and transitions; once the player stops, it must open
        // again within a bounded time, or the game is stuck.
        call.NeedArguments(1, 1);
        const float seconds = Number(call.args[0]);
        if (seconds < 0) ScriptError("cannot settle for a negative time");
        const int limit = static_cast<int>(std::ceil(seconds / kFrame - 1e-4));
        int waited = 0;
        // Input is tested before each frame, so a gate that is already open costs no time. The
        // test after the loop looks again, so input that opens on the very last frame still
        // passes. A game that quits while settling is not a failure here; Run deals with that.
        while (!InputOn() && waited < limit && !m_quit) {
            Frames(1);
            ++waited;
        }
        if (!InputOn() && !m_quit)
            ExpectationFailed("input on within " + call.args[0] + " s of quiet", "still off");
    });
    AddCommand("quit", "quit", [this](const Call&) {
        // Both flags are needed: m_quit ends the loop in Run, and m_quitCommanded tells it that
        // the lines left over were skipped on purpose.
        m_quit = true;
        m_quitCommanded = true;
    });
    AddCommand("help", "help", [this](const Call& call) {
        call.NeedArguments(0, 0);
        m_out << Help();
    });
}

void ScriptConsole::AddBuiltInExpectations() {
    AddExpectation("pref", "expect pref KEY VALUE", [this](const Call& call) {
        call.NeedArguments(2, 2);
        const int want = Integer(call.args[1]);
        const int have = m_runtime.preferences().GetInt(call.args[0], 0);
        if (have != want)
            ExpectationFailed("pref " + call.args[0] + " " + call.args[1], std::to_string(have));
    });
    AddExpectation("opened", "expect opened URL", [this](const Call& call) {
        call.NeedArguments(1, 1);
        const std::string& have = m_runtime.application().lastOpenedUrl();
        if (have != call.args[0])
            ExpectationFailed("opened \"" + call.args[0] + "\"",
                              have.empty() ? "nothing" : "\"" + have + "\"");
    });
    AddExpectation("sound", "expect sound NAME", [this](const Call& call) {
        call.NeedArguments(1, 1);
        const std::string& have = m_runtime.audio().lastStartedClip();
        if (have != call.args[0]) ExpectationFailed("sound " + call.args[0], have);
    });
    AddExpectation("volume", "expect volume V", [this](const Call& call) {
        call.NeedArguments(1, 1);
        const float have = m_runtime.audio().listenerVolume();
        // Compared within 0.01, since the volume is a float and the script's number is decimal
        // text.
        if (std::fabs(have - Number(call.args[0])) > 0.01f)
            ExpectationFailed("volume " + call.args[0], FormatNumber(have));
    });
    AddExpectation("input", "expect input on|off", [this](const Call& call) {
        if (call.args.size() != 1 || (call.args[0] != "on" && call.args[0] != "off")) call.UsageError();
        const bool on = InputOn();
        if (on != (call.args[0] == "on")) ExpectationFailed("input " + call.args[0], on ? "on" : "off");
    });
    AddExpectation("preferences", "expect preferences load", [this](const Call& call) {
        if (call.args.size() != 1 || call.args[0] != "load") call.UsageError();
        ExpectPreferencesLoad();
    });

    // Uses Match and not Resolve, so several objects may match and one active match is enough. A
    // selector that matches nothing even among inactive objects is a script error, while one that
    // finds only inactive objects is a failed expectation.
    AddObjectExpectation("active", "expect SELECTOR active", [this](const Call& call) {
        call.NeedArguments(0, 0);
        const std::vector<GameObject*> active = Match(call.selector, false);
        if (active.empty()) {
            const std::vector<GameObject*> any = Match(call.selector, true);
            if (any.empty()) ScriptError("nothing matches '" + call.selector + "'");
            ExpectationFailed(call.selector + " active", "inactive " + any.front()->Path());
        }
    });
    // Passes when no active object matches. That includes a selector that matches nothing at all,
    // so an object that has been removed from the scene counts as inactive.
    AddObjectExpectation("inactive", "expect SELECTOR inactive", [this](const Call& call) {
        call.NeedArguments(0, 0);
        const std::vector<GameObject*> active = Match(call.selector, false);
        if (!active.empty())
            ExpectationFailed(call.selector + " inactive", "active " + active.front()->Path());
    });
    AddObjectExpectation("text", "expect SELECTOR text \"TEXT\"", [this](const Call& call) {
        // The selector is resolved before the arguments are counted, here and in the object checks
        // below, so a wrong selector is reported ahead of a wrong number of values.
        GameObject& object = Resolve(call.selector);
        call.NeedArguments(1, 1);
        const Text* text = TextOf(object);
        if (!text) ScriptError("'" + call.selector + "' shows no text");
        if (text->text != call.args[0])
            ExpectationFailed(call.selector + " text \"" + call.args[0] + "\"", "\"" + text->text + "\"");
    });
    AddObjectExpectation("color", "expect SELECTOR color R G B [A]", [this](const Call& call) {
        GameObject& object = Resolve(call.selector);
        call.NeedArguments(3, 4);
        const std::vector<std::string>& values = call.args;
        Color have;
        if (!ColorOf(object, have)) ScriptError("'" + call.selector + "' has no colour");
        // Without a fourth value the wanted alpha is taken from the object itself, so it cannot
        // differ and only red, green and blue are compared.
        const Color want{Number(values[0]), Number(values[1]), Number(values[2]),
                         values.size() == 4 ? Number(values[3]) : have.a};
        if (std::fabs(have.r - want.r) > 0.01f || std::fabs(have.g - want.g) > 0.01f ||
            std::fabs(have.b - want.b) > 0.01f || std::fabs(have.a - want.a) > 0.01f)
            ExpectationFailed(call.selector + " color " + FormatColor(want), FormatColor(have));
    });
    AddObjectExpectation("anchored", "expect SELECTOR anchored X Y", [this](const Call& call) {
        GameObject& object = Resolve(call.selector);
        call.NeedArguments(2, 2);
        const RectTransform* rect = object.GetComponent<RectTransform>();
        if (!rect) ScriptError("'" + call.selector + "' has no layout rectangle");
        const Vec2 have = rect->anchoredPosition();
        const Vec2 want{Number(call.args[0]), Number(call.args[1])};
        // Half a canvas unit of tolerance on each axis: a position of 100.4 passes for 100, and
        // 100.6 does not.
        if (std::fabs(have.x - want.x) > 0.5f || std::fabs(have.y - want.y) > 0.5f)
            ExpectationFailed(
                call.selector + " anchored " + FormatNumber(want.x) + "," + FormatNumber(want.y),
                FormatNumber(have.x) + "," + FormatNumber(have.y));
    });
    AddObjectExpectation("at", "expect SELECTOR at X Y", [this](const Call& call) {
        GameObject& object = Resolve(call.selector);
        call.NeedArguments(2, 2);
        // World units, within 0.05: a piece back on its marker after a reset.
        const Vec3 have = object.transform().position();
        const Vec2 want{Number(call.args[0]), Number(call.args[1])};
        if (std::fabs(have.x - want.x) > 0.05f || std::fabs(have.y - want.y) > 0.05f)
            ExpectationFailed(call.selector + " at " + FormatNumber(want.x) + "," + FormatNumber(want.y),
                              FormatNumber(have.x) + "," + FormatNumber(have.y));
    });
    AddObjectExpectation("fill", "expect SELECTOR fill F", [this](const Call& call) {
        GameObject& object = Resolve(call.selector);
        call.NeedArguments(1, 1);
        const Image* image = object.GetComponent<Image>();
        if (!image) ScriptError("'" + call.selector + "' has no image");
        if (std::fabs(image->fillAmount - Number(call.args[0])) > 0.01f)
            ExpectationFailed(call.selector + " fill " + call.args[0], FormatNumber(image->fillAmount));
    });
    AddObjectExpectation("name", "expect SELECTOR name NAME", [this](const Call& call) {
        GameObject& object = Resolve(call.selector);
        call.NeedArguments(1, 1);
        if (object.name() != call.args[0])
            ExpectationFailed(call.selector + " name " + call.args[0], object.name());
    });
    AddObjectExpectation("over", "expect SELECTOR over WIDGET \"WORD\"",
                         [this](const Call& call) { ExpectOver(call); });
    AddObjectExpectation("fits", "expect SELECTOR fits", [this](const Call& call) { ExpectFits(call); });
}

// Runs one line by its first word and hands the rest to the handler. Blank and comment lines do
// nothing. Errors leave as a thrown Failure, so a caller other than Run must be ready to catch it.
void ScriptConsole::RunLine(const std::string& line) {
    const std::vector<std::string> tokens = Tokenize(line);
    if (tokens.empty()) return;
    const std::string& command = tokens.front();
    const std::vector<std::string> args(tokens.begin() + 1, tokens.end());
    const Entry* row = Find(m_commands, command, false);
    if (!row) ScriptError("unknown command '" + command + "'");
    const std::string noSelector;
    row->run(Call{command, args, noSelector, row->usage});
}

// Input counts as on when the first object with an EventSystem, in scene order, is active in the
// hierarchy. Inactive objects are visited too, which is what lets a switched-off dispatcher be
// told from a missing one; a missing one is a script error.
bool ScriptConsole::InputOn() const {
    bool on = false, found = false;
    m_runtime.scene().ForEachObject([&](GameObject& object) {
        if (!found && object.GetComponent<EventSystem>()) {
            found = true;
            on = object.activeInHierarchy();
        }
    });
    if (!found) ScriptError("the scene has no input-event dispatcher");
    return on;
}

void ScriptConsole::ExpectPreferencesLoad() {
    // Loads a copy, so that a broken file is moved aside there and the game's own file is untouched.
    namespace fs = std::filesystem;
    const fs::path file = m_runtime.preferences().file();
    std::error_code error;
    // The link itself is examined, not what it points to. A link to a file that is gone therefore
    // counts as present and fails at the copy below, instead of passing as never written.
    if (!fs::exists(fs::symlink_status(file, error))) return;  // never written: nothing to load
    const fs::path folder =
        fs::temp_directory_path() / (ApplicationName() + "-prefs-check-" + std::to_string(::getpid()));
    // The process id keeps runs at the same time apart, but ids are reused, so a folder left by an
    // earlier run is cleared first. A stray file in it would make a good preferences file look
    // broken below.
    fs::remove_all(folder, error);
    fs::create_directories(folder, error);
    const fs::path copy = folder / "preferences.txt";
    if (!fs::copy_file(file, copy, error))
        ExpectationFailed("preferences that load", "a file that cannot be copied: " + error.message());
    { Preferences loaded(copy); }
    // Whole: loaded as it is, nothing of it moved aside (as a file with a line it cannot read would be).
    bool whole = fs::exists(copy, error);
    // The copy must still be there and be the only entry in the folder. A second file means that
    // loading set something aside, so the folder must hold nothing else before the load.
    for (const auto& entry : fs::directory_iterator(folder, error)) whole = whole && entry.path() == copy;
    fs::remove_all(folder, error);
    if (!whole) ExpectationFailed("preferences that load", "a broken file (" + file.string() + ")");
}

// Splits an expectation by kind. In expect Panel/Title text "Hi" the first word names no check of
// its own, so it is the selector, text is looked up among the object checks, and Hi is left as the
// value.
void ScriptConsole::Expect(const std::vector<std::string>& args) {
    const std::string noSelector;
    if (args.empty()) Call{"expect", args, noSelector, Find(m_commands, "expect", false)->usage}.UsageError();
    const std::string& first = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // Checks without an object are tried first, so a bare selector equal to one of their names is
    // taken as the check. An object named sound can still be reached as sound[0].
    if (const Entry* row = Find(m_expectations, first, false)) {
        row->run(Call{first, rest, noSelector, row->usage});
        return;
    }
    if (rest.empty()) {
        std::string names;
        for (const Entry& row : m_expectations)
            if (row.aboutObject) names += (names.empty() ? "" : "|") + row.names;
        ScriptError("usage: expect SELECTOR " + names + " ...");
    }
    const std::string& what = rest[0];
    const std::vector<std::string> values(rest.begin() + 1, rest.end());
    const Entry* row = Find(m_expectations, what, true);
    if (!row) {
        Resolve(first);  // a selector that matches nothing is the likelier mistake: say that first
        ScriptError("unknown expectation '" + what + "'");
    }
    row->run(Call{what, values, first, row->usage});
}

// Passes when the centre of the word, as drawn in the widget's text, lies inside the target. The
// word's box is taken from the drawn layout, its centre is carried to the screen and then into the
// world, and the target's rectangle or collider is asked whether it holds that point. Covering
// only the edge of the word is not enough.
void ScriptConsole::ExpectOver(const Call& call) {
    GameObject& target = Resolve(call.selector);
    call.NeedArguments(2, 2);
    const std::string& widgetSelector = call.args[0];
    const std::string& word = call.args[1];
    const Text* text = TextOf(Resolve(widgetSelector));
    if (!text) ScriptError("'" + widgetSelector + "' shows no text");
    const std::string expected = call.selector + " over " + widgetSelector + " \"" + word + "\"";
    const std::optional<DrawnText> drawn = m_runtime.DrawnTextOf(*text);
    if (!drawn) ExpectationFailed(expected, "the text of " + widgetSelector + " is not drawn");
    const std::optional<render::PixelRect> box = drawn->layout.WordBox(word, m_runtime.textMeasurer());
    if (!box) ExpectationFailed(expected, "no \"" + word + "\" in the text \"" + text->text + "\"");

    // The word's centre where it is drawn (turned with its text), in screen pixels with y up.
    const Display& display = m_runtime.display();
    const Vec2 drawnCentre = text::DrawnPoint(drawn->item, {box->x + box->w / 2, box->y + box->h / 2});
    const Vec2 centre{drawnCentre.x, static_cast<float>(display.height) - drawnCentre.y};
    const CameraView view = Camera::ViewOf(m_runtime.scene());
    const Vec3 world = view.ScreenToWorldPoint({centre.x, centre.y, 0});
    bool inside = false;
    Bounds area;  // the target's box in the world, for the message
    if (const RectTransform* rect = target.GetComponent<RectTransform>()) {
        // The rectangle's own depth replaces that of the converted point, so only x and y come
        // from the word and its depth does not enter the test.
        inside = rect->ContainsWorldPoint({world.x, world.y, rect->transform().position().z});
        area = rect->WorldBounds();
    } else if (const BoxCollider2D* collider = target.GetComponent<BoxCollider2D>();
               collider && collider->takesPart()) {
        inside = collider->OverlapPoint(world.xy());
        area = collider->bounds();
    } else {
        ScriptError("'" + call.selector + "' has neither a layout rectangle nor a collider");
    }
    if (inside) return;
    // The message is given in canvas units, the ones tapat and swipe take, so its numbers can be
    // used in a script directly.
    const Vec2 at = display.ScreenToReference(centre);
    const Vec2 low = display.ScreenToReference(view.WorldToScreenPoint(area.min).xy());
    const Vec2 high = display.ScreenToReference(view.WorldToScreenPoint(area.max).xy());
    ExpectationFailed(expected, "\"" + word + "\" centred at " + FormatNumber(at.x) + "," +
                                    FormatNumber(at.y) + ", " + call.selector + " from " +
                                    FormatNumber(low.x) + "," + FormatNumber(low.y) + " to " +
                                    FormatNumber(high.x) + "," + FormatNumber(high.y) +
                                    " (canvas units from the canvas centre)");
}

// Compares the lines of the text, as last laid out for drawing, with the rectangle it is drawn in.
// Width and height are checked separately and both problems go into one message.
void ScriptConsole::ExpectFits(const Call& call) {
    GameObject& object = Resolve(call.selector);
    call.NeedArguments(0, 0);
    const Text* text = TextOf(object);
    if (!text) ScriptError("'" + call.selector + "' shows no text");
    const std::string expected = call.selector + " fits";
    const std::optional<DrawnText> drawn = m_runtime.DrawnTextOf(*text);
    if (!drawn) ExpectationFailed(expected, "its text is not drawn");

    // Line boxes are placed in whole pixels, so a text that fits may stand out by a rounding.
    constexpr float kSlackPixels = 2;
    const render::PixelRect& rect = drawn->item.rect;
    // A scale of zero or less is replaced by 1, because units divides by it. With a scale of 2, 25
    // pixels are reported as 12.5 canvas units.
    const float scale = m_runtime.display().Scale() > 0 ? m_runtime.display().Scale() : 1;
    const auto units = [scale](float pixels) { return FormatNumber(std::round(pixels / scale * 10) / 10); };
    const std::vector<text::TextLayout::Line>& lines = drawn->layout.lines;
    std::string found;
    const auto add = [&found](const std::string& problem) { found += (found.empty() ? "" : "; ") + problem; };

    std::size_t widest = 0;
    float widestExcess = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const render::PixelRect& box = lines[i].box;
        // The largest of three overshoots: too wide, out at the left, out at the right. A box at x
        // 5 with width 100 in a rectangle at x 10 with width 100 gives 0, 5 and -5, so it stands
        // out by 5 although its width fits.
        const float excess = std::max({box.w - rect.w, rect.x - box.x, box.x + box.w - (rect.x + rect.w)});
        // Only the worst line is kept, and the first of equals. Starting from zero means that
        // lines lying inside the rectangle are not recorded.
        if (excess > widestExcess) widest = i, widestExcess = excess;
    }
    if (widestExcess > kSlackPixels) {
        const text::TextLayout::Line& line = lines[widest];
        add("line " + std::to_string(widest + 1) + " \"" +
            drawn->layout.text.substr(line.begin, line.end - line.begin) + "\" is " + units(line.box.w) +
            " wide, " + units(widestExcess) + " more than the rectangle's " + units(rect.w));
    }
    const float top = lines.front().box.y, bottom = lines.back().box.y + lines.back().box.h;
    // The same three tests for height, over all lines together. Text from y 4 to 46 in a rectangle
    // from 0 to 40 gives 2, -4 and 6, so the excess is 6.
    const float tallExcess = std::max({bottom - top - rect.h, rect.y - top, bottom - (rect.y + rect.h)});
    if (tallExcess > kSlackPixels) {
        add(std::to_string(lines.size()) + (lines.size() == 1 ? " line is " : " lines are ") +
            units(bottom - top) + " tall, " + units(tallExcess) + " more than the rectangle's " +
            units(rect.h));
    }
    if (!found.empty()) ExpectationFailed(expected, found + " (canvas units)");
}

namespace {

// One line of the script into `line`, from what is left of `budget` bytes: false at the end of the script,
// and when the budget is spent before the line ends (then `over` is set).
bool ReadLine(std::istream& script, std::string& line, std::size_t& budget, bool& over) {
    line.clear();
    std::streambuf* const in = script.rdbuf();
    for (;;) {
        // A stream without a buffer is treated as an empty script.
        const int c = in ? in->sbumpc() : std::char_traits<char>::eof();
        if (c == std::char_traits<char>::eof()) {
            script.setstate(std::ios::eofbit);
            // A last line without a line break is still returned. The next call then finds the end
            // at once with an empty line and returns false.
            return !line.empty();
        }
        // Tested only once another byte has been read, so a script of exactly the allowed size
        // passes and the byte after it sets over. Line breaks count towards the budget as well. A
        // line cut off here is not returned, so half a command does not run.
        if (budget == 0) {
            over = true;
            return false;
        }
        --budget;
        if (c == '\n') return true;
        line.push_back(static_cast<char>(c));
    }
}

}  // namespace

// Runs the script to its end, to a quit or to the first failure, and returns the status. Messages
// start with the script's name and line number. Lines are read as they are needed, so commands
// before the size limit have already run when the limit is met.
int ScriptConsole::Run(std::istream& script, const std::string& name, std::size_t limit) {
    int lineNumber = 0;
    std::size_t budget = limit;
    bool over = false;
    const auto refuse = [&] {
        // The line that broke the limit was not returned by ReadLine and so was not counted, hence
        // the 1 added here.
        m_err << name << ':' << lineNumber + 1 << ": the script goes on past " << limit
              << " bytes, more than a script may hold; the rest is refused" << std::endl;
        return kScriptError;
    };
    // m_quit is tested before a line is read. No line is lost when the game quits, and the search
    // for unrun commands below starts at the very next one.
    for (std::string line; !m_quit && ReadLine(script, line, budget, over);) {
        ++lineNumber;
        try {
            RunLine(line);
        } catch (const Failure& failure) {
            m_err << name << ':' << lineNumber << ": " << failure.message << std::endl;
            return failure.status;
        }
    }
    if (over) return refuse();
    // The game quitting on its own ends the run; a script with commands left after that point
    // would otherwise pass without running them.
    if (m_quit && !m_quitCommanded) {
        const int quitLine = lineNumber;
        for (std::string line; ReadLine(script, line, budget, over);) {
            ++lineNumber;
            std::vector<std::string> tokens;
            try {
                tokens = Tokenize(line);
            } catch (const Failure&) {
                // A line that cannot be split, for example one with an open quote, still counts as
                // a line that did not run. Blank and comment lines do not, so a game that quits
                // after the last command passes.
                tokens = {line};
            }
            if (tokens.empty()) continue;
            m_err << name << ':' << quitLine << ": the game quit here; line " << lineNumber
                  << " and the rest of the script did not run" << std::endl;
            return kScriptError;
        }
        if (over) return refuse();
    }
    return kOk;
}

}  // namespace engine
