#include "engine/render/SpriteLibrary.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

// std::from_chars for a float, also where the standard library has only its integer forms (the
// browser build's libc++): the same text is taken, without a leading space or '+'.
std::from_chars_result ReadFloat(const char* first, const char* last, float& value) {
#if defined(__EMSCRIPTEN__)
    const std::string copy(first, last);
    if (copy.empty() || copy[0] == '+' || std::isspace(static_cast<unsigned char>(copy[0])))
        return {first, std::errc::invalid_argument};
    char* stop = nullptr;
    errno = 0;
    const float parsed = std::strtof(copy.c_str(), &stop);
    const char* const next = first + (stop - copy.c_str());
    if (next == first) return {first, std::errc::invalid_argument};
    if (errno == ERANGE) return {next, std::errc::result_out_of_range};
    value = parsed;
    return {next, std::errc{}};
#else
    return std::from_chars(first, last, value);
#endif
}

// SVG lengths in absolute units, converted to pixels at the 96 per inch that rasterisers use.
// Relative lengths (%, em) say nothing about the picture's own size, so they yield nothing.
std::optional<float> ParseLength(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = ReadFloat(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || !(value > 0)) return std::nullopt;
    std::string_view unit(end, static_cast<std::size_t>(text.data() + text.size() - end));
    while (!unit.empty() && (unit.back() == ' ' || unit.back() == '\t')) unit.remove_suffix(1);
    struct Unit {
        std::string_view name;
        float pixels;
    };
    static constexpr Unit kUnits[] = {{"", 1},    {"px", 1},          {"pt", 96.0f / 72}, {"pc", 16},
                                      {"in", 96}, {"cm", 96 / 2.54f}, {"mm", 96 / 25.4f}};
    for (const Unit& u : kUnits)
        if (unit == u.name) return value * u.pixels;
    return std::nullopt;
}

// "min-x min-y width height", separated by spaces and/or commas.
std::optional<Vec2> ParseViewBoxSize(std::string_view text) {
    float numbers[4] = {};
    const char* cursor = text.data();
    const char* const end = text.data() + text.size();
    for (float& number : numbers) {
        while (cursor < end && (*cursor == ' ' || *cursor == ',' || *cursor == '\t' || *cursor == '\n'))
            ++cursor;
        const auto [next, error] = ReadFloat(cursor, end, number);
        if (error != std::errc{}) return std::nullopt;
        cursor = next;
    }
    if (!(numbers[2] > 0) || !(numbers[3] > 0)) return std::nullopt;
    return Vec2{numbers[2], numbers[3]};
}

