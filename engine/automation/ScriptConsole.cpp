#include "engine/automation/ScriptConsole.h"

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::string FormatNumber(float value) {
    std::ostringstream out;
    out << std::setprecision(4) << (std::fabs(value) < 5e-5f ? 0.0f : value);
    return out.str();
}

std::string FormatColor(const Color& c) {
    return FormatNumber(c.r) + "," + FormatNumber(c.g) + "," + FormatNumber(c.b) + "," + FormatNumber(c.a);
}

const Text* TextOf(const GameObject& object) {
    if (const Text* own = object.GetComponent<Text>()) return own;
    return object.GetComponentInChildren<Text>();
}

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

void NeedArguments(const std::vector<std::string>& args, std::size_t min, std::size_t max, const char* usage) {
    if (args.size() < min || args.size() > max) ScriptConsole::ScriptError(std::string("usage: ") + usage);
}

}  // namespace

ScriptConsole::ScriptConsole(Runtime& runtime, std::ostream& out, std::ostream& err)
    : m_runtime(runtime), m_out(out), m_err(err) {}

void ScriptConsole::AddCommand(const std::string& name, Command command) { m_commands[name] = std::move(command); }

void ScriptConsole::AddExpectation(const std::string& name, Command check) { m_expectations[name] = std::move(check); }

void ScriptConsole::ScriptError(const std::string& message) { throw Failure{kScriptError, message}; }

void ScriptConsole::ExpectationFailed(const std::string& expected, const std::string& found) {
    throw Failure{kExpectationFailed, "expected " + expected + ", found " + found};
}

float ScriptConsole::Number(const std::string& text) {
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value))
        ScriptError("bad number '" + text + "'");
    return value;
}

int ScriptConsole::Integer(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || end != text.c_str() + text.size() || value < -2147483647L - 1 || value > 2147483647L)
        ScriptError("bad whole number '" + text + "'");
    return static_cast<int>(value);
}

std::vector<std::string> ScriptConsole::Tokenize(const std::string& line) {
    std::vector<std::string> tokens;
    std::string current;
    bool inQuotes = false, hasToken = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (inQuotes) {
            if (ch == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                current += line[++i];
            } else if (ch == '"') {
                inQuotes = false;
            } else {
                current += ch;
            }
            continue;
        }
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
        for (auto part = parts.rbegin(); part != parts.rend(); ++part, at = at->parent()) {
            if (!at || (*part != "*" && at->name() != *part)) return;
        }
        found.push_back(&object);
    });
    if (index) {
        if (*index < 0 || static_cast<std::size_t>(*index) >= found.size()) return {};
        return {found[static_cast<std::size_t>(*index)]};
    }
    return found;
}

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
    std::string message = "'" + selector + "' matches " + std::to_string(all.size()) + " objects; add [N]:";
    for (std::size_t i = 0; i < all.size() && i < 10; ++i) message += "\n  [" + std::to_string(i) + "] " + all[i]->Path();
    ScriptError(message);
}

std::string ScriptConsole::Describe(GameObject& object) {
    std::string line = object.Path() + " active=" + (object.activeInHierarchy() ? "true" : "false") +
                       " name=" + object.name();
    if (const Text* text = object.GetComponent<Text>()) line += " text=\"" + text->text + "\"";
    Color color;
    if (ColorOf(object, color)) line += " color=" + FormatColor(color);
    if (const Image* image = object.GetComponent<Image>()) line += " fill=" + FormatNumber(image->fillAmount);
    if (const RectTransform* rect = object.GetComponent<RectTransform>())
        line += " anchored=" + FormatNumber(rect->anchoredPosition().x) + "," + FormatNumber(rect->anchoredPosition().y);
    return line;
}

void ScriptConsole::Frames(int count) {
    for (int i = 0; i < count && !m_quit; ++i) {
        m_runtime.Step(kFrame);
        if (m_runtime.application().quitRequested()) m_quit = true;
    }
}

Vec2 ScriptConsole::CanvasToScreen(Vec2 canvas) const { return m_runtime.display().ReferenceToScreen(canvas); }

Vec2 ScriptConsole::ScreenPointOf(GameObject& object) const {
    Scene& scene = m_runtime.scene();
    if (object.GetComponent<RectTransform>()) {
        if (const Canvas* canvas = Canvas::Of(object)) return canvas->WorldToScreen(object.transform().position());
    }
    Vec3 world = object.transform().position();
    if (const BoxCollider2D* collider = object.GetComponent<BoxCollider2D>(); collider && !collider->bounds().empty)
        world = collider->bounds().Center();
    else if (const SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>(); sprite && !sprite->bounds().empty)
        world = sprite->bounds().Center();
    const Camera* camera = Camera::Main(scene);
    if (!camera) ScriptError("the scene has no camera to aim at '" + object.name() + "'");
    const Vec3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

void ScriptConsole::Drag(Vec2 from, Vec2 to, float seconds) {
    m_runtime.PointerDown(from);
    Frames(1);
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        m_runtime.PointerMove(from + (to - from) * t);
        Frames(1);
    }
    m_runtime.PointerUp(to);
    Frames(1);
}

