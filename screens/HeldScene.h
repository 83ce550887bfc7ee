#pragma once
// The picture of a won level's scene, held a moment after the level's group is switched off: the
// player sees the lantern lit or the balloon away before the next level comes. On the win it copies
// every sprite and world text drawn under the group, as drawn, onto objects of its own that carry no
// behaviour, collider or logic, then fades them out and shrinks them a little as the answer area
// leaves, so that they are gone before the next level is staged.
#include <cstddef>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}  // namespace engine

class HeldScene : public engine::Behaviour {
  public:
    static constexpr float kShown = 0.1f;     // held as it was
    static constexpr float kFading = 0.22f;   // then fading: gone before the next level is staged (0.35 s)
    static constexpr float kEndScale = 0.9f;  // about the picture's centre, as the answer area shrinks

    // Copies what is drawn under `group` now and starts showing it; nothing for a group not shown.
    void Hold(const engine::GameObject& group);
    // Ends the picture at once (a level left in the middle of its win).
    void Release();
    // The copies showing (none once the picture has faded).
    std::size_t shown() const { return m_used; }

    void Update() override;

  private:
    // One drawn thing of the scene: a sprite or a world text, the other switched off.
    struct Copy {
        engine::GameObject* object = nullptr;
        engine::SpriteRenderer* sprite = nullptr;
        engine::WorldText* text = nullptr;
        float alpha = 1;  // the source's own, which the fade lowers
    };
    void Collect(const engine::GameObject& object);
    Copy& NextCopy(const engine::GameObject& source);
    void Fade(float progress);

    std::vector<Copy> m_copies;  // made as first needed, re-used by every hold after
    std::size_t m_used = 0;      // this hold's, in the order they were drawn
    float m_elapsed = 0;
};
