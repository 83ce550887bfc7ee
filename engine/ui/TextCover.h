#pragma once
// Keeps its object's layout rectangle over a part of a text as that text is drawn: a word, a few
// words, a letter, or the whole text. The part is found in the text's own layout (the fonts, sizes,
// line breaks and alignment the drawer uses, text::LayOut), so the rectangle follows a new font, font
// size, box, window or text on the frame it changes. A hidden tap target over a word of a question is
// one of these on a widget that catches hits.
//
// The rectangle is set in its parent's space, whatever that parent is: under the text itself or beside
// it. It is placed at once by Cover() and again on every frame update while enabled; a part the text
// does not show leaves the rectangle empty (0 x 0) at the text's centre, so that no tap finds it.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Text;

class TextCover : public Component {
  public:
    // Covers the `occurrence`-th place (from 0) where `part` begins a word of `text`; an empty part
    // covers the whole text as drawn. Enables the cover and places it now.
    void Cover(const Text& text, std::string part = {}, int occurrence = 0);
    // Stops following: the rectangle stays where it is.
    void Release();

    const Text* text() const { return m_text; }
    const std::string& part() const { return m_part; }
    int occurrence() const { return m_occurrence; }
    // Whether the last placement found the part in the text as drawn.
    bool found() const { return m_found; }

    // Places the rectangle over the part as the text is drawn now.
    void Place();
    void Update() override;

  private:
    const Text* m_text = nullptr;
    std::string m_part;
    int m_occurrence = 0;
    bool m_found = false;
    // The text's draw item and the part's box in it (window pixels) at the last layout: a layout is
    // measured again only when the item changes.
    std::optional<render::DrawItem> m_laidOut;
    std::optional<render::PixelRect> m_box;
    render::DrawItem m_drawn;  // this frame's, compared with m_laidOut
};

}  // namespace engine
