/*
 * Makes a fading copy of what a group of objects draws. Hold walks the group, fills child objects
 * with its visible sprites and texts and centres this object on the sprites; Update then drives
 * Fade from the elapsed time and calls Release at the end. The entries of m_copies below m_used
 * are showing, and the rest wait inactive for reuse.
 */
#include "screens/HeldScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr float kDegreesPerRadian = 180.0f / 3.14159265358979f;

// A world matrix as position, turn and scale; a mirror shows as a negative y scale.
void SetWorld(engine::Transform& transform, const engine::Affine2D& world, engine::Vec3 origin) {
    // The length of the x axis; the determinant divided by it is the signed y scale. With a=0,
    // b=2, c=-3, d=0 the result is scale 2, a turn of 90 degrees and 6 / 2 = 3 in y.
    const float scaleX = std::hypot(world.a, world.b);
    const float det = world.a * world.d - world.b * world.c;
    transform.localPosition = engine::Vec3{world.tx, world.ty, world.tz} - origin;
    transform.localEulerAngles = {0, 0, scaleX > 0 ? std::atan2(world.b, world.a) * kDegreesPerRadian : 0};
    transform.localScale = {scaleX, scaleX > 0 ? det / scaleX : 0, 1};
}

}  // namespace

void HeldScene::Hold(const engine::GameObject& group) {
    // Runs before the test below, so a hidden group still ends the previous picture. It also puts
    // this object back at the origin at full scale, so that NextCopy can write world placements as
    // local ones.
    Release();
    if (!group.activeInHierarchy()) return;
    Collect(group);
    if (m_used == 0) return;
    // The picture shrinks about its middle: the copies are placed about the centre of their sprites.
    engine::Bounds box;
    for (std::size_t i = 0; i < m_used; ++i) {
        // Skips text copies, whose sprite is switched off. A picture of texts alone therefore
        // shrinks about the origin.
        if (!m_copies[i].sprite->enabled()) continue;
        const engine::Bounds b = m_copies[i].sprite->bounds();
        if (!b.empty) box.Encapsulate(b.min), box.Encapsulate(b.max);
    }
    const engine::Vec3 pivot = box.empty ? engine::Vec3{} : engine::Vec3{box.Center().x, box.Center().y, 0};
    transform().localPosition = pivot;
    for (std::size_t i = 0; i < m_used; ++i) {
        engine::Vec3& at = m_copies[i].object->transform().localPosition;
        // Undoes the shift just given to the parent, so nothing moves on screen. With pivot x 3, a
        // copy at 5 becomes 2, and at scale 0.9 it shows at 3 + 1.8 = 4.8.
        at = at - pivot;
    }
    m_elapsed = 0;
    Fade(0);
}

void HeldScene::Release() {
    for (std::size_t i = 0; i < m_used; ++i) m_copies[i].object->SetActive(false);
    m_used = 0;
    transform().localPosition = {};
    transform().localScale = {1, 1, 1};
}

void HeldScene::Collect(const engine::GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (const auto& owned : object.components()) {
        if (!owned->enabled()) continue;
        if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(owned.get())) {
            if (!sprite->sprite || sprite->color.a <= 0) continue;
            // The reference points into m_copies, which the next NextCopy call may reallocate, so
            // it must not be kept past this branch.
            Copy& copy = NextCopy(object);
            copy.sprite->sprite = sprite->sprite;
            copy.sprite->color = sprite->color;
            copy.sprite->sortingOrder = sprite->sortingOrder;
            copy.sprite->flipX = sprite->flipX;
            copy.sprite->size = sprite->size;
            copy.alpha = sprite->color.a;
            copy.sprite->SetEnabled(true);
            copy.text->SetEnabled(false);
        } else if (const auto* text = dynamic_cast<const engine::WorldText*>(owned.get())) {
            if (text->text.empty() || text->color.a <= 0) continue;
            Copy& copy = NextCopy(object);
            copy.text->text = text->text;
            copy.text->fontSize = text->fontSize;
            copy.text->color = text->color;
            copy.text->bold = text->bold;
            copy.text->typeface = text->typeface;
            copy.text->sortingOrder = text->sortingOrder;
            copy.text->size = text->size;
            copy.text->hAlign = text->hAlign;
            copy.alpha = text->color.a;
            copy.text->SetEnabled(true);
            copy.sprite->SetEnabled(false);
        }
    }
    for (const auto& child : object.children()) Collect(*child);
}

HeldScene::Copy& HeldScene::NextCopy(const engine::GameObject& source) {
    if (m_used == m_copies.size()) {
        engine::GameObject& object =
            scene().CreateObject("HeldCopy" + std::to_string(m_copies.size()), &gameObject());
        m_copies.push_back({.object = &object,
                            .sprite = &object.AddComponent<engine::SpriteRenderer>(),
                            .text = &object.AddComponent<engine::WorldText>(),
                            .alpha = 1});
    }
    Copy& copy = m_copies[m_used++];
    SetWorld(copy.object->transform(), source.transform().WorldMatrix(), {});
    copy.object->SetActive(true);
    return copy;
}

void HeldScene::Update() {
    if (m_used == 0) {
        Component::Update();  // nothing held: a still screen may sleep
        return;
    }
    m_elapsed += scene().time().deltaTime;
    if (m_elapsed >= kShown + kFading) {
        Release();
        return;
    }
    // At 0.21 s progress is 0.11 / 0.22 = 0.5, giving scale 0.95 and half the alpha. During the
    // first 0.1 s the clamp holds it at 0.
    Fade(std::clamp((m_elapsed - kShown) / kFading, 0.0f, 1.0f));
}

void HeldScene::Fade(float progress) {
    const float scale = 1 + (kEndScale - 1) * progress;
    transform().localScale = {scale, scale, 1};
    for (std::size_t i = 0; i < m_used; ++i) {
        Copy& copy = m_copies[i];
        // Starts from the saved alpha, since lowering the current colour would compound the fade
        // every frame.
        const float alpha = copy.alpha * (1 - progress);
        if (copy.sprite->enabled()) copy.sprite->color.a = alpha;
        if (copy.text->enabled()) copy.text->color.a = alpha;
    }
}
