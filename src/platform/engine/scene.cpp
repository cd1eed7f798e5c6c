/*
 * Keeps the list of scenes and switches between them. During a frame, load() only records a name,
 * and a hook at the end of the frame makes the switch; outside a frame the switch happens right
 * away. The switch itself tells the listeners, clears the world, drops unused resources, builds
 * the new scene and tells the listeners again.
 */
#include "platform/engine/scene.h"

#include <algorithm>
#include <optional>

#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"

namespace ostrel {
namespace {
struct Registry {
    std::vector<SceneDef> defs;
    std::string active;
    // Holds one request at most: a second load() in the same frame replaces the first.
    std::optional<std::string> pending;
    bool hookInstalled = false;
    std::vector<std::function<void(const std::string&, bool)>> listeners;
};
Registry& reg() {
    static Registry r;
    return r;
}

void installHook() {
    // The flag survives clearRegistry(), as the hook itself does, so the hook is not added twice.
    if (reg().hookInstalled) return;
    reg().hookInstalled = true;
    World::get().addHook(FramePhase::EndFrame, [] {
        if (!reg().pending) return;
        std::string name = *reg().pending;
        // Cleared before loading, so a load() called by the new scene's builder leaves a fresh
        // request, which is served at the end of the next frame.
        reg().pending.reset();
        Scenes::loadNow(name);
    });
}
}  // namespace

void Scenes::add(SceneDef def) {
    auto& defs = reg().defs;
    auto it = std::find_if(defs.begin(), defs.end(), [&](auto& d) { return d.name == def.name; });
    // Replacing in place keeps the build index of a scene that is added again.
    if (it != defs.end())
        *it = std::move(def);
    else
        defs.push_back(std::move(def));
}

bool Scenes::exists(const std::string& name) { return indexOf(name) >= 0; }

int Scenes::indexOf(const std::string& name) {
    auto& defs = reg().defs;
    for (size_t i = 0; i < defs.size(); ++i)
        if (defs[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> Scenes::names() {
    std::vector<std::string> out;
    for (auto& d : reg().defs) out.push_back(d.name);
    return out;
}

const SceneDef* Scenes::def(const std::string& name) {
    int i = indexOf(name);
    // Points into the registry's vector, so use it only until the next add() or clearRegistry().
    return i < 0 ? nullptr : &reg().defs[static_cast<size_t>(i)];
}

void Scenes::load(const std::string& name) {
    if (!exists(name)) {
        log::error("no scene named '" + name + "'");
        return;
    }
    if (!World::get().inFrame()) {
        loadNow(name);
        return;
    }
    installHook();
    reg().pending = name;
}

void Scenes::load(int buildIndex) {
    auto& defs = reg().defs;
    if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= defs.size()) {
        log::error("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    load(defs[static_cast<size_t>(buildIndex)].name);
}

void Scenes::reload() { load(reg().active); }

void Scenes::loadNow(const std::string& name) {
    const SceneDef* d = def(name);
    if (!d) {
        log::error("no scene named '" + name + "'");
        return;
    }
    SceneDef copy = *d;  // a listener may touch the registry
    for (auto& l : reg().listeners) l(name, true);
    World::get().clearScene();
    // Must follow clearScene(): resources held only by the old scene's objects are then down to
    // the cache's own reference.
    Resources::releaseUnused();
    // Set before build(), so code run by the builder already sees the new scene as active.
    reg().active = name;
    copy.build();
    for (auto& l : reg().listeners) l(name, false);
}

bool Scenes::loadPending() { return reg().pending.has_value(); }
const std::string& Scenes::activeName() { return reg().active; }
int Scenes::activeIndex() { return indexOf(reg().active); }

Orientation Scenes::activeOrientation() {
    const SceneDef* d = def(reg().active);
    return d ? d->orientation : Orientation::Portrait;
}

void Scenes::addLoadListener(std::function<void(const std::string&, bool)> fn) {
    reg().listeners.push_back(std::move(fn));
}

void Scenes::clearRegistry() {
    reg().defs.clear();
    reg().active.clear();
    reg().pending.reset();
}

}  // namespace ostrel
