/*
 * Runs a scene's objects, components, coroutines and delayed calls from one frame function. A tick
 * advances game time, then runs the fixed steps that are due, the updates, the waiting routines,
 * the due delayed calls, and last the queued destruction and a requested scene change. Entries are
 * marked or nulled first and erased later, because callbacks may change a list while it is being
 * walked. During a build, waking is put off until the whole tree exists. NextDueTime and SkipTime
 * let a caller jump over stretches in which no frame would have work to do.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Raises the build depth for a scope, also when the recipe throws (a broken catalogue stops the
// game from inside a scene build).
struct BuildScope {
    // A depth rather than a flag lets builds nest: a prefab instantiated inside a scene build
    // leaves the waking to the outermost build.
    int& depth;
    explicit BuildScope(int& d) : depth(d) { ++depth; }
    ~BuildScope() { --depth; }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

// Game time is kept in doubles; comparisons allow for the rounding of summed frame lengths, so a
// 0.35 s wait at 60 frames a second resumes on frame 21, not 22.
constexpr double kTimeEpsilon = 1e-6;
// After 25 steps in one frame the next pass sets fixedTime to the current time instead of
// stepping. The skipped steps are not added to fixedStepCount.
constexpr int kMaxFixedStepsPerFrame = 25;
}  // namespace

// The counter is shared by all scenes in the process and starts at 0; being atomic, it gives two
// threads different ids.
std::size_t Scene::NextServiceId() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

Scene::Scene() {
    // Room for the usual load, not a limit: the vectors can still grow and move, so code that
    // calls out looks its slot up again by index afterwards.
    m_routines.reserve(256);
    m_invokes.reserve(256);
    m_dueInvokes.reserve(256);
}

Scene::~Scene() {
    // Objects go before the systems, because ClearAll still calls SceneCleared on each system.
    ClearAll();
    m_systems.clear();
}

// ---------------------------------------------------------------- objects

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    // Each object has its own allocation, so references to it survive growth of this vector.
    m_objects.push_back(std::make_unique<GameObject>(*this, std::move(name), m_nextObjectId++));
    GameObject& object = *m_objects.back();
    Register(object, parent);
    return object;
}

void Scene::Register(GameObject& object, GameObject* parent) {
    object.m_parent = parent;
    (parent ? parent->m_children : m_roots).push_back(&object);
    // A new object has no components yet, so nobody is told anything here.
    object.m_activeInHierarchy = object.m_activeSelf && (!parent || parent->m_activeInHierarchy);
    // Objects made during a build are remembered here in creation order, which is the order
    // FlushPendingAwake wakes them in.
    if (m_buildDepth > 0) m_pendingAwake.push_back(&object);
}

GameObject* Scene::Instantiate(const Prefab& prefab, GameObject* parent) {
    if (!prefab) return nullptr;
    GameObject* root = nullptr;
    {
        BuildScope building(m_buildDepth);
        root = &CreateObject(prefab.name + " (Clone)", parent);
        prefab.build(*root);
    }
    // Inside an outer build the depth is still above 0, and the new objects wait in m_pendingAwake
    // for that build to end.
    if (m_buildDepth == 0) FlushPendingAwake();
    return root;
}

// OnAttach runs at once even during a build; Awake and OnEnable then wait for FlushPendingAwake.
void Scene::TakeComponent(Component& component) {
    m_components.push_back(&component);
    component.OnAttach();
    if (m_buildDepth == 0) RefreshComponent(component);
}

void Scene::RefreshComponent(Component& c) {
    GameObject& object = c.gameObject();
    if (m_buildDepth > 0 && !c.m_awoken) return;  // the build's end wakes it
    if (object.m_activeInHierarchy && !c.m_awoken) {
        // Set before the call, so a refresh triggered from within Awake does not wake the
        // component a second time.
        c.m_awoken = true;
        c.Awake();
    }
    // Worked out after Awake, which may have disabled the component or deactivated its object; in
    // that case OnEnable is not called.
    const bool want = c.m_enabled && object.m_activeInHierarchy;
    if (want == c.m_activeAndEnabled) return;
    c.m_activeAndEnabled = want;
    if (want) {
        // Start runs once in a component's life. The queue flag stops a component that is switched
        // off and on before the next flush from being queued twice.
        if (!c.m_started && !c.m_inStartQueue) {
            c.m_inStartQueue = true;
            m_startQueue.push_back(&c);
        }
        c.OnEnable();
    } else {
        c.OnDisable();
    }
}

void Scene::FlushPendingAwake() {
    // Swapping the list out leaves the member empty, so an Instantiate called from Awake flushes
    // only its own objects and does not run through this list again.
    std::vector<GameObject*> pending;
    pending.swap(m_pendingAwake);
    // Every component of the build wakes first, then each is enabled: references wired during the
    // build are all in place before any OnEnable runs.
    for (GameObject* object : pending) {
        if (!object->m_activeInHierarchy) continue;
        for (std::size_t i = 0; i < object->m_components.size(); ++i) {
            Component& c = *object->m_components[i];
            // The object is checked again for each component, since an earlier Awake may have
            // deactivated it.
            if (!c.m_awoken && object->m_activeInHierarchy) {
                c.m_awoken = true;
                c.Awake();
            }
        }
    }
    for (GameObject* object : pending)
        for (std::size_t i = 0; i < object->m_components.size(); ++i)
            RefreshComponent(*object->m_components[i]);
}

// Only routines are ended. Delayed calls stay scheduled, and RunDueInvokes skips the ones that
// fall due while the object is inactive.
void Scene::OnObjectDeactivated(GameObject& object) {
    for (auto& component : object.m_components)
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) StopAllRoutines(*behaviour);
}

// Only queues the object, once however often it is asked. Until ProcessDestroyed runs, the object
// stays active and can still be found by tag.
void Scene::Destroy(GameObject& object) {
    if (object.m_destroyPending) return;
    object.m_destroyPending = true;
    m_destroyQueue.push_back(&object);
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    // Depth first from the first root, so the first match in hierarchy order wins. The walk goes
    // on to the end, but later matches are ignored.
    ForEachObject([&](GameObject& o) {
        if (!found && o.activeInHierarchy() && o.tag() == tag) found = &o;
    });
    return found;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    ForEachObject([&](GameObject& o) {
        if (o.activeInHierarchy() && o.tag() == tag) found.push_back(&o);
    });
    return found;
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    const std::function<void(GameObject&)> walk = [&](GameObject& o) {
        visit(o);
        // Indexing with the size read anew each time lets the visitor append children without
        // invalidating the loop.
        for (std::size_t i = 0; i < o.children().size(); ++i) walk(*o.children()[i]);
    };
    for (std::size_t i = 0; i < m_roots.size(); ++i) walk(*m_roots[i]);
}

// Tears down a whole subtree in stages: every OnDisable comes before the first OnDestroy, and
// parents come before their children. Memory is released later, in ProcessDestroyed, so pointers
// within the subtree remain usable during these callbacks.
void Scene::DestroyNow(GameObject& root) {
    root.DetachFromParent();
    std::vector<GameObject*> subtree{&root};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (GameObject* child : subtree[i]->m_children) subtree.push_back(child);
    for (GameObject* object : subtree) {
        object->m_dead = true;
        object->m_destroyPending = true;
        object->m_activeInHierarchy = false;
        for (auto& component : object->m_components) {
            Component& c = *component;
            if (c.m_activeAndEnabled) {
                c.m_activeAndEnabled = false;
                c.OnDisable();
            }
            // Done after OnDisable, so a delayed call scheduled there is cancelled too.
            if (auto* behaviour = dynamic_cast<Behaviour*>(&c)) {
                StopAllRoutines(*behaviour);
                CancelInvokes(*behaviour);
            }
        }
    }
    // The scene's lists let go of the whole subtree in one pass each (they are compacted once the
    // queue is worked off): clearing a scene of a thousand components costs one pass per root, not
    // one per component.
    const auto dying = [](const Component* c) { return c != nullptr && c->gameObject().m_dead; };
    std::replace_if(m_components.begin(), m_components.end(), dying, static_cast<Component*>(nullptr));
    std::replace_if(m_startQueue.begin(), m_startQueue.end(), dying, static_cast<Component*>(nullptr));
    for (GameObject* object : subtree) {
        for (auto& component : object->m_components) {
            // OnDestroy pairs with Awake, so a component that never woke does not get it; OnDetach
            // pairs with OnAttach and is called regardless.
            if (component->m_awoken) component->OnDestroy();
            component->OnDetach();
        }
    }
    for (GameObject* object : subtree) {
        object->m_children.clear();
        object->m_parent = nullptr;
    }
    m_hasDestroyed = true;
}

void Scene::ProcessDestroyed() {
    // OnDisable and OnDestroy may destroy more objects: the queue grows while it is worked off.
    for (std::size_t i = 0; i < m_destroyQueue.size(); ++i)
        if (!m_destroyQueue[i]->m_dead) DestroyNow(*m_destroyQueue[i]);
    m_destroyQueue.clear();
    if (!m_hasDestroyed) return;
    m_hasDestroyed = false;
    std::erase(m_components, nullptr);
    std::erase(m_startQueue, nullptr);
    // This reads the objects' dead flag, so it has to come before the next line frees them.
    std::erase_if(m_pendingAwake, [](GameObject* o) { return o->m_dead; });
    std::erase_if(m_objects, [](const std::unique_ptr<GameObject>& o) { return o->m_dead; });
    CompactRoutines();
    std::erase_if(m_invokes, [](const InvokeSlot& s) { return s.cancelled; });
}

void Scene::ClearAll() {
    for (GameObject* root : std::vector<GameObject*>(m_roots)) {
        // Queued directly rather than through Destroy, so a root already waiting may be in the
        // queue twice. ProcessDestroyed skips the second entry by its dead flag, which is still
        // readable because objects are freed only after the queue is worked off.
        root->m_destroyPending = true;
        m_destroyQueue.push_back(root);
    }
    ProcessDestroyed();
    m_routines.clear();
    m_invokes.clear();
    m_startQueue.clear();
    m_pendingAwake.clear();
    for (auto& system : m_systems) system->SceneCleared();
}

// ---------------------------------------------------------------- scenes by name

void Scene::RegisterScene(std::string name, std::function<void(Scene&)> build) {
    m_sceneBuilders[std::move(name)] = std::move(build);
}

void Scene::LoadScene(std::string_view name) {
    if (m_sceneBuilders.find(name) == m_sceneBuilders.end()) {
        LogWarning(Concat("no scene named \"", name, "\" to load"));
        return;
    }
    // Clearing the scene in mid-frame would free components that Tick is still walking. The name
    // is kept until the frame ends, and a later request in the same frame replaces it.
    if (m_ticking) {
        m_pendingScene = std::string(name);
        return;
    }
    BuildScene(std::string(name));
}

// The name must be registered, which LoadScene has checked; the builder is looked up here without
// another test.
void Scene::BuildScene(const std::string& name) {
    ClearAll();
    m_activeScene = name;
    {
        BuildScope building(m_buildDepth);
        m_sceneBuilders.find(name)->second(*this);
    }
    // Runs after the scope has closed, so objects instantiated by an Awake are woken right away
    // instead of being queued again.
    FlushPendingAwake();
}

// ---------------------------------------------------------------- the frame

void Scene::FlushStarts() {
    // Start may enable further components; they are started in the same pass.
    for (std::size_t i = 0; i < m_startQueue.size(); ++i) {
        Component* c = m_startQueue[i];
        if (!c) continue;
        // Cleared even if the component is now disabled, so that enabling it later can queue it
        // again for its Start.
        c->m_inStartQueue = false;
        if (c->m_activeAndEnabled && !c->m_started) {
            c->m_started = true;
            c->Start();
        }
    }
    m_startQueue.clear();
}

void Scene::Tick(float frameSeconds) {
    m_ticking = true;
    m_time.deltaTime = std::max(frameSeconds, 0.0f);
    m_time.time += m_time.deltaTime;
    ++m_time.frameCount;

    for (auto& system : m_systems) system->EarlyFrame();

    int steps = 0;
    while (m_time.fixedTime + GameTime::kFixedStep <= m_time.time + kTimeEpsilon) {
        if (steps++ == kMaxFixedStepsPerFrame) {  // a stalled frame does not replay seconds of physics
            m_time.fixedTime = m_time.time;
            break;
        }
        m_time.fixedTime += GameTime::kFixedStep;
        ++m_time.fixedStepCount;
        m_time.inFixedStep = true;
        FlushStarts();
        // The count is taken once: components added during this pass first take part in a later
        // one, after FlushStarts has started them.
        const std::size_t count = m_components.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = m_components[i];
            if (c && c->m_activeAndEnabled && c->m_started) {
                c->m_fixedUpdateIsEmpty = false;
                c->FixedUpdate();
            }
        }
        for (auto& system : m_systems) system->AfterFixedUpdate();
        ResumeRoutines(true);
        m_time.inFixedStep = false;
    }

    FlushStarts();
    const std::size_t count = m_components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_components[i];
        if (c && c->m_activeAndEnabled && c->m_started) {
            // NextDueTime reads this flag after the frame. Clearing it before the call means a
            // component counts as having work unless the flag is set again.
            c->m_updateIsEmpty = false;
            c->Update();
        }
    }
    ResumeRoutines(false);
    RunDueInvokes();
    for (auto& system : m_systems) system->LateFrame();

    // Destruction waits until here so that the loops above, and the routines and calls they run,
    // do not lose objects under their feet.
    ProcessDestroyed();
    if (m_routinesDirty) CompactRoutines();
    m_ticking = false;
    if (!m_pendingScene.empty()) {
        std::string name;
        // Emptied before the build, since NextDueTime takes a non-empty name as work still
        // waiting.
        name.swap(m_pendingScene);
        BuildScene(name);
    }
}

// Tells when the next frame with work is due: now if something needs every frame, infinity if
// nothing is pending. With the time at 10, a routine due at 12.5 and a call due at 11, the result
// is 11.
double Scene::NextDueTime() const {
    const double now = m_time.time;
    if (m_ticking || !m_pendingScene.empty() || !m_startQueue.empty() || !m_pendingAwake.empty() ||
        !m_destroyQueue.empty() || m_hasDestroyed)
        return now;
    for (const auto& system : m_systems)
        if (!system->Idle()) return now;
    for (const Component* c : m_components)
        if (c && c->m_activeAndEnabled && (!c->m_started || !c->m_updateIsEmpty || !c->m_fixedUpdateIsEmpty))
            return now;
    double due = std::numeric_limits<double>::infinity();
    for (const RoutineSlot& slot : m_routines) {
        if (!slot.handle || slot.stopped) continue;
        // Waits for a frame or a fixed step have no due time, so they need the very next frame.
        if (slot.running || slot.kind != WaitKind::Seconds) return now;
        due = std::min(due, slot.resumeAt);
    }
    for (const InvokeSlot& slot : m_invokes)
        if (!slot.cancelled) due = std::min(due, slot.due);
    return std::max(due, now);
}

void Scene::SkipTime(double seconds) {
    if (!(seconds > 0)) return;
    m_time.time += seconds;
    // The fixed steps those frames would have run, each with nothing to do.
    const double steps = std::floor((m_time.time + kTimeEpsilon - m_time.fixedTime) / GameTime::kFixedStep);
    if (steps > 0) {
        m_time.fixedTime += steps * GameTime::kFixedStep;
        m_time.fixedStepCount += static_cast<std::uint64_t>(steps);
    }
}

// ---------------------------------------------------------------- timed sequences

void Scene::StartRoutine(Behaviour& owner, std::string_view name, Routine routine) {
    // An empty or finished routine has no step to run. When the owner is inactive, the Routine
    // parameter still owns the coroutine and destroys it on return.
    if (routine.done()) return;
    if (!owner.gameObject().activeInHierarchy()) {
        LogWarning(Concat("a timed sequence of ", TypeName(typeid(owner)), " on '", owner.gameObject().name(),
                          "' cannot start: the object is inactive"));
        return;
    }
    RoutineSlot slot;
    slot.handle = routine.Release();
    slot.owner = &owner;
    slot.name = std::string(name);
    m_routines.push_back(std::move(slot));
    const std::size_t index = m_routines.size() - 1;
    // While this is set, a stop request only marks the slot, because destroying a coroutine that
    // is executing is undefined behaviour.
    m_routines[index].running = true;
    m_routines[index].handle.resume();
    RoutineSlot& started = m_routines[index];  // the step may have started others: look it up again
    started.running = false;
    FinishRoutine(started);
}

void Scene::FinishRoutine(RoutineSlot& slot) {
    Routine::Handle handle = slot.handle;
    if (slot.stopped || handle.done()) {
        // The exception lives in the promise, so it is taken out before destroy frees the
        // coroutine. The slot is emptied before rethrowing, which keeps a dead handle from being
        // resumed or destroyed again.
        std::exception_ptr error = handle.promise().error;
        handle.destroy();
        slot.handle = {};
        m_routinesDirty = true;
        if (error) std::rethrow_exception(error);
        return;
    }
    SetWait(slot, handle.promise().wait);
}

void Scene::SetWait(RoutineSlot& slot, const WaitRequest& wait) {
    // A coroutine that suspended without ever storing a request is taken to wait for the next
    // frame.
    slot.kind = wait.kind == WaitKind::None ? WaitKind::Frame : wait.kind;
    // Seconds waits check this frame number as well as the time, so even a wait of 0 seconds
    // resumes in the next frame at the earliest.
    slot.readyFrame = m_time.frameCount + 1;
    slot.readyFixedStep = m_time.fixedStepCount + 1;
    slot.resumeAt = m_time.time + static_cast<double>(wait.seconds);
}

void Scene::ResumeRoutines(bool fixedStep) {
    // Routines started by a resumed step lie beyond this count and are not looked at in this pass.
    const std::size_t count = m_routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineSlot& slot = m_routines[i];
        if (!slot.handle || slot.running || slot.stopped) continue;
        bool due = false;
        if (fixedStep) {
            due = slot.kind == WaitKind::FixedStep && m_time.fixedStepCount >= slot.readyFixedStep;
        } else if (slot.kind == WaitKind::Frame) {
            due = m_time.frameCount >= slot.readyFrame;
        } else if (slot.kind == WaitKind::Seconds) {
            due = m_time.frameCount >= slot.readyFrame && m_time.time + kTimeEpsilon >= slot.resumeAt;
        }
        if (!due) continue;
        slot.running = true;
        Routine::Handle handle = slot.handle;
        handle.resume();
        RoutineSlot& resumed = m_routines[i];
        resumed.running = false;
        FinishRoutine(resumed);
    }
}

void Scene::StopRoutines(const Behaviour& owner, std::string_view name) {
    for (RoutineSlot& slot : m_routines) {
        // A routine started without a name cannot be stopped by name, not even by an empty one;
        // StopAllRoutines still reaches it.
        if (!slot.handle || slot.owner != &owner || slot.name.empty() || slot.name != name) continue;
        if (slot.running) {
            slot.stopped = true;  // destroyed once its current step suspends
        } else {
            // The coroutine is suspended, so it can be destroyed here, which also runs the
            // destructors of its live locals.
            slot.handle.destroy();
            slot.handle = {};
            m_routinesDirty = true;
        }
    }
}

void Scene::StopAllRoutines(const Behaviour& owner) {
    for (RoutineSlot& slot : m_routines) {
        if (!slot.handle || slot.owner != &owner) continue;
        if (slot.running) {
            slot.stopped = true;
        } else {
            slot.handle.destroy();
            slot.handle = {};
            m_routinesDirty = true;
        }
    }
}

std::size_t Scene::runningRoutineCount() const {
    return static_cast<std::size_t>(std::count_if(
        m_routines.begin(), m_routines.end(), [](const RoutineSlot& s) { return s.handle && !s.stopped; }));
}

void Scene::CompactRoutines() {
    // Only between steps: a slot whose step is running keeps its index.
    for (const RoutineSlot& slot : m_routines)
        if (slot.running) return;
    std::erase_if(m_routines, [](const RoutineSlot& s) { return !s.handle; });
    // Reached only when no step was running; otherwise the flag stays set and a later call
    // compacts.
    m_routinesDirty = false;
}

// ---------------------------------------------------------------- delayed calls

void Scene::ScheduleInvoke(Behaviour& owner, std::size_t operation, float delay, float period,
                           bool repeating) {
    InvokeSlot slot;
    slot.owner = &owner;
    slot.operation = operation;
    // A negative delay counts as 0. Such a call runs in the current frame if scheduled before
    // RunDueInvokes collects its list, otherwise in the next.
    slot.due = m_time.time + std::max(0.0f, delay);
    slot.period = period;
    slot.repeating = repeating;
    slot.order = m_invokeOrder++;
    m_invokes.push_back(slot);
}

void Scene::CancelInvokes(const Behaviour& owner) {
    // Marked rather than erased, because RunDueInvokes may be holding indices into this vector.
    for (InvokeSlot& slot : m_invokes)
        if (slot.owner == &owner) slot.cancelled = true;
}

bool Scene::HasInvokes(const Behaviour& owner) const {
    return std::any_of(m_invokes.begin(), m_invokes.end(),
                       [&](const InvokeSlot& s) { return s.owner == &owner && !s.cancelled; });
}

std::size_t Scene::pendingInvokeCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_invokes.begin(), m_invokes.end(), [](const InvokeSlot& s) { return !s.cancelled; }));
}

void Scene::RunDueInvokes() {
    m_dueInvokes.clear();
    for (std::size_t i = 0; i < m_invokes.size(); ++i)
        if (!m_invokes[i].cancelled && m_time.time + kTimeEpsilon >= m_invokes[i].due)
            m_dueInvokes.push_back(i);
    if (m_dueInvokes.empty()) return;
    // Earlier due times go first, and equal ones run in the order they were scheduled.
    std::sort(m_dueInvokes.begin(), m_dueInvokes.end(), [this](std::size_t a, std::size_t b) {
        return m_invokes[a].due != m_invokes[b].due ? m_invokes[a].due < m_invokes[b].due
                                                    : m_invokes[a].order < m_invokes[b].order;
    });
    for (std::size_t index : m_dueInvokes) {
        InvokeSlot& slot = m_invokes[index];
        if (slot.cancelled) continue;  // cancelled by an earlier call of this frame
        Behaviour* owner = slot.owner;
        const std::size_t operation = slot.operation;
        if (slot.repeating) {
            // A period too short to mean anything still waits for the next frame.
            slot.due += std::max(static_cast<double>(slot.period), 1e-4);
            // Missed periods are not made up. With a period of 0.5, a call due at 2.0 and run at
            // 3.0 would next be due at 2.5, so it moves to 3.0001 and runs once in a later frame.
            if (slot.due <= m_time.time) slot.due = m_time.time + 1e-4;
        } else {
            // Used up before the call, so HasInvokes no longer counts it while it runs. It is used
            // up even when the owner is inactive and the call is skipped.
            slot.cancelled = true;
        }
        // The slot may move while the call runs (it can schedule more): nothing below touches it.
        if (owner->gameObject().activeInHierarchy()) owner->CallOperation(operation);
    }
    // Erasing shifts the slots, so it waits until the collected indices are no longer needed.
    std::erase_if(m_invokes, [](const InvokeSlot& s) { return s.cancelled; });
}

}  // namespace engine
