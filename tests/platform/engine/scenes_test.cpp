/*
 * Checks that a scene load asked for during a frame waits until that frame ends, and that objects
 * marked to be kept outlive it. Also covers templates, whose instances are separate trees, and
 * resource lookups that find nothing.
 */
#include "engine_fixture.h"

namespace ostrel::test {
namespace {

struct Loader : Component {
    const char* typeName() const override { return "Loader"; }
    std::string next;
    bool loadedThisFrame = false;
    void update() override {
        if (next.empty()) return;
        Scenes::load(next);
        // Cleared so that the load is asked for once, not again in each later frame.
        next.clear();
        // The scene before is still here until the frame ends.
        loadedThisFrame = World::get().findIncludingInactive("HomeThing") != nullptr;
    }
};

using SceneTest = EngineTest;

TEST_F(SceneTest, LoadHappensAtTheEndOfTheFrameAndKeepsSurvivors) {
    Scenes::add({"Home", [] { GameObject::create("HomeThing"); }});
    Scenes::add({"GM17", [] { GameObject::create("GameThing"); }});
    EXPECT_EQ(Scenes::indexOf("Home"), 0);
    // Loads at once, so HomeThing exists before the kept objects are made.
    Scenes::loadNow("Home");
    auto* service = GameObject::create("Adnetworks");
    World::get().keepAcrossScenes(service);
    auto* loader = GameObject::create("Loader")->add<Loader>();
    // The loader must outlive Home too, since its flag is read through a plain pointer after the
    // switch.
    World::get().keepAcrossScenes(&loader->gameObject());

    loader->next = "GM17";
    frames(1);
    EXPECT_TRUE(loader->loadedThisFrame);
    EXPECT_EQ(Scenes::activeName(), "GM17");
    EXPECT_EQ(World::get().find("HomeThing"), nullptr);
    EXPECT_NE(World::get().find("GameThing"), nullptr);
    EXPECT_EQ(World::get().find("Adnetworks"), service);

    // Index 0 is Home, the first scene added.
    Scenes::load(0);
    frames(1);
    EXPECT_EQ(Scenes::activeName(), "Home");
    // Two loads later there is still exactly one: neither dropped nor doubled.
    EXPECT_EQ(World::get().findAll("Adnetworks", true).size(), 1u);
}

TEST_F(SceneTest, TemplatesAreClonedAndMissingResourcesAreNull) {
    Resources::registerTemplate("FX/Spark", [] {
        auto* o = GameObject::create("Spark");
        GameObject::create("Glow", o);
        return o;
    });
    GameObject* a = Resources::instantiate("FX/Spark");
    GameObject* b = Resources::instantiate("FX/Spark");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_NE(a->find("Glow"), nullptr);
    EXPECT_EQ(Resources::instantiate("FX/None"), nullptr);
    EXPECT_FALSE(Resources::text("nothing/here").has_value());
    // A path that climbs out with ".." resolves to nothing.
    EXPECT_FALSE(Resources::resolve("../etc/passwd").has_value());
}

}  // namespace
}  // namespace ostrel::test
