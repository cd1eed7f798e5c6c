// Components carry the behaviour of objects. The engine calls them when
// they start, every frame, every fixed step and on contacts; they run step
// sequences, receive named messages and publish their state fields to the
// harness.
#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/callbacks.h"
#include "platform/engine/task.h"

namespace ostrel {

class GameObject;
struct Transform;
class CloneMap;

using MessageArg = std::any;

class Component {
public:
    Component() = default;
    // Copies (used by cloning) take over the behaviour's fields only; message
    // handlers, published fields and sequences are set up again in awake().
    Component(const Component& o) : enabled_(true), callbacks_(o.callbacks_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Engine calls.
    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(GameObject& /*other*/) {}
    virtual void onTriggerExit(GameObject& /*other*/) {}
    virtual void onCollisionEnter(GameObject& /*other*/) {}
    virtual void onCollisionExit(GameObject& /*other*/) {}

    // Step sequences. They stop when this object is hidden or destroyed.
    using SequenceId = uint64_t;
    SequenceId startSequence(Task task);
    void stopSequence(SequenceId id);
    void stopAllSequences();
    bool sequenceRunning(SequenceId id) const;
    size_t runningSequences() const;

    // A delayed call after seconds of scaled time. It survives hiding and
    // ends only with the object.
    void invoke(std::function<void()> fn, float seconds);
    void cancelInvokes();

    // Named messages: a handler for a message name sent to this object.
    void onMessage(const std::string& name, std::function<void(const MessageArg&)> handler);
    bool handlesMessage(const std::string& name) const { return handlers_.count(name) > 0; }
    void deliver(const std::string& name, const MessageArg& arg);

    // State published to the harness (`expect field`, `print field`).
    void publish(const std::string& field, std::function<std::string()> read);
    void publish(const std::string& field, const int& v);
    void publish(const std::string& field, const float& v);
    void publish(const std::string& field, const bool& v);
    void publish(const std::string& field, const std::string& v);
    template <class E>
        requires std::is_enum_v<E>
    void publish(const std::string& field, const E& v, const char* (*nameOf)(E)) {
        publish(field, [&v, nameOf] { return std::string(nameOf(v)); });
    }
    bool readField(const std::string& field, std::string& out) const;

    // Cloning. Components that can be copied are cloned by the Behaviour<>
    // base below; remap() turns references into the original tree into
    // references into the copy (the fields a Behaviour declares).
    virtual std::unique_ptr<Component> cloneComponent() const { return nullptr; }
    virtual void remap(CloneMap&) {}
    virtual const char* typeName() const = 0;

    // Engine internals.
    void engineTickSequences(Task::Phase phase);
    void engineTickInvokes();
    bool started_ = false;
    bool awoken_ = false;
    uint64_t engineSerial() const { return serial_; }
    // The per-frame calls this component has (callbacks::Update...); all of
    // them unless its type is known where it was added.
    void setEngineCallbacks(uint8_t mask) { callbacks_ = mask; }
    uint8_t engineCallbacks() const { return callbacks_; }

protected:
    // Publishes the declared fields; called just before awake().
    virtual void publishFields() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    void sweepStopped();
    struct Running {
        SequenceId id;
        Task task;
        bool stopped;
    };
    bool ticking_ = false;
    uint64_t serial_ = 0;  // registration order, which is the order of calls
    uint8_t callbacks_ = callbacks::All;
    uint8_t lists_ = 0;    // the world's call lists this component is on
    std::vector<Running> tasks_;
    SequenceId nextTaskId_ = 1;
    struct Delayed {
        double at;
        std::function<void()> fn;
    };
    std::vector<Delayed> invokes_;
    std::map<std::string, std::function<void(const MessageArg&)>> handlers_;
    std::map<std::string, std::function<std::string()>> fields_;
};

// A component's type name, given as a template argument of Behaviour.
template <size_t N>
struct TypeName {
    char text[N];
    constexpr TypeName(const char (&s)[N]) {
        for (size_t i = 0; i < N; ++i) text[i] = s[i];
    }
};

// Declared fields. A component lists its fields once, in a member template
// that the engine walks with different visitors:
//
//   template <class F> void fields(F& f) {
//       f.field("currentState", currentState);  // published to the harness
//       f.field("theScore", theScore);          // (int, float, bool, string, enum)
//       f.computed("viewY", [this] { return ...; });
//       f.refs(_Pregame, _PlayLayout, _Spawnner, _Spots);  // pointed into the copy on cloning
//   }
//
// Published fields appear before awake() runs; references (Ref<T>, vectors
// and arrays of them) are remapped in clones. An enum field is printed by
// `nameOf(value)`, found beside the enum.
class FieldPublisher {
public:
    explicit FieldPublisher(Component& c) : c_(c) {}
    template <class T>
    void field(const char* name, const T& v) {
        if constexpr (std::is_enum_v<T>)
            c_.publish(name, [&v] { return std::string(nameOf(v)); });
        else
            c_.publish(name, v);
    }
    void computed(const char* name, std::function<std::string()> read) { c_.publish(name, std::move(read)); }
    template <class... R>
    void refs(R&...) {}

private:
    Component& c_;
};

template <class Map>
class FieldRemapper {
public:
    explicit FieldRemapper(Map& m) : m_(m) {}
    template <class T>
    void field(const char*, const T&) {}
    template <class Fn>
    void computed(const char*, Fn&&) {}
    template <class... R>
    void refs(R&... r) {
        (m_.remap(r), ...);
    }

private:
    Map& m_;
};

// Base for components: `class Ball : public Behaviour<Ball, "Ball">`. It
// gives the type name, clones by copying the fields (when the class can be
// copied), and publishes and remaps the fields the class declares. A class
// that derives from another component class names it as Base.
template <class D, TypeName Name, class Base = Component>
class Behaviour : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> cloneComponent() const override {
        if constexpr (std::is_copy_constructible_v<D>)
            return std::make_unique<D>(static_cast<const D&>(*this));
        else
            return nullptr;
    }
    const char* typeName() const override { return Name.text; }
    void remap(CloneMap& m) override {
        Base::remap(m);
        if constexpr (requires(D& d, FieldRemapper<CloneMap>& v) { d.fields(v); }) {
            FieldRemapper<CloneMap> v(m);
            static_cast<D*>(this)->fields(v);
        }
    }

protected:
    void publishFields() override {
        Base::publishFields();
        if constexpr (requires(D& d, FieldPublisher& v) { d.fields(v); }) {
            FieldPublisher v(*this);
            static_cast<D*>(this)->fields(v);
        }
    }
};

// Named messages. A message that requires a receiver is logged as an error
// when no component of the object handles it; the others are dropped silently.
enum class Receiver { Required, Optional };
bool sendMessage(GameObject* target, const std::string& name, const MessageArg& arg = {},
                 Receiver need = Receiver::Optional);
// How many required messages found no receiver since the program started.
int missingReceiverCount();
// Called for each required message that finds no receiver (the test suite
// turns it into a failure of the running test). Empty: only the log.
void setMissingReceiverHook(std::function<void(const std::string& message, const std::string& target)> hook);

}  // namespace ostrel

// The clone map is complete wherever a component class is declared.
#include "platform/engine/clone_map.h"
