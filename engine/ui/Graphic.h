#pragma once
// Widgets that draw: images and texts. A graphic that catches pointer hits (raycastTarget) takes a
// tap over its rectangle; with raycastTarget off, taps pass through to what lies below.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Graphic : public Component {
  public:
    Color color;
    bool raycastTarget = true;
};

class Image : public Graphic {
  public:
    const render::Sprite* sprite = nullptr;  // none: a plain rectangle in `color`
    float fillAmount = 1;                    // horizontal fill from the left, kept within 0..1
    bool preserveAspect = false;             // fit the sprite inside the rectangle, keeping its shape

    void SetFillAmount(float amount) { fillAmount = amount < 0 ? 0 : (amount > 1 ? 1 : amount); }
};

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }
    std::string text;
    float fontSize = 36;  // canvas units
    bool bold = false;
    render::Typeface typeface = render::Typeface::Body;
    render::HAlign hAlign = render::HAlign::Center;
    render::VAlign vAlign = render::VAlign::Middle;
    bool wrap = true;
    // Shrink to fit: drawn at the largest whole-pixel size not above fontSize at which every line lies
    // inside the rectangle (see text::BreakItem).
    bool bestFit = false;
    // Drawn at its root canvas's textScale times fontSize: the texts a player reads to play (the
    // question, the answers, the hint) grow with the player's text size.
    bool followsTextSize = false;
};

}  // namespace engine
