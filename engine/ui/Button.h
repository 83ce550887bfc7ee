#pragma once
// A button clicks on a release over the button that was pressed, when it is interactable and input is
// on. Listeners are added one by one and removed all at once. While pressed, its target graphic is
// drawn a little darker.
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Graphic;

class Button : public Component {
  public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;  // the graphic that shows the pressed look; found on the object if null

    void AddListener(std::function<void()> listener) { m_listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { m_listeners.clear(); }
    std::size_t listenerCount() const { return m_listeners.size(); }

    // Runs every listener, in the order added. A listener may change the listeners: the ones present
    // when the click began all run.
    void Click();

    bool pressed() const { return m_pressed; }
    void SetPressed(bool pressed) { m_pressed = pressed; }
    // The colour multiplier of the pressed look.
    float Tint() const { return m_pressed && interactable ? 0.8f : 1.0f; }

    bool ReceivesPointerEvents() const override { return true; }
    void OnDisable() override { m_pressed = false; }

  private:
    std::vector<std::function<void()>> m_listeners;
    bool m_pressed = false;
};

// The user interface's input-event dispatcher: while its object is active, widgets take pointer
// events; while it is inactive, they neither click nor block.
class EventSystem : public Component {};

}  // namespace engine
