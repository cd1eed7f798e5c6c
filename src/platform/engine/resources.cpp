/*
 * Finds files under an ordered list of root folders, caches loaded resources by type and path, and
 * builds object templates on first request. A load looks in the cache, then calls the loader
 * registered for the type; only non-null results are stored, so a failed load is tried again next
 * time. Text is read from disk on each call and bypasses the cache. Template patterns sit in a map
 * of their own, which releaseUnused() and clearCache() leave alone.
 */
#include "platform/engine/resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace ostrel {
namespace fs = std::filesystem;
namespace {
std::vector<fs::path>& rootList() {
    static std::vector<fs::path> r;
    return r;
}
// The type is part of the key, so one path can hold resources of several types; it also ensures
// that load<T>() casts a pointer back to the type its loader made.
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& cache() {
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> c;
    return c;
}
struct TemplateEntry {
    std::function<GameObject*()> build;
    Ref<GameObject> pattern;
};
std::map<std::string, TemplateEntry>& templates() {
    static std::map<std::string, TemplateEntry> t;
    return t;
}
Ref<GameObject>& templateHolder() {
    static Ref<GameObject> h;
    return h;
}

// The ".." test works on whole path parts: "a/../b" is refused, while "a..b/c" passes.
bool safeRelative(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    for (auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}
}  // namespace

void Resources::setRoots(std::vector<fs::path> roots) { rootList() = std::move(roots); }
const std::vector<fs::path>& Resources::roots() { return rootList(); }

std::optional<fs::path> Resources::resolve(const std::string& path, const std::vector<std::string>& exts) {
    if (!safeRelative(path)) return std::nullopt;
    // Roots form the outer loop, so an earlier root wins even if it matches only with an
    // extension: its "s1.txt" beats a bare "s1" in a later root.
    for (auto& root : rootList()) {
        fs::path base = root / path;
        // With an error code, a path that cannot be examined counts as no match instead of
        // throwing.
        std::error_code ec;
        if (fs::is_regular_file(base, ec)) return base;
        for (auto& e : exts) {
            fs::path p = base;
            // += appends without a separator, so "s12" becomes "s12.json"; / would make a
            // subfolder path.
            p += e;
            if (fs::is_regular_file(p, ec)) return p;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::text(const std::string& path) {
    auto file = resolve(path, {".txt", ".json", ".tsv"});
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::unordered_map<std::type_index, Resources::AnyLoader>& Resources::loaders() {
    static std::unordered_map<std::type_index, AnyLoader> l;
    return l;
}

std::shared_ptr<void> Resources::loadAny(std::type_index type, const std::string& path) {
    auto key = std::make_pair(type, path);
    auto it = cache().find(key);
    if (it != cache().end()) return it->second;
    auto lit = loaders().find(type);
    if (lit == loaders().end()) {
        log::warn("no loader for resource '" + path + "'");
        return nullptr;
    }
    auto res = lit->second(path);
    if (res) cache()[key] = res;
    return res;
}

void Resources::registerTemplate(const std::string& path, std::function<GameObject*()> build) {
    // Registering a path again also empties the pattern, so the next loadTemplate() runs the new
    // builder.
    templates()[path] = TemplateEntry{std::move(build), {}};
}

GameObject* Resources::loadTemplate(const std::string& path) {
    auto it = templates().find(path);
    if (it == templates().end()) return nullptr;
    if (auto* p = it->second.pattern.get()) return p;
    // Patterns live hidden under one kept root, out of every scene's way.
    if (!templateHolder()) {
        GameObject* holder = GameObject::create("_Templates");
        holder->setActive(false);
        World::get().keepAcrossScenes(holder);
        templateHolder().reset(holder);
    }
    GameObject* pattern = it->second.build();
    if (!pattern) return nullptr;
    pattern->setParent(templateHolder().get(), false);
    it->second.pattern.reset(pattern);
    return pattern;
}

GameObject* Resources::instantiate(const std::string& path, GameObject* parent) {
    GameObject* pattern = loadTemplate(path);
    if (!pattern) {
        log::warn("no template '" + path + "'");
        return nullptr;
    }
    GameObject* copy = pattern->clone(parent);
    copy->setActive(true);
    return copy;
}

void Resources::releaseUnused() {
    for (auto it = cache().begin(); it != cache().end();) {
        // A count of 1 means that the cache is the only owner left.
        if (it->second.use_count() == 1)
            it = cache().erase(it);
        else
            ++it;
    }
}

void Resources::clearCache() { cache().clear(); }

}  // namespace ostrel
