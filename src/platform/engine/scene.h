// Scenes: a registry of scene builders by name and build index, and loading
// (at the end of the current frame, as engines do).
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace ostrel {

enum class Orientation { Portrait, Landscape };

struct SceneDef {
    std::string name;
    std::function<void()> build;  // creates the scene's objects
    Orientation orientation = Orientation::Portrait;
};

class Scenes {
public:
    // Adds a scene; its build index is its place in the order of adding.
    static void add(SceneDef def);
    static bool exists(const std::string& name);
    static int indexOf(const std::string& name);  // -1 when absent
    static std::vector<std::string> names();
    static const SceneDef* def(const std::string& name);

    // Loads at the end of the current frame (at once when called between frames).
    static void load(const std::string& name);
    static void load(int buildIndex);
    static void reload();
    // Loads at once: the scene before is cleared and the new one built.
    static void loadNow(const std::string& name);
    static bool loadPending();

    static const std::string& activeName();
    static int activeIndex();
    static Orientation activeOrientation();

    // Called after a scene was built (the modules reset their per-scene state:
    // physics world, camera, ...). Called before the build with `before`.
    static void addLoadListener(std::function<void(const std::string& scene, bool before)> fn);

    static void clearRegistry();  // tests
};

}  // namespace ostrel