// The root element's start tag of an XML document, made self-closing ("<svg width='10' ... />"), when the
// document opens with an <svg> element after its prolog; nothing otherwise.
std::optional<std::string> RootSvgTag(std::string_view text) {
    std::size_t at = 0;
    for (;;) {
        while (at < text.size() &&
               (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r'))
            ++at;
        if (text.substr(at, 4) == "<!--") {
            const std::size_t end = text.find("-->", at + 4);
            if (end == std::string_view::npos) return std::nullopt;
            at = end + 3;
        } else if (text.substr(at, 2) == "<?" ||
                   (text.substr(at, 2) == "<!" && text.substr(at, 3) != "<![")) {
            const std::size_t end = text.find('>', at);  // a declaration or a doctype without inner subset
            if (end == std::string_view::npos ||
                text.substr(at, end - at).find('[') != std::string_view::npos)
                return std::nullopt;
            at = end + 1;
        } else {
            break;
        }
    }
    if (text.substr(at, 4) != "<svg" || at + 4 >= text.size()) return std::nullopt;
    const char next = text[at + 4];
    if (next != ' ' && next != '\t' && next != '\n' && next != '\r' && next != '>' && next != '/')
        return std::nullopt;
    char quote = 0;
    for (std::size_t i = at + 4; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            std::string tag(text.substr(at, i - at));
            if (!tag.empty() && tag.back() == '/') tag.pop_back();
            return tag + "/>";
        }
    }
    return std::nullopt;
}

// The size the <svg> element of a parsed document declares, or why it declares none.
std::optional<Vec2> DeclaredSize(const pugi::xml_document& document, std::string& problem) {
    const pugi::xml_node svg = document.child("svg");
    if (!svg) {
        problem = "has no <svg> element";
        return std::nullopt;
    }
    const std::optional<float> width = ParseLength(svg.attribute("width").as_string());
    const std::optional<float> height = ParseLength(svg.attribute("height").as_string());
    const std::optional<Vec2> viewBox = ParseViewBoxSize(svg.attribute("viewBox").as_string());
    if (width && height) return Vec2{*width, *height};
    if (viewBox) {
        // One declared length and a viewBox: the other follows the viewBox's shape.
        if (width) return Vec2{*width, *width * viewBox->y / viewBox->x};
        if (height) return Vec2{*height * viewBox->x / viewBox->y, *height};
        return viewBox;
    }
    problem = "declares no size (width and height, or a viewBox)";
    return std::nullopt;
}

// A start tag further in than this is parsed with its document.
constexpr std::size_t kHeadBytes = 4096;

// The declared size of an SVG file, or an explanation of why it has none. Only the root's start tag says
// it, so only that is parsed when it can be found; a document that opens otherwise is parsed whole.
std::optional<Vec2> ReadNativeSize(const std::filesystem::path& file, std::string& problem) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed;
    std::optional<std::string> tag;
    if (std::ifstream in(file, std::ios::binary); in) {
        char head[kHeadBytes];
        in.read(head, sizeof head);
        tag = RootSvgTag(std::string_view(head, static_cast<std::size_t>(in.gcount())));
    }
    if (tag) parsed = document.load_buffer(tag->data(), tag->size());
    if (!tag || !parsed) parsed = document.load_file(file.c_str());
    if (!parsed) {
        std::error_code ec;
        problem = std::filesystem::exists(file, ec)
                      ? Concat("is not readable SVG (", parsed.description(), ")")
                      : "is missing";
        return std::nullopt;
    }
    return DeclaredSize(document, problem);
}

}  // namespace

std::optional<Vec2> SvgDeclaredSize(std::string_view svg, std::string& problem) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed;
    const std::optional<std::string> tag = RootSvgTag(svg.substr(0, kHeadBytes));
    if (tag) parsed = document.load_buffer(tag->data(), tag->size());
    if (!tag || !parsed) parsed = document.load_buffer(svg.data(), svg.size());
    if (!parsed) {
        problem = Concat("is not readable SVG (", parsed.description(), ")");
        return std::nullopt;
    }
    return DeclaredSize(document, problem);
}

Vec2 render::Sprite::nativeSize() const {
    if (!m_nativeSize) {
        std::string problem;
        m_nativeSize = ReadNativeSize(m_file, problem);
        if (!m_nativeSize) {
            // Reported here, once: the size is known from now on.
            LogError(Concat("sprite '", path, "' ", problem, " (looked for ", m_file, ")"));
            m_nativeSize = Vec2{};
        }
    }
    return *m_nativeSize;
}

SpriteLibrary::SpriteLibrary(std::filesystem::path assetsDir) : m_assetsDir(std::move(assetsDir)) {}

const render::Sprite* SpriteLibrary::Get(std::string_view path) {
    if (auto found = m_sprites.find(path); found != m_sprites.end()) return found->second.get();

    auto sprite = std::make_unique<render::Sprite>();
    sprite->path = std::string(path);
    sprite->m_file = (m_assetsDir / sprite->path).string();
    sprite->m_nativeSize.reset();  // read when first asked
    const render::Sprite* result = sprite.get();
    m_sprites.emplace(sprite->path, std::move(sprite));
    return result;
}

}  // namespace engine
