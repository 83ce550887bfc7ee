#pragma once
// The language the game speaks: chosen when the scene is built (the language asked for on the command
// line, else the one stored by the settings, else the system's or the browser's, else English), and
// changed by the settings' language row, which stores it and lays the screens out again in the new one.
//
// The screens' texts come from the language's table (assets/ScreenTexts.txt, ScreenTexts.es.txt): a
// widget built with a key shows the key's text, in whichever language is on; the levels come from the
// language's catalogue (XmlController).
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/Language.h"
#include "catalogue/ScreenTexts.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Text;
class WorldText;
}  // namespace engine
class GameController;

class LanguageController : public engine::Behaviour {
  public:
    GameController* m_gameController = nullptr;
    engine::Text* m_languageName = nullptr;  // the settings row's caption: the language now on

    // Chooses the language and reads its screen texts; the scene's builder calls it first, before any
    // widget or catalogue is read. A missing or broken English table is a CatalogueError.
    void Choose();

    Language language() const { return _language; }
    const ScreenTexts& texts() const { return _texts; }

    // The widget shows the key's text now and in every language chosen later.
    void Show(engine::Text& text, std::string key);
    // The same for a word drawn in a level's scene (level 36's "HELLO").
    void Show(engine::WorldText& text, std::string key);
    // Called after a change of language, once the texts shown by key are in it: for the texts made of
    // a key's text and numbers (the level select's "Levels 1 to 40").
    void OnLanguageChanged(std::function<void()> relay);

    // Speaks `language` from now on and stores it: the screen texts, the catalogue, the level on screen.
    void SwitchTo(Language language);
    // The settings row: the next language.
    void OnLanguageButtonClick();

  private:
    void Apply(Language language);

    Language _language = Language::English;
    ScreenTexts _texts;
    std::vector<std::pair<engine::Text*, std::string>> _shown;
    std::vector<std::pair<engine::WorldText*, std::string>> _shownInScenes;
    std::vector<std::function<void()>> _relays;
};
