// The world: every live object, the frame loop and the hooks through which
// the other modules (input, physics, drawing, network) take part in a frame.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/call_list.h"
#include "platform/engine/object.h"

namespace ostrel {

enum class FramePhase {
    BeginFrame,   // input is read
    FixedStep,    // after the fixed updates of one 0.02 s step (physics)
    AfterUpdate,  // after updates and sequences, before late updates
    Render,       // after late updates: drawing
    EndFrame,     // after end-of-frame sequences
};

class World {
public:
    static World& get();

    // Runs one frame of unscaledDt seconds.
    void step(double unscaledDt);

    using HookId = uint64_t;
    HookId addHook(FramePhase phase, std::function<void()> fn);
    void removeHook(HookId id);

    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
    // First object of that name shown in the hierarchy, in hierarchy order.
    GameObject* find(const std::string& name) const;
    // The same, including hidden objects.
    GameObject* findIncludingInactive(const std::string& name) const;
    // Every object with that name, in hierarchy order.
    std::vector<GameObject*> findAll(const std::string& name, bool onlyActive) const;
    void forEachObject(const std::function<void(GameObject&)>& fn) const;

    // Roots marked to survive scene loads.
    void keepAcrossScenes(GameObject* root);
    bool keptAcrossScenes(const GameObject* root) const;

    // Destroys every root that is not kept across scenes, at once.
    void clearScene();
    // Destroys everything and resets the clock (tests).
    void reset();

    // Engine internals used by objects and components.
    void registerRoot(std::shared_ptr<GameObject> o);
    void unregisterRoot(GameObject* o);
    void registerComponent(Component* c);
    void unregisterComponent(Component* c);
    // The component may run again (its object was shown or it was enabled):
    // it goes back on the lists of the calls it takes.
    void wakeCalls(Component* c);
    // A component's running sequences or pending delayed calls came or went.
    void sequencesPending(Component* c, bool any);
    void invokesPending(Component* c, bool any);
    void scheduleDestroy(GameObject* o, double atTime);
    uint64_t nextId() { return ++lastId_; }
    bool inFrame() const { return inFrame_; }
    void finishDestroy(GameObject* o);

private:
    World() = default;
    bool startIfNeeded(Component* c);
    // Enabled, on an object shown in the hierarchy.
    static bool runs(const Component* c) { return c->enabled_ && c->owner_ && c->owner_->shown_; }
    void runFixedSteps(double dt);
    void flushDestroyed();
    void runHooks(FramePhase phase);
    enum List : uint8_t { OnUpdate = 1, OnFixed = 2, OnLate = 4, OnSequences = 8, OnInvokes = 16 };
    CallList<Component>& list(List l);
    void join(Component* c, List l);
    void leave(Component* c, List l);
    void sleepCalls(Component* c);

    std::vector<std::shared_ptr<GameObject>> roots_;
    // Until it has started, a component is visited by the update and fixed
    // passes whatever it has, so start() comes at the same moment for all.
    // A component found unable to run leaves these lists until wakeCalls().
    CallList<Component> updates_, fixedUpdates_, lateUpdates_, sequences_, invokes_;
    uint64_t nextSerial_ = 1;
    std::vector<std::pair<std::weak_ptr<GameObject>, double>> pendingDestroy_;
    std::vector<const GameObject*> kept_;
    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    HookId nextHook_ = 1;
    uint64_t lastId_ = 0;
    double fixedAccumulator_ = 0;
    bool inFrame_ = false;
};

}  // namespace ostrel
