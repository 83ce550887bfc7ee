#pragma once
// The scene: owns every object, runs the frame, schedules timed sequences and delayed calls, and
// loads scenes by name. Engine modules hook into the frame as systems; platform services are
// reachable from any component through the scene's service table.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

// A template is a recipe: copying it runs the recipe again on a fresh root object.
struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

// An engine module's part in the frame. Systems outlive scene loads.
class SceneSystem {
  public:
    virtual ~SceneSystem() = default;
    virtual void EarlyFrame() {}        // before the fixed steps: input events
    virtual void AfterFixedUpdate() {}  // inside each fixed step, after the fixed updates: contacts
    virtual void LateFrame() {}         // after delayed calls: animations
    virtual void SceneCleared() {}      // every object was destroyed (a scene load)
    // True when the next frame would find nothing to do here unless an input event came: no clip
    // playing, no event queued, no pointer held. Scene::NextDueTime() asks.
    virtual bool Idle() const { return true; }
};

class Scene {
  public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // ---- objects
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Copies a template: runs its recipe on a new root named after it with a " (copy)" suffix.
    // An empty template yields null.
    GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
    // Takes effect at the end of the frame: the object and its subtree stay until then.
    void Destroy(GameObject& object);
    const std::vector<GameObject*>& roots() const { return m_roots; }
    // First object active in the hierarchy with the tag, in hierarchy order.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    // Visits every object in hierarchy order (parents before children).
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;
    std::size_t objectCount() const { return m_objects.size(); }

    // ---- the frame
    // One frame: input -> fixed steps (fixed updates, contacts, sequences waiting for a fixed step)
    // -> frame updates -> timed sequences -> delayed calls -> animations -> end-of-frame removals.
    void Tick(float frameSeconds);
    const GameTime& time() const { return m_time; }
    Random& random() { return m_random; }

    // ---- a still scene (the window loop sleeps through it; scripts and headless runs never ask)
    // The game time of the next frame that has anything to do on its own, with no input: time() when
    // something works every frame (a sequence waiting for the next frame or fixed step, a component
    // with its own update, a busy system, a pending start, removal or scene load); else the time the
    // first timed sequence or delayed call falls due; infinity when only an input can change anything.
    double NextDueTime() const;
    // Moves game time on by `seconds` without running a frame, as frames with nothing to do would have
    // moved it (fixed steps included). Only for a scene whose NextDueTime() lies beyond the new time.
    void SkipTime(double seconds);

    // ---- scenes by name
    void RegisterScene(std::string name, std::function<void(Scene&)> build);
    // Destroys everything and builds the named scene afresh; inside a frame it happens at the end
    // of that frame. An unknown name is logged and ignored.
    void LoadScene(std::string_view name);
    const std::string& activeSceneName() const { return m_activeScene; }

    // ---- systems and services
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        m_systems.push_back(std::move(system));
        SetService<T>(&ref);
        return ref;
    }
    template <class T>
    void SetService(T* service) {
        const std::size_t id = ServiceId<T>();
        if (m_services.size() <= id) m_services.resize(id + 1, nullptr);
        m_services[id] = service;
    }
    template <class T>
    T* GetService() const {
        const std::size_t id = ServiceId<T>();
        return id < m_services.size() ? static_cast<T*>(m_services[id]) : nullptr;
    }

    // ---- used by Behaviour
    void StartRoutine(Behaviour& owner, std::string_view name, Routine routine);
    void StopRoutines(const Behaviour& owner, std::string_view name);
    void StopAllRoutines(const Behaviour& owner);
    std::size_t runningRoutineCount() const;
    void ScheduleInvoke(Behaviour& owner, std::size_t operation, float delay, float period, bool repeating);
    void CancelInvokes(const Behaviour& owner);
    bool HasInvokes(const Behaviour& owner) const;
    std::size_t pendingInvokeCount() const;

    // ---- used by GameObject and Component
    void RefreshComponent(Component& component);
    void TakeComponent(Component& component);
    void OnObjectDeactivated(GameObject& object);

  private:
    struct RoutineSlot {
        Routine::Handle handle;
        Behaviour* owner = nullptr;
        std::string name;
        WaitKind kind = WaitKind::None;
        double resumeAt = 0;
        std::uint64_t readyFrame = 0;
        std::uint64_t readyFixedStep = 0;
        bool running = false;
        bool stopped = false;
    };
    struct InvokeSlot {
        Behaviour* owner = nullptr;
        std::size_t operation = 0;
        double due = 0;
        float period = 0;
        bool repeating = false;
        bool cancelled = false;
        std::uint64_t order = 0;
    };

    static std::size_t NextServiceId();
    template <class T>
    static std::size_t ServiceId() {
        static const std::size_t id = NextServiceId();
        return id;
    }

    void Register(GameObject& object, GameObject* parent);
    void SetWait(RoutineSlot& slot, const WaitRequest& wait);
    void ResumeRoutines(bool fixedStep);
    void FinishRoutine(RoutineSlot& slot);
    void CompactRoutines();
    void RunDueInvokes();
    void FlushStarts();
    void FlushPendingAwake();
    void ProcessDestroyed();
    void DestroyNow(GameObject& object);
    void ClearAll();
    void BuildScene(const std::string& name);

    friend class GameObject;

    GameTime m_time;
    Random m_random;
    std::uint64_t m_nextObjectId = 1;
    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<GameObject*> m_roots;
    std::vector<Component*> m_components;  // creation order; the order of updates
    std::vector<Component*> m_startQueue;
    std::vector<GameObject*> m_destroyQueue;
    bool m_hasDestroyed = false;
    int m_buildDepth = 0;  // > 0 while a scene or template is being built: awake is deferred
    std::vector<GameObject*> m_pendingAwake;

    std::vector<RoutineSlot> m_routines;
    bool m_routinesDirty = false;
    std::vector<InvokeSlot> m_invokes;
    std::vector<std::size_t> m_dueInvokes;
    std::uint64_t m_invokeOrder = 0;

    std::map<std::string, std::function<void(Scene&)>, std::less<>> m_sceneBuilders;
    std::string m_activeScene;
    std::string m_pendingScene;
    bool m_ticking = false;

    std::vector<std::unique_ptr<SceneSystem>> m_systems;
    std::vector<void*> m_services;
};

}  // namespace engine
