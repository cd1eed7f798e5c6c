// Declared fields: one list gives the harness its fields, the clone its
// references and the log the type name.
#include <array>
#include <vector>

#include "engine_fixture.h"

namespace ostrel::test {
namespace {

enum class Mood { Calm, Angry };
const char* nameOf(Mood m) { return m == Mood::Calm ? "Calm" : "Angry"; }

struct Keeper : Behaviour<Keeper, "Keeper"> {
    int count = 3;
    Mood mood = Mood::Angry;
    std::string seenInAwake;
    Ref<GameObject> part;
    std::vector<Ref<GameObject>> parts;
    // The references come singly, in a vector and in an array, so refs() has to take every one of
    // these shapes.
    std::array<Ref<Keeper>, 1> self;
    Ref<GameObject> outside;  // outside the cloned tree: stays as it is

    template <class F>
    void fields(F& f) {
        f.field("count", count);
        f.field("mood", mood);
        f.computed("twice", [this] { return std::to_string(count * 2); });
        f.refs(part, parts, self, outside);
    }
    // Yields "3" only if the fields can already be read by name when awake runs.
    void awake() override { readField("count", seenInAwake); }
};

using FieldsTest = EngineTest;

TEST_F(FieldsTest, DeclaredFieldsArePublishedBeforeAwake) {
    auto* k = GameObject::create("K")->add<Keeper>();
    std::string v;
    EXPECT_EQ(k->seenInAwake, "3");
    ASSERT_TRUE(k->readField("mood", v));
    EXPECT_EQ(v, "Angry");
    // Changed after awake: "twice" has to be worked out at each read, giving 10, where a value
    // kept from the start would still be 6.
    k->count = 5;
    ASSERT_TRUE(k->readField("twice", v));
    EXPECT_EQ(v, "10");
    EXPECT_STREQ(k->typeName(), "Keeper");
}

TEST_F(FieldsTest, ACloneRefersToItsOwnTreeAndPublishesItsOwnFields) {
    auto* root = GameObject::create("Root");
    auto* child = GameObject::create("Child", root);
    auto* other = GameObject::create("Other");
    auto* k = root->add<Keeper>();
    k->part = child;
    // Holds the root itself besides its child, so the clone must map the top of the tree as well
    // as what lies below.
    k->parts = {child, root};
    k->self[0] = k;
    k->outside = other;

    GameObject* copy = root->clone();
    auto* c = copy->get<Keeper>();
    GameObject* copiedChild = copy->find("Child");
    ASSERT_TRUE(c && copiedChild);
    EXPECT_EQ(c->part.get(), copiedChild);
    EXPECT_EQ(c->parts[0].get(), copiedChild);
    EXPECT_EQ(c->parts[1].get(), copy);
    EXPECT_EQ(c->self[0].get(), c);
    EXPECT_EQ(c->outside.get(), other);

    // With the copy at 9 and the original at 3, a field list still bound to the other object's
    // members would show up in one of the two reads.
    c->count = 9;
    std::string v;
    ASSERT_TRUE(k->readField("count", v));
    EXPECT_EQ(v, "3");
    ASSERT_TRUE(c->readField("count", v));
    EXPECT_EQ(v, "9");
}

}  // namespace
}  // namespace ostrel::test
