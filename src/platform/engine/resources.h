// Packaged resources by path ("Songs/s12", "Sprites/star"): texts, and any
// type a module registers a loader for (textures, audio clips), plus object
// templates. A missing resource yields null, never a crash.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace ostrel {

class GameObject;

class Resources {
public:
    // Folders searched in order; the first that has the file wins (an
    // artist's folder first, then generated assets, then text content).
    static void setRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& roots();
    // Finds a file by resource path, trying each extension (path without one
    // as given first). Paths that climb out of the roots are refused.
    static std::optional<std::filesystem::path> resolve(const std::string& path,
                                                        const std::vector<std::string>& exts = {});

    // A text resource (.txt, .json, .tsv or no extension).
    static std::optional<std::string> text(const std::string& path);

    template <class T>
    static void registerLoader(std::function<std::shared_ptr<T>(const std::string& path)> fn) {
        loaders()[std::type_index(typeid(T))] = [fn](const std::string& p) -> std::shared_ptr<void> {
            return fn(p);
        };
    }
    template <class T>
    static std::shared_ptr<T> load(const std::string& path) {
        return std::static_pointer_cast<T>(loadAny(std::type_index(typeid(T)), path));
    }

    // Templates: a builder creates the pattern object once; users clone it.
    static void registerTemplate(const std::string& path, std::function<GameObject*()> build);
    // The pattern object (hidden, kept across scenes), or null.
    static GameObject* loadTemplate(const std::string& path);
    // Clones the template under parent and shows the copy; null when absent.
    static GameObject* instantiate(const std::string& path, GameObject* parent = nullptr);

    // Drops cached resources that nothing uses any more.
    static void releaseUnused();
    static void clearCache();

private:
    using AnyLoader = std::function<std::shared_ptr<void>(const std::string&)>;
    static std::unordered_map<std::type_index, AnyLoader>& loaders();
    static std::shared_ptr<void> loadAny(std::type_index type, const std::string& path);
};

}  // namespace ostrel
