// The settings' language row: its label, and a button that names the language on and steps to the next.
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "scene/SceneKit.h"
#include "scene/Screens.h"
#include "screens/LanguageController.h"

using namespace scene_kit;

namespace main_scene {

// Places the label and the button 150 to either side of the given point: a row at {0, 40} has them
// at {-150, 40} and {150, 40}.
void BuildLanguageRow(Scene& scene, GameObject& panel, const Controllers& c, Vec2 at) {
    Label(scene, &panel, "LanguageLabel", {at.x - 150, at.y}, {300, 50},
          {.key = "settings.language", .size = 30, .typeface = kDisplay});
    GameObject& button = Rect(scene, &panel, "LanguageButton", {at.x + 150, at.y}, {260, 64});
    AddImage(button, {.sprite = Sprite(scene, "button_wide.svg"), .color = kSky, .catchesHits = true});
    // The caption starts with the current language's name, so the row reads right before any
    // click. The language controller keeps a pointer to it.
    c.language.m_languageName = &Caption(scene, button,
                                         {.text = std::string(InfoOf(c.language.language()).name),
                                          .size = 30,
                                          .color = kNavy,
                                          .bold = true,
                                          .typeface = kDisplay,
                                          .bestFit = true});
    // The click handler holds the controller by reference, so the controller must live as long as
    // the button can be clicked.
    AddButton(button, [&language = c.language] { language.OnLanguageButtonClick(); });
    PressAnimation(button, 0.94f);
}

}  // namespace main_scene
