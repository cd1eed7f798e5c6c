/*
 * Queues a component's work in startSequence and invoke, then advances it and drops what has
 * finished in engineTickSequences and engineTickInvokes. The World is told when a list gains an
 * entry and when it runs empty, so those marks must change together with tasks_ and invokes_.
 * Named messages and published fields are callbacks kept in maps by name, and sendMessage offers a
 * message to the components of one object. The enabling and sequence paths read owner_, which
 * GameObject sets on attaching.
 */
#include "platform/engine/component.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/clock.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace ostrel {

Component::~Component() { World::get().unregisterComponent(this); }

Transform& Component::transform() const { return owner_->transform(); }

// The flag changes before the callback, so onEnable and onDisable already see the new state. On a
// hidden object no callback runs here; GameObject::propagateActive calls onEnable once the object
// appears. Disabling does not stop sequences.
void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    bool objectActive = owner_ && owner_->activeInHierarchy();
    enabled_ = on;
    if (on) World::get().wakeCalls(this);
    if (!objectActive) return;
    if (on)
        onEnable();
    else
        onDisable();
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

Component::SequenceId Component::startSequence(Task task) {
    if (!owner_ || !owner_->activeInHierarchy()) {
        log::warn(std::string("sequence not started: '") + (owner_ ? owner_->name() : "?") +
                  "' is hidden");
        return 0;
    }
    // Ids start at 1, which leaves 0 free to mean that nothing was started.
    SequenceId id = nextTaskId_++;
    // Runs at once up to its first wait, as a started sequence does.
    bool finished = task.step(Task::Phase::Update);
    // The first step may have hidden the object. The task was not in tasks_ yet, so
    // stopAllSequences could not reach it; this check keeps it from being stored.
    if (!finished && owner_->activeInHierarchy()) {
        tasks_.push_back({id, std::move(task), false});
        World::get().sequencesPending(this, true);
    }
    return id;
}

void Component::stopSequence(SequenceId id) {
    for (auto& r : tasks_)
        if (r.id == id) r.stopped = true;
    // During a tick the marked entry stays, since erasing it would shift the entries the loop is
    // indexing.
    if (!ticking_) sweepStopped();
}

void Component::stopAllSequences() {
    for (auto& r : tasks_) r.stopped = true;
    if (!ticking_) sweepStopped();
}

// A sequence that is marked but not yet swept already counts as not running.
bool Component::sequenceRunning(SequenceId id) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [id](const Running& r) { return r.id == id && !r.stopped; });
}

size_t Component::runningSequences() const {
    return static_cast<size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const Running& r) { return !r.stopped; }));
}

void Component::sweepStopped() {
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [](const Running& r) { return r.stopped; }),
                 tasks_.end());
    if (tasks_.empty()) World::get().sequencesPending(this, false);
}

// A sequence may stop itself or others, or start new ones, while it runs, so
// stopped ones are only marked here and swept once nothing is executing.
void Component::engineTickSequences(Task::Phase phase) {
    if (tasks_.empty()) return;
    ticking_ = true;
    // Sequences added during this tick wait for the next: with 3 entries at the start and one
    // added by a step, indexes 0 to 2 are visited and 3 is not.
    size_t n = tasks_.size();
    for (size_t i = 0; i < n && i < tasks_.size(); ++i) {
        if (tasks_[i].stopped) continue;
        if (tasks_[i].task.step(phase)) tasks_[i].stopped = true;
    }
    ticking_ = false;
    sweepStopped();
}

void Component::invoke(std::function<void()> fn, float seconds) {
    // Stores an absolute time: 0.5 seconds asked for at time 12 is due at 12.5.
    invokes_.push_back({Time::time() + seconds, std::move(fn)});
    World::get().invokesPending(this, true);
}

void Component::cancelInvokes() {
    invokes_.clear();
    World::get().invokesPending(this, false);
}

void Component::engineTickInvokes() {
    if (invokes_.empty()) return;
    double now = Time::time();
    // Due calls leave invokes_ before the first one runs, because a call may itself use invoke()
    // and change the vector. They run in the order they were added, not by due time.
    std::vector<Delayed> due;
    for (auto it = invokes_.begin(); it != invokes_.end();) {
        if (it->at <= now) {
            due.push_back(std::move(*it));
            it = invokes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& d : due) {
        // An earlier call may have destroyed the object; the remaining due calls are then dropped.
        if (!owner_ || owner_->destroyed()) break;
        d.fn();
    }
    if (invokes_.empty()) World::get().invokesPending(this, false);
}

void Component::onMessage(const std::string& name, std::function<void(const MessageArg&)> handler) {
    // A second handler for the same name replaces the first.
    handlers_[name] = std::move(handler);
}

void Component::deliver(const std::string& name, const MessageArg& arg) {
    auto it = handlers_.find(name);
    if (it != handlers_.end()) it->second(arg);
}

void Component::publish(const std::string& field, std::function<std::string()> read) {
    fields_[field] = std::move(read);
}
void Component::publish(const std::string& field, const int& v) {
    // Captures a reference, so a read gives the value at that moment. The variable must outlive
    // the entry, as a member of this component does.
    publish(field, [&v] { return std::to_string(v); });
}
void Component::publish(const std::string& field, const float& v) {
    publish(field, [&v] {
        char buf[64];
        // Up to six significant digits: 2.5 stays 2.5, and 1234567 reads as 1.23457e+06.
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
        return std::string(buf);
    });
}
void Component::publish(const std::string& field, const bool& v) {
    publish(field, [&v] { return std::string(v ? "true" : "false"); });
}
void Component::publish(const std::string& field, const std::string& v) {
    publish(field, [&v] { return v; });
}

// Leaves out untouched when the field is unknown.
bool Component::readField(const std::string& field, std::string& out) const {
    auto it = fields_.find(field);
    if (it == fields_.end()) return false;
    out = it->second();
    return true;
}

namespace {
int g_missingReceivers = 0;
}
int missingReceiverCount() { return g_missingReceivers; }

namespace {
std::function<void(const std::string&, const std::string&)>& missingHook() {
    static std::function<void(const std::string&, const std::string&)> h;
    return h;
}
}  // namespace
void setMissingReceiverHook(std::function<void(const std::string&, const std::string&)> hook) {
    missingHook() = std::move(hook);
}

bool sendMessage(GameObject* target, const std::string& name, const MessageArg& arg, Receiver need) {
    bool delivered = false;
    if (target && !target->destroyed()) {
        // Copy the list: a handler may add components.
        std::vector<Component*> comps;
        for (auto& c : target->components()) comps.push_back(c.get());
        for (auto* c : comps) {
            if (c->handlesMessage(name)) {
                c->deliver(name, arg);
                delivered = true;
            }
        }
    }
    if (!delivered && need == Receiver::Required) {
        ++g_missingReceivers;
        const std::string where = target && !target->destroyed() ? target->name() : std::string("<none>");
        log::error("message '" + name + "' has no receiver on '" + where + "'");
        if (missingHook()) missingHook()(name, where);
    }
    return delivered;
}

}  // namespace ostrel
