#include "engine/ui/TextCover.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// A byte that can end the word before a match: ASCII that is neither a letter nor a digit (bytes of
// other UTF-8 characters count as letters, so "ñ" and "é" belong to their words).
bool EndsAWord(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80 &&
           !((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z'));
}

// The marks of Latin-1 that open or close a phrase rather than belong to a word: ¡ ¿ « » (Spanish
// writes "¡Oh, no!" and "¿Cuánto?", whose words begin after the mark).
bool IsOpeningMark(std::string_view before) {
    if (before.size() < 2 || static_cast<unsigned char>(before[before.size() - 2]) != 0xC2) return false;
    const auto second = static_cast<unsigned char>(before.back());
    return second == 0xA1 || second == 0xBF || second == 0xAB || second == 0xBB;
}

// Where the `occurrence`-th match of `part` that begins a word starts in `text`.
std::optional<std::size_t> FindWordStart(std::string_view text, std::string_view part, int occurrence) {
    if (part.empty() || occurrence < 0) return std::nullopt;
    int seen = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        if (at > 0 && !EndsAWord(text[at - 1]) && !IsOpeningMark(text.substr(0, at))) continue;
        if (seen++ == occurrence) return at;
    }
    return std::nullopt;
}

}  // namespace

void TextCover::Cover(const Text& text, std::string part, int occurrence) {
    m_text = &text;
    m_part = std::move(part);
    m_occurrence = occurrence;
    m_laidOut.reset();
    SetEnabled(true);
    Place();
}

void TextCover::Release() {
    m_text = nullptr;
    m_laidOut.reset();
    SetEnabled(false);
}

void TextCover::Place() {
    auto* rect = gameObject().GetComponent<RectTransform>();
    const auto* textRect = m_text ? m_text->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!rect || !textRect) return;
    const CameraView view = Camera::ViewOf(scene());
    // Filled in place, reusing its text buffer: a frame in which nothing changed allocates nothing.
    render::DrawItem& item = m_drawn;
    FillTextItem(item, *m_text, *textRect, m_text->transform().WorldMatrix(), view, 1, 1,
                 TextScaleOf(*m_text));
    item.color = {};  // the colour moves no word
    if (!m_laidOut || !(*m_laidOut == item)) {
        m_box.reset();
        if (auto* measurer = scene().GetService<text::TextMeasurer>()) {
            const text::TextLayout layout = text::LayOut(item, *measurer);
            if (m_part.empty()) {
                if (!layout.lines.empty()) m_box = layout.Bounds();
            } else if (const auto at = FindWordStart(layout.text, m_part, m_occurrence)) {
                m_box = layout.RangeBox(*at, *at + m_part.size(), *measurer);
            }
        }
        m_laidOut = item;
    }
    m_found = m_box.has_value();

    // The box's corners where they are drawn (turned and mirrored with their text), into the parent's
    // space; a part that is not drawn is an empty rectangle at the text's centre.
    const render::PixelRect& drawnRect = m_laidOut->rect;
    const render::PixelRect box =
        m_box ? *m_box
              : render::PixelRect{drawnRect.x + drawnRect.w / 2, drawnRect.y + drawnRect.h / 2, 0, 0};
    const GameObject* parent = gameObject().parent();
    const Affine2D toParent = parent ? parent->transform().WorldMatrix().Inverse() : Affine2D{};
    const std::array<Vec2, 4> corners{Vec2{box.x, box.y}, Vec2{box.x + box.w, box.y},
                                      Vec2{box.x, box.y + box.h}, Vec2{box.x + box.w, box.y + box.h}};
    Vec2 low{0, 0}, high{0, 0};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 drawn = text::DrawnPoint(*m_laidOut, corners[i]);
        const Vec2 screen{drawn.x, static_cast<float>(view.display.height) - drawn.y};
        const Vec3 local = toParent.Apply(view.ScreenToWorldPoint({screen.x, screen.y, 0}));
        low = i == 0 ? local.xy() : Vec2{std::min(low.x, local.x), std::min(low.y, local.y)};
        high = i == 0 ? local.xy() : Vec2{std::max(high.x, local.x), std::max(high.y, local.y)};
    }
    rect->sizeDelta = high - low;
    rect->SetAnchoredPosition((low + high) * 0.5f);
}

void TextCover::Update() {
    if (m_text) Place();
    // It follows what others change, in the frames they change it: a still screen may sleep.
    Component::Update();
}

}  // namespace engine
