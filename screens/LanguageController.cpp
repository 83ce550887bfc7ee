/*
 * Loads the screen texts of the chosen language and keeps the registered widgets in step with it.
 * Choose, at start-up, and SwitchTo, later, both go through Apply, which replaces the table and
 * rewrites each widget registered by Show. SwitchTo then reloads the levels and runs the relays,
 * which can read the new table through texts().
 */
#include "screens/LanguageController.h"

#include <iostream>

#include "catalogue/XmlController.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "flow/GameController.h"
#include "flow/StoredPreferences.h"

namespace {

// The English table holds every key the game shows; another language's lacks none of them, or the
// English text stands in.
ScreenTexts ReadTexts(const engine::Resources& resources, Language language) {
    const LanguageInfo& english = InfoOf(Language::English);
    std::string why;
    const auto text = resources.LoadText(english.screenTexts, &why, 1u << 20);
    if (!text) throw CatalogueError("cannot read the screen texts: " + why);
    const auto where = [&resources](std::string_view name) {
        const auto file = resources.Locate(name);
        return file ? file->string() : std::string(name);
    };
    ScreenTexts base = ScreenTexts::Parse(*text, where(english.screenTexts));  // returned, it is moved
    if (language == Language::English) return base;

    const LanguageInfo& info = InfoOf(language);
    const auto translated = resources.LoadText(info.screenTexts, &why, 1u << 20);
    // An unreadable translation falls back to English with a warning, while an unreadable English
    // table throws above, as nothing could stand in for it.
    if (!translated) {
        std::cerr << "warning: " << why << ": the screens are shown in English\n";
        return base;
    }
    return ScreenTexts::Parse(*translated, where(info.screenTexts)).Over(base, where(info.screenTexts));
}

}  // namespace

void LanguageController::Choose() {
    const auto* application = scene().GetService<engine::Application>();
    const Language language = ChooseLanguage(
        application ? application->askedLanguage() : std::string(), stored::Read(scene(), "language", 0),
        application ? application->systemLanguages() : std::vector<std::string>());
    Apply(language);
}

void LanguageController::Apply(Language language) {
    const auto* resources = scene().GetService<engine::Resources>();
    if (!resources) return;
    // Read before _language changes: if ReadTexts throws, the old table, language and captions all
    // stay as they were.
    _texts = ReadTexts(*resources, language);
    _language = language;
    XmlController::UseLanguage(language);
    for (auto& [text, key] : _shown) text->text = _texts.Get(key);
    for (auto& [text, key] : _shownInScenes) text->text = _texts.Get(key);
    if (m_languageName) m_languageName->text = std::string(InfoOf(language).name);
}

void LanguageController::Show(engine::Text& text, std::string key) {
    text.text = _texts.Get(key);
    // The pointer is kept and written through at each later Apply, so the widget must outlive
    // those changes. A widget shown twice keeps both entries, and the later key wins.
    _shown.emplace_back(&text, std::move(key));
}

void LanguageController::Show(engine::WorldText& text, std::string key) {
    text.text = _texts.Get(key);
    _shownInScenes.emplace_back(&text, std::move(key));
}

void LanguageController::OnLanguageChanged(std::function<void()> relay) {
    _relays.push_back(std::move(relay));
}

void LanguageController::SwitchTo(Language language) {
    stored::Write(scene(), "language", InfoOf(language).stored);
    // The choice is stored before this test, so picking the language already on still saves it,
    // for instance one asked for on the command line.
    if (language == _language) return;
    Apply(language);
    if (m_gameController) m_gameController->ReloadLevels();
    for (const auto& relay : _relays) relay();
}

void LanguageController::OnLanguageButtonClick() { SwitchTo(NextLanguage(_language)); }