void ScriptConsole::RunLine(const std::string& line) {
    const std::vector<std::string> tokens = Tokenize(line);
    if (tokens.empty()) return;
    const std::string& command = tokens.front();
    const std::vector<std::string> args(tokens.begin() + 1, tokens.end());

    if (command == "wait") {
        NeedArguments(args, 1, 1, "wait SECONDS");
        const float seconds = Number(args[0]);
        if (seconds < 0) ScriptError("cannot wait a negative time");
        Frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-4)));
    } else if (command == "frames") {
        NeedArguments(args, 1, 1, "frames N");
        const int count = Integer(args[0]);
        if (count < 0) ScriptError("cannot run a negative number of frames");
        Frames(count);
    } else if (command == "tap" || command == "tapat") {
        Vec2 at;
        if (command == "tap") {
            NeedArguments(args, 1, 1, "tap SELECTOR");
            at = ScreenPointOf(Resolve(args[0]));
        } else {
            NeedArguments(args, 2, 2, "tapat X Y");
            at = CanvasToScreen({Number(args[0]), Number(args[1])});
        }
        m_runtime.PointerDown(at);
        Frames(1);
        m_runtime.PointerUp(at);
        Frames(1);
    } else if (command == "drag") {
        if (args.size() < 3 || args.size() > 4 || args[1] != "to") ScriptError("usage: drag SELECTOR to SELECTOR [SECONDS]");
        const Vec2 from = ScreenPointOf(Resolve(args[0]));
        const Vec2 to = ScreenPointOf(Resolve(args[2]));
        Drag(from, to, args.size() == 4 ? Number(args[3]) : 0.3f);
    } else if (command == "dragby") {
        NeedArguments(args, 3, 4, "dragby SELECTOR DX DY [SECONDS]");
        GameObject& object = Resolve(args[0]);
        const Vec2 offset{Number(args[1]), Number(args[2])};
        const Vec2 from = ScreenPointOf(object);
        Vec2 to;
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
    } else if (command == "press" || command == "moveto") {
        NeedArguments(args, 1, 1, "press|moveto SELECTOR");
        m_pointer = ScreenPointOf(Resolve(args[0]));
        if (command == "press") {
            m_runtime.PointerDown(m_pointer);
            m_pointerDown = true;
        } else {
            m_runtime.PointerMove(m_pointer);
        }
        Frames(1);
    } else if (command == "release") {
        NeedArguments(args, 0, 0, "release");
        m_runtime.PointerUp(m_pointer);
        m_pointerDown = false;
        Frames(1);
    } else if (command == "key") {
        if (args.size() != 1 || args[0] != "back") ScriptError("usage: key back");
        m_runtime.BackKey();
        Frames(1);
    } else if (command == "pause" || command == "resume") {
        NeedArguments(args, 0, 0, "pause|resume");
        m_runtime.Pause(command == "pause");
        Frames(1);
    } else if (command == "pref") {
        NeedArguments(args, 2, 2, "pref KEY VALUE");
        if (!m_runtime.preferences().SetInt(args[0], Integer(args[1])))
            ScriptError("the preference '" + args[0] + "' cannot be stored");
    } else if (command == "expect") {
        Expect(args);
    } else if (command == "print") {
        NeedArguments(args, 1, 1, "print SELECTOR");
        m_out << Describe(Resolve(args[0], true)) << '\n';
    } else if (command == "dump") {
        NeedArguments(args, 0, 0, "dump");
        m_runtime.scene().ForEachObject([&](GameObject& object) {
            if (object.activeInHierarchy()) m_out << Describe(object) << '\n';
        });
    } else if (command == "screenshot") {
        NeedArguments(args, 1, 1, "screenshot FILE");
        std::string error;
        if (!m_runtime.Screenshot(args[0], &error)) ScriptError("cannot write the screenshot: " + error);
    } else if (command == "quit") {
        m_quit = true;
    } else if (auto custom = m_commands.find(command); custom != m_commands.end()) {
        custom->second(args);
    } else {
        ScriptError("unknown command '" + command + "'");
    }
}

