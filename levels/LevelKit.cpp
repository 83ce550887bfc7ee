/*
 * Turns the specs of a level's build function into scene objects, placed in the space of the group
 * or of a given parent, and returns references so the caller can wire them further. Bomb is put
 * together from Sprite and Text, while Say and SayPicture tie existing words and pictures to the
 * language. The sprite library and the language controller are looked up as scene services, and
 * the code copes when either is absent.
 */
#include "levels/LevelKit.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/protocol/Countdown.h"
#include "screens/LanguageController.h"

namespace level_kit {

engine::GameObject& Sprite(const GroupBuild& build, std::string name, const SpriteSpec& spec) {
    engine::GameObject& object =
        build.scene.CreateObject(std::move(name), spec.parent ? spec.parent : &build.group);
    object.transform().localPosition = spec.at;
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    // Without a library or a file name the picture stays unset, but size, order and collider are
    // still applied.
    if (auto* library = build.scene.GetService<engine::SpriteLibrary>(); library && spec.file)
        sprite.sprite = library->Get(std::string("sprites/levels/group/") + spec.file);
    sprite.size = spec.size;
    sprite.sortingOrder = spec.order;
    if (spec.touch) {
        auto& collider = object.AddComponent<engine::BoxCollider2D>();
        // A touchSize left at zero means the drawn size: a 0.4 x 0.4 piece with touchSize 1 x 1
        // takes presses over the larger box.
        collider.size = spec.touchSize == engine::Vec2{} ? spec.size : spec.touchSize;
    }
    return object;
}

engine::GameObject& SceneFrame(const GroupBuild& build) {
    engine::GameObject& object = build.scene.CreateObject("SceneFrame", &build.group);
    object.transform().localPosition = kSceneAt;
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    if (auto* library = build.scene.GetService<engine::SpriteLibrary>())
        sprite.sprite = library->Get("sprites/scene_frame.svg");
    sprite.size = kSceneSize;
    sprite.sortingOrder = kFrame;
    return object;
}

engine::WorldText& Text(const GroupBuild& build, std::string name, const TextSpec& spec) {
    engine::GameObject& object =
        build.scene.CreateObject(std::move(name), spec.parent ? spec.parent : &build.group);
    object.transform().localPosition = spec.at;
    auto& text = object.AddComponent<engine::WorldText>();
    text.text = spec.text;
    text.fontSize = spec.fontSize;
    text.bold = true;
    text.color = spec.color;
    text.size = spec.size;
    text.sortingOrder = spec.order;
    return text;
}

void Say(const GroupBuild& build, engine::WorldText& text, const char* key) {
    // With no language controller the key itself is shown and nothing follows later changes.
    if (auto* language = build.scene.GetService<LanguageController>())
        language->Show(text, key);
    else
        text.text = key;
}

void SayPicture(const GroupBuild& build, engine::GameObject& object,
                std::vector<std::pair<Language, const char*>> files) {
    auto* sprite = object.GetComponent<engine::SpriteRenderer>();
    auto* library = build.scene.GetService<engine::SpriteLibrary>();
    // The object must already have its SpriteRenderer, so call this after Sprite. The empty check
    // guarantees the front entry read below.
    if (!sprite || !library || files.empty()) return;
    auto* language = build.scene.GetService<LanguageController>();
    // The picture and the language controller live as long as the scene.
    auto show = [sprite, library, language, files = std::move(files)] {
        const Language now = language ? language->language() : Language::English;
        // An unlisted language keeps this first entry; if one is listed twice, the last wins.
        const char* file = files.front().second;
        for (const auto& [which, name] : files)
            if (which == now) file = name;
        sprite->sprite = library->Get(std::string("sprites/levels/group/") + file);
    };
    show();
    // The lambda owns its file list, so it can still run after this function returns.
    if (language) language->OnLanguageChanged(show);
}

levels::Bomb& Bomb(const GroupBuild& build, std::string name, const BombSpec& spec,
                   std::function<bool()> counts, std::function<void()> atZero) {
    engine::GameObject& shell = Sprite(build, std::move(name), spec.shell);
    auto& bomb = shell.AddComponent<levels::Bomb>();
    // The caller's parent and order are overridden in this copy, so the count moves with its shell
    // and draws at 4, over a shell at the default 2.
    TextSpec number = spec.number;
    number.parent = &shell;
    number.order = kLabel;
    // The callbacks are kept in the countdown, so whatever they capture must outlive its use.
    bomb.countdown = {.from = spec.from,
                      .text = &Text(build, spec.numberName, number),
                      .counts = std::move(counts),
                      .atZero = std::move(atZero)};
    return bomb;
}

engine::GameObject& Marker(const GroupBuild& build, std::string name, engine::Vec3 at) {
    engine::GameObject& object = build.scene.CreateObject(std::move(name), &build.group);
    object.transform().localPosition = at;
    return object;
}

}  // namespace level_kit
