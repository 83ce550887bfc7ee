/*
 * Forwards sequences and delayed calls to the scene, passing this behaviour as their owner, and
 * keeps the list of named operations itself. A delayed call looks its name up when it is scheduled
 * and travels as an index, which CallOperation later turns back into a function.
 */
#include "engine/core/Behaviour.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

// The empty name marks the sequence as started without one.
void Behaviour::StartCoroutine(Routine routine) { scene().StartRoutine(*this, {}, std::move(routine)); }

void Behaviour::StartCoroutine(std::string_view name, Routine routine) {
    scene().StartRoutine(*this, name, std::move(routine));
}

void Behaviour::StopCoroutine(std::string_view name) { scene().StopRoutines(*this, name); }

void Behaviour::StopAllCoroutines() { scene().StopAllRoutines(*this); }

// Registering a known name replaces its function in place, so indices already given to the scene
// stay right. After "play" (0) and "stop" (1), a new "play" is still 0, and a pending call to it
// runs the new function.
void Behaviour::RegisterOperation(std::string name, std::function<void()> operation) {
    if (int index = OperationIndex(name); index >= 0) {
        m_operations[static_cast<std::size_t>(index)].run = std::move(operation);
        return;
    }
    m_operations.push_back({std::move(name), std::move(operation)});
}

bool Behaviour::HasOperation(std::string_view name) const { return OperationIndex(name) >= 0; }

// Returns the position in registration order, or -1 when the name is unknown.
int Behaviour::OperationIndex(std::string_view name) const {
    for (std::size_t i = 0; i < m_operations.size(); ++i)
        if (m_operations[i].name == name) return static_cast<int>(i);
    return -1;
}

void Behaviour::Invoke(std::string_view name, float delay) {
    const int index = OperationIndex(name);
    if (index < 0) {
        ProgrammingError(Concat(TypeName(typeid(*this)), " has no operation \"", name, "\" to call by name"),
                         __FILE__, __LINE__);
        return;
    }
    // A single call: the period of 0 goes unused because the last argument says it does not
    // repeat.
    scene().ScheduleInvoke(*this, static_cast<std::size_t>(index), delay, 0, false);
}

void Behaviour::InvokeRepeating(std::string_view name, float delay, float period) {
    const int index = OperationIndex(name);
    if (index < 0) {
        ProgrammingError(Concat(TypeName(typeid(*this)), " has no operation \"", name, "\" to call by name"),
                         __FILE__, __LINE__);
        return;
    }
    scene().ScheduleInvoke(*this, static_cast<std::size_t>(index), delay, period, true);
}

void Behaviour::CancelInvoke() { scene().CancelInvokes(*this); }

bool Behaviour::IsInvoking() const { return scene().HasInvokes(*this); }

// An index out of range or an operation registered with an empty function does nothing.
void Behaviour::CallOperation(std::size_t index) {
    if (index >= m_operations.size() || !m_operations[index].run) return;
    // A copy runs, so an operation that registers further operations cannot move itself mid-call.
    const std::function<void()> run = m_operations[index].run;
    run();
}

// True means the name is registered, even if its function is empty and nothing ran.
bool Behaviour::CallOperation(std::string_view name) {
    const int index = OperationIndex(name);
    if (index < 0) return false;
    CallOperation(static_cast<std::size_t>(index));
    return true;
}

}  // namespace engine
