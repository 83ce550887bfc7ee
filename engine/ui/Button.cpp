#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
    // A listener may add or remove listeners, or even have this button destroyed: run a copy, and
    // touch no member once the first listener has run.
    const std::vector<std::function<void()>> listeners = m_listeners;
    for (const auto& listener : listeners) listener();
}

}  // namespace engine
