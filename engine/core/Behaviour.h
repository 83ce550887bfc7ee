#pragma once
// A component with timed sequences and delayed calls by operation name.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour : public Component {
  public:
    // Starts a timed sequence owned by this behaviour; its first step has run when this returns.
    // A sequence ends when its object is deactivated or destroyed. Started on an inactive object,
    // it does not run (logged as misuse).
    void StartCoroutine(Routine routine);
    // Started under a name: StopCoroutine(name) stops every sequence of this behaviour started
    // under that name, and no other.
    void StartCoroutine(std::string_view name, Routine routine);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    // Operations that may be called by name after a delay ("play", "countDown").
    void RegisterOperation(std::string name, std::function<void()> operation);
    bool HasOperation(std::string_view name) const;
    // Calls the operation once after `delay` seconds of game time. Several may be pending at once,
    // even under one name; each runs once. A call that falls due while the object is inactive is
    // skipped. A name never registered is a programming error.
    void Invoke(std::string_view name, float delay);
    // First after `delay`, then every `period` seconds until CancelInvoke.
    void InvokeRepeating(std::string_view name, float delay, float period);
    // Cancels every pending delayed call of this behaviour, repeating ones included.
    void CancelInvoke();
    bool IsInvoking() const;

    // Runs a registered operation now (the scene calls this when a delayed call falls due).
    void CallOperation(std::size_t index);
    // Runs the operation registered under `name` now; false when this behaviour has none of that
    // name (animation events ask every behaviour of their object).
    bool CallOperation(std::string_view name);

  private:
    friend class Scene;
    int OperationIndex(std::string_view name) const;

    struct Operation {
        std::string name;
        std::function<void()> run;
    };
    std::vector<Operation> m_operations;
};

}  // namespace engine
