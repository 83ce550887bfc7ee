#pragma once
// A canvas roots a tree of widgets. The root canvas of a scene sits in front of the main camera and is
// scaled so that its 1280 x 720 reference rectangle fills the camera's view: widgets and world
// objects share one picture and one world space. A nested canvas only starts its own sorting order
// (pop-ups above the level scenes, the game screen below them).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;
class Scene;

class Canvas : public Component {
  public:
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases: use this sortingOrder, not the parent's
    // A root canvas is fitted to the camera. Off for a canvas that only sorts its widgets and is a
    // root for a moment (a template copy before it is given its parent).
    bool fitsCamera = true;
    // A root canvas's texts that follow the player's text size (Text::followsTextSize) are drawn this
    // many times their font size.
    float textScale = 1;

    bool isRootCanvas() const;
    // The order its widgets are drawn in (own for root or overriding canvases, else the parent's).
    int EffectiveSortingOrder() const;

    // Screen pixels (y up) -> a point in `rect`'s own space (canvas units, origin at its centre).
    // Returns false when the scene has no camera.
    bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, Vec2& local) const;
    // Screen pixels (y up) -> world point on this canvas's plane.
    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec3 world) const;

    // Puts a root canvas in front of the camera with the right scale; the draw-list builder calls
    // it every frame, and tests may call it after changing the display.
    void FitToCamera();

    // The nearest canvas at or above the object (null outside any canvas).
    static Canvas* Of(const GameObject& object);

    // A root canvas takes its place as soon as it is enabled, so widget positions are right in the
    // scene's first frame, before anything is drawn.
    void OnEnable() override { FitToCamera(); }
};

}  // namespace engine
