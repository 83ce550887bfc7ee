#include "scene/PieceTemplate.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextCover.h"
#include "staging/DragUi.h"
#include "staging/PrefabAnimation.h"

namespace {

void BuildPiece(engine::GameObject& piece) {
    using engine::AnimationClip;
    auto& rect = piece.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {150, 150};
    auto& image = piece.AddComponent<engine::Image>();
    image.preserveAspect = true;
    auto& button = piece.AddComponent<engine::Button>();
    button.interactable = false;
    button.targetGraphic = &image;
    // At rest a piece is unseen (it may still be a hidden tap target); it pops in on "Entry" and
    // shrinks away on "Exit", whose end hides it well within the 0.35 s before the next level.
    auto& animator = piece.AddComponent<engine::Animator>();
    animator
        .AddState("PrefabAnimationIdle",
                  AnimationClip("PieceHidden", 0).Alpha("", {{0, 0}}).Scale("", {{0, {1, 1}}}))
        .AddState("PrefabAnimationEntry", AnimationClip("PieceEntry", 0.25f)
                                              .Alpha("", {{0, 0}, {0.12f, 1}})
                                              .Scale("", {{0, {0.4f, 0.4f}, engine::Ease::InOut},
                                                          {0.18f, {1.08f, 1.08f}},
                                                          {0.25f, {1, 1}}}))
        .AddState("PrefabAnimationShown", AnimationClip("PieceShown", 0).Alpha("", {{0, 1}}))
        .AddState("PrefabAnimationExit",
                  AnimationClip("PieceExit", 0.25f)
                      .Alpha("", {{0, 1}, {0.25f, 0}})
                      .Scale("", {{0, {1, 1}, engine::Ease::InOut}, {0.25f, {0.4f, 0.4f}}})
                      .Event(0.25f, "OnAnimationEnds"))
        .AddTransitionFromAnyState("Entry", "PrefabAnimationEntry")
        .AddTransitionFromAnyState("Exit", "PrefabAnimationExit")
        .AddTransitionFromAnyState("Idle", "PrefabAnimationIdle")
        .AddTransitionOnEnd("PrefabAnimationEntry", "PrefabAnimationShown");
    piece.AddComponent<engine::Rigidbody2D>();
    piece.AddComponent<engine::BoxCollider2D>();
    // Its own canvas draws it in its parent's order, or above the level while it is dragged.
    piece.AddComponent<engine::Canvas>().fitsCamera = false;
    piece.AddComponent<DragUi>();
    piece.AddComponent<PrefabAnimation>();
    // Off until a row lays the piece over a word of a text.
    piece.AddComponent<engine::TextCover>().SetEnabled(false);
}

}  // namespace

const engine::Prefab& PieceTemplate() {
    static const engine::Prefab piece{"Piece", BuildPiece};
    return piece;
}