void ScriptConsole::Expect(const std::vector<std::string>& args) {
    if (args.empty()) ScriptError("usage: expect SELECTOR WHAT ... | expect pref|sound|volume|input ...");
    const std::string& first = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (first == "pref") {
        NeedArguments(rest, 2, 2, "expect pref KEY VALUE");
        const int want = Integer(rest[1]);
        const int have = m_runtime.preferences().GetInt(rest[0], 0);
        if (have != want) ExpectationFailed("pref " + rest[0] + " " + rest[1], std::to_string(have));
        return;
    }
    if (first == "sound") {
        NeedArguments(rest, 1, 1, "expect sound NAME");
        const std::string& have = m_runtime.audio().lastStartedClip();
        if (have != rest[0]) ExpectationFailed("sound " + rest[0], have);
        return;
    }
    if (first == "volume") {
        NeedArguments(rest, 1, 1, "expect volume V");
        const float have = m_runtime.audio().listenerVolume();
        if (std::fabs(have - Number(rest[0])) > 0.01f) ExpectationFailed("volume " + rest[0], FormatNumber(have));
        return;
    }
    if (first == "input") {
        if (rest.size() != 1 || (rest[0] != "on" && rest[0] != "off")) ScriptError("usage: expect input on|off");
        bool on = false, found = false;
        m_runtime.scene().ForEachObject([&](GameObject& object) {
            if (!found && object.GetComponent<EventSystem>()) {
                found = true;
                on = object.activeInHierarchy();
            }
        });
        if (!found) ScriptError("the scene has no input-event dispatcher");
        if (on != (rest[0] == "on")) ExpectationFailed("input " + rest[0], on ? "on" : "off");
        return;
    }
    if (auto custom = m_expectations.find(first); custom != m_expectations.end()) {
        custom->second(rest);
        return;
    }
    if (rest.empty()) ScriptError("usage: expect SELECTOR active|inactive|text|color|anchored|fill|name ...");
    const std::string& what = rest[0];
    const std::vector<std::string> values(rest.begin() + 1, rest.end());
    if (what == "inactive") {
        NeedArguments(values, 0, 0, "expect SELECTOR inactive");
        const std::vector<GameObject*> active = Match(first, false);
        if (!active.empty()) ExpectationFailed(first + " inactive", "active " + active.front()->Path());
        return;
    }
    if (what == "active") {
        NeedArguments(values, 0, 0, "expect SELECTOR active");
        const std::vector<GameObject*> active = Match(first, false);
        if (active.empty()) {
            const std::vector<GameObject*> any = Match(first, true);
            if (any.empty()) ScriptError("nothing matches '" + first + "'");
            ExpectationFailed(first + " active", "inactive " + any.front()->Path());
        }
        return;
    }
    GameObject& object = Resolve(first);
    if (what == "text") {
        NeedArguments(values, 1, 1, "expect SELECTOR text \"TEXT\"");
        const Text* text = TextOf(object);
        if (!text) ScriptError("'" + first + "' shows no text");
        if (text->text != values[0]) ExpectationFailed(first + " text \"" + values[0] + "\"", "\"" + text->text + "\"");
    } else if (what == "color") {
        NeedArguments(values, 3, 4, "expect SELECTOR color R G B [A]");
        Color have;
        if (!ColorOf(object, have)) ScriptError("'" + first + "' has no colour");
        const Color want{Number(values[0]), Number(values[1]), Number(values[2]), values.size() == 4 ? Number(values[3]) : have.a};
        if (std::fabs(have.r - want.r) > 0.01f || std::fabs(have.g - want.g) > 0.01f ||
            std::fabs(have.b - want.b) > 0.01f || std::fabs(have.a - want.a) > 0.01f)
            ExpectationFailed(first + " color " + FormatColor(want), FormatColor(have));
    } else if (what == "anchored") {
        NeedArguments(values, 2, 2, "expect SELECTOR anchored X Y");
        const RectTransform* rect = object.GetComponent<RectTransform>();
        if (!rect) ScriptError("'" + first + "' has no layout rectangle");
        const Vec2 have = rect->anchoredPosition();
        const Vec2 want{Number(values[0]), Number(values[1])};
        if (std::fabs(have.x - want.x) > 0.5f || std::fabs(have.y - want.y) > 0.5f)
            ExpectationFailed(first + " anchored " + FormatNumber(want.x) + "," + FormatNumber(want.y),
                              FormatNumber(have.x) + "," + FormatNumber(have.y));
    } else if (what == "fill") {
        NeedArguments(values, 1, 1, "expect SELECTOR fill F");
        const Image* image = object.GetComponent<Image>();
        if (!image) ScriptError("'" + first + "' has no image");
        if (std::fabs(image->fillAmount - Number(values[0])) > 0.01f)
            ExpectationFailed(first + " fill " + values[0], FormatNumber(image->fillAmount));
    } else if (what == "name") {
        NeedArguments(values, 1, 1, "expect SELECTOR name NAME");
        if (object.name() != values[0]) ExpectationFailed(first + " name " + values[0], object.name());
    } else {
        ScriptError("unknown expectation '" + what + "'");
    }
}

int ScriptConsole::Run(std::istream& script, const std::string& name) {
    int lineNumber = 0;
    for (std::string line; !m_quit && std::getline(script, line);) {
        ++lineNumber;
        try {
            RunLine(line);
        } catch (const Failure& failure) {
            m_err << name << ':' << lineNumber << ": " << failure.message << std::endl;
            return failure.status;
        }
    }
    return kOk;
}

}  // namespace engine
