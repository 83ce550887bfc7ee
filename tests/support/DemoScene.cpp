/*
 * Puts together a fixed scene from hard-coded positions, sizes and colours, taking its pictures
 * from the sprite library it is given. The menu part hangs under one canvas object: AddRect gives
 * each of its objects a RectTransform, then an Image, Text or Button goes on top. Buttons and
 * mascots come from small tables that a loop turns into objects, while the rest is written out one
 * by one. The mascots have no parent, so they are placed in world units through their plain
 * transforms, apart from the canvas layout.
 */
#include "tests/support/DemoScene.h"

#include <array>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Anchors and pivot are left at the component's defaults, so both arguments are read against
// those; under a parent, the position is relative to that parent.
RectTransform& AddRect(GameObject& object, Vec2 anchoredPosition, Vec2 size) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(anchoredPosition);
    return rect;
}

struct DemoButton {
    const char* name;
    const char* caption;
    Vec2 position;
    Color tint;
};

}  // namespace

void BuildDemoScene(Scene& scene, SpriteLibrary& sprites) {
    {
        GameObject& cameraObject = scene.CreateObject("MainCamera");
        cameraObject.SetTag("MainCamera");
        cameraObject.transform().localPosition = {0, 0, -10};
        auto& camera = cameraObject.AddComponent<Camera>();
        camera.background = Color::FromBytes(34, 40, 58);
    }
    scene.CreateObject("EventSystem").AddComponent<EventSystem>();

    GameObject& canvasObject = scene.CreateObject("DemoCanvas");
    // The canvas and the background below take the same reference size, so the picture fills the
    // canvas exactly; change both together.
    AddRect(canvasObject, {}, Display::kReference);
    canvasObject.AddComponent<Canvas>();

    {
        GameObject& background = scene.CreateObject("Background", &canvasObject);
        AddRect(background, {}, Display::kReference);
        auto& image = background.AddComponent<Image>();
        image.sprite = sprites.Get("sprites/bg_menu.svg");
        image.raycastTarget = false;
    }
    {
        GameObject& title = scene.CreateObject("Title", &canvasObject);
        AddRect(title, {0, 250}, {1000, 120});
        auto& text = title.AddComponent<Text>();
        text.text = "Snailbrain";
        text.fontSize = 88;
        text.bold = true;
        text.color = Color::FromBytes(45, 58, 110);
    }

    // The outer braces are the std::array, the inner ones the plain array inside it. With buttons
    // of 480 by 110, centres at x -250 and 250 leave a gap of 20 between columns (-10 to 10), and
    // rows at 70 and -60 leave 20 between rows (15 down to -5).
    const std::array<DemoButton, 4> buttons = {{
        {"FirstButton", "Play", {-250, 70}, Color::FromBytes(110, 190, 80)},
        {"SecondButton", "Settings", {250, 70}, Color::FromBytes(80, 150, 220)},
        {"ThirdButton", "Rate", {-250, -60}, Color::FromBytes(245, 185, 60)},
        {"FourthButton", "More games", {250, -60}, Color::FromBytes(235, 100, 100)},
    }};
    for (const DemoButton& spec : buttons) {
        GameObject& buttonObject = scene.CreateObject(spec.name, &canvasObject);
        AddRect(buttonObject, spec.position, {480, 110});
        auto& image = buttonObject.AddComponent<Image>();
        image.sprite = sprites.Get("sprites/button_wide.svg");
        image.color = spec.tint;
        // The button holds a pointer to the Image added just above, so the Image has to exist
        // first and must stay on the object as long as the button uses it.
        buttonObject.AddComponent<Button>().targetGraphic = &image;

        // All four captions share this name, so only the parent button tells them apart.
        GameObject& captionObject = scene.CreateObject("Caption", &buttonObject);
        // Relative to the button: 440 by 90 inside 480 by 110 leaves 20 at each side, and the lift
        // of 6 makes the margins 4 above and 16 below.
        AddRect(captionObject, {0, 6}, {440, 90});
        auto& caption = captionObject.AddComponent<Text>();
        caption.text = spec.caption;
        caption.fontSize = 40;
        caption.bold = true;
        caption.color = Color::White();
    }

    {
        GameObject& bar = scene.CreateObject("ProgressBar", &canvasObject);
        AddRect(bar, {0, -200}, {600, 30});

        GameObject& back = scene.CreateObject("BarBack", &bar);
        AddRect(back, {}, {600, 30});
        auto& backImage = back.AddComponent<Image>();
        backImage.sprite = sprites.Get("sprites/bar_back.svg");
        backImage.raycastTarget = false;

        GameObject& fill = scene.CreateObject("BarFill", &bar);
        AddRect(fill, {}, {600, 30});
        auto& fillImage = fill.AddComponent<Image>();
        fillImage.sprite = sprites.Get("sprites/bar_fill.svg");
        // The same 0.4 is written again in the snail's position below; changing one alone parts
        // the snail from the end of the fill.
        fillImage.SetFillAmount(0.4f);
        fillImage.raycastTarget = false;

        // The snail rides on the end of the filled part.
        GameObject& snail = scene.CreateObject("Snail", &bar);
        // The bar is 600 wide about its centre, so its left end is at -300 and the filled part
        // ends at -300 + 240 = -60.
        AddRect(snail, {-300 + 600 * 0.4f, 28}, {72, 52});
        auto& snailImage = snail.AddComponent<Image>();
        snailImage.sprite = sprites.Get("sprites/snail.svg");
        snailImage.preserveAspect = true;
        snailImage.raycastTarget = false;
    }

    // Two mascots in the world, in front of the canvas background: one upright, one mirrored and
    // leaning, to show turns and mirroring.
    struct Mascot {
        const char* name;
        Vec3 position;
        float degrees;
        bool flip;
    };
    for (const Mascot& spec : {Mascot{"LeftMascot", {-6.6f, -3.7f, 0}, 0, false},
                               Mascot{"RightMascot", {6.6f, -3.7f, 0}, 8, true}}) {
        GameObject& mascot = scene.CreateObject(spec.name);
        mascot.transform().localPosition = spec.position;
        // Only the z angle is set, which turns the sprite within the picture plane.
        mascot.transform().localEulerAngles.z = spec.degrees;
        mascot.transform().localScale = {0.6f, 0.6f, 1};
        auto& renderer = mascot.AddComponent<SpriteRenderer>();
        renderer.sprite = sprites.Get("sprites/mascot.svg");
        renderer.flipX = spec.flip;
        renderer.sortingOrder = 1;
    }
}

}  // namespace engine
