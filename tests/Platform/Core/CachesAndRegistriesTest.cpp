// The cached world values of transforms, the reports of moved transforms, the per-callback lists and
// the registries of tracked components.
#include "Platform/Core/Core.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Platform;

namespace {

// The world matrix worked out from scratch, from the local values up the chain.
Matrix4 FreshWorldMatrix(const Transform& t) {
    return t.Parent() ? FreshWorldMatrix(*t.Parent()) * t.LocalMatrix() : t.LocalMatrix();
}

void ExpectMatrixNear(const Matrix4& a, const Matrix4& b, const std::string& context) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << context << " [" << c << "][" << r << "]";
}

bool Reported(const Engine& engine, const Transform& t) {
    const auto& moved = engine.MovedTransforms();
    return std::count(moved.begin(), moved.end(), &t) == 1;
}

} // namespace

// A grandchild's world values are read (and cached) first, then something above it changes: every read
// afterwards must show the change, exactly as if worked out from scratch.
TEST(TransformCache, ChangesAboveAChildReachItsWorldValues) {
    struct Case {
        const char* name;
        std::function<void(Transform& root, Transform& middle, Transform& other)> change;
    };
    const Case cases[] = {
        {"root moved",
         [](Transform& root, Transform&, Transform&) {
             root.SetPosition({4, -1, 2});
         }},
        {"root turned",
         [](Transform& root, Transform&, Transform&) {
             root.SetEulerAngles({10, 70, 0});
         }},
        {"root scaled", [](Transform& root, Transform&, Transform&) { root.SetLocalScale(Vector3{2}); }},
        {"middle moved in world",
         [](Transform&, Transform& middle, Transform&) {
             middle.SetPosition({0, 5, 0});
         }},
        {"middle under another parent, world kept",
         [](Transform&, Transform& middle, Transform& other) { middle.SetParent(&other, true); }},
        {"middle under another parent, local kept",
         [](Transform&, Transform& middle, Transform& other) { middle.SetParent(&other, false); }},
        {"middle to the scene root",
         [](Transform&, Transform& middle, Transform&) { middle.SetParent(nullptr, false); }},
    };
    for (const Case& c : cases) {
        Engine engine;
        Transform& root = engine.CreateObject("root").transform();
        Transform& other = engine.CreateObject("other").transform();
        other.SetPosition({-3, 0, 7});
        other.SetEulerAngles({0, -30, 0});
        Transform& middle = engine.CreateObject("middle", &root).transform();
        Transform& leaf = engine.CreateObject("leaf", &middle).transform();
        root.SetPosition({1, 2, 3});
        middle.SetLocalPosition({0, 0, 2});
        middle.SetLocalEulerAngles({0, 90, 0});
        leaf.SetLocalPosition({1, 0, 0});
        Vector3 before = leaf.Position();
        (void)leaf.LocalToWorldMatrix();

        std::uint32_t version = leaf.WorldVersion();
        c.change(root, middle, other);
        EXPECT_GT(leaf.WorldVersion(), version) << c.name;
        Matrix4 fresh = FreshWorldMatrix(leaf);
        ExpectMatrixNear(leaf.LocalToWorldMatrix(), fresh, c.name);
        Vector3 position = leaf.Position();
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(position[i], fresh[3][i], 1e-4f) << c.name;
        Vector3 right = leaf.Right();
        Vector3 freshRight = Math::Normalize(Vector3(fresh[0]));
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(right[i], freshRight[i], 1e-4f) << c.name;
        EXPECT_NE(position, before) << c.name;
    }
}

TEST(TransformCache, MovedTransformsAreReportedOnceUntilClearedAndNotWhenGone) {
    Engine engine;
    GameObject& parent = engine.CreateObject("parent");
    GameObject& child = engine.CreateObject("child", &parent.transform());
    GameObject& quiet = engine.CreateObject("quiet");
    child.transform().SetReportsMoves(true);
    quiet.transform().SetReportsMoves(true);
    engine.ClearMovedTransforms();

    // Moved twice through its parent, reported once; the untouched one not at all.
    parent.transform().SetPosition({1, 0, 0});
    parent.transform().SetLocalScale(Vector3{2});
    EXPECT_TRUE(Reported(engine, child.transform()));
    EXPECT_FALSE(Reported(engine, quiet.transform()));
    EXPECT_EQ(engine.MovedTransforms().size(), 1u);

    // Once taken, a later move is reported again, even though nothing read the world values between.
    engine.ClearMovedTransforms();
    parent.transform().SetPosition({2, 0, 0});
    EXPECT_TRUE(Reported(engine, child.transform()));

    // A destroyed transform leaves the list with its object.
    child.Destroy();
    engine.Frame(0.02f);
    EXPECT_TRUE(engine.MovedTransforms().empty());
}

// Components that do nothing in a per-step callback stop being called there; the others keep their
// creation order, also with a component made during the frame and one switched off and on again.
TEST(EngineCallbackLists, IdleComponentsLeaveWhileTheOthersKeepTheirOrder) {
    struct Busy : Component {
        std::vector<std::string>* journal = nullptr;
        std::string label;
        std::function<void()> onUpdate;
        void Update() override {
            journal->push_back(label);
            if (onUpdate) std::exchange(onUpdate, nullptr)();
        }
    };
    struct Idle : Component {};
    Engine engine;
    std::vector<std::string> journal;
    GameObject& object = engine.CreateObject("o");
    auto add = [&](const std::string& label) -> Busy& {
        auto& busy = object.AddComponent<Busy>();
        busy.journal = &journal;
        busy.label = label;
        return busy;
    };
    Busy& a = add("a");
    object.AddComponent<Idle>();
    Busy& b = add("b");
    object.AddComponent<Idle>();
    a.onUpdate = [&] { add("late"); };
    engine.Frame(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
    journal.clear();
    b.SetEnabled(false);
    engine.Frame(0.02f);
    b.SetEnabled(true);
    engine.Frame(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "late", "a", "b", "late"}));
}

// Switched-off components leave the per-step lists and rejoin them at their place in creation order
// when switched on again, once however often they are switched; one switched on during the walk ahead
// of it is called in that walk, one whose place the walk has passed waits for the next frame.
TEST(EngineCallbackLists, SwitchedOffComponentsRejoinAtTheirPlace) {
    struct Busy : Component {
        std::vector<std::string>* journal = nullptr;
        std::function<void()> onUpdate;
        void Update() override {
            journal->push_back(gameObject().Name());
            if (onUpdate) std::exchange(onUpdate, nullptr)();
        }
    };
    Engine engine;
    std::vector<std::string> journal;
    auto add = [&](const char* name) -> Busy& {
        auto& busy = engine.CreateObject(name).AddComponent<Busy>();
        busy.journal = &journal;
        return busy;
    };
    Busy& a = add("a");
    Busy& b = add("b");
    Busy& c = add("c");
    engine.Frame(0.02f);
    b.gameObject().SetActive(false);
    c.gameObject().SetActive(false);
    engine.Frame(0.02f);
    a.onUpdate = [&] { c.gameObject().SetActive(true); };
    engine.Frame(0.02f);
    c.onUpdate = [&] {
        b.gameObject().SetActive(true);
        b.gameObject().SetActive(false);
        b.gameObject().SetActive(true);
    };
    engine.Frame(0.02f);
    engine.Frame(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c", "a", "a", "c", "a", "c", "a", "b", "c"}));
}

// A tracked kind is listed exactly while switched on and active, in creation order, whatever the order of
// the switches.
TEST(EngineRegistries, TrackedComponentsFollowEnableDisableAndDestroy) {
    struct Lamp : Component {
        void OnEnable() override { gameObject().engine().Track(*this); }
        void OnDisable() override { gameObject().engine().Untrack(*this); }
    };
    Engine engine;
    GameObject& parent = engine.CreateObject("parent");
    Lamp& first = engine.CreateObject("first", &parent.transform()).AddComponent<Lamp>();
    Lamp& second = engine.CreateObject("second").AddComponent<Lamp>();
    GameObject& third = engine.CreateObject("third");
    Lamp& lamp3 = third.AddComponent<Lamp>();
    auto tracked = [&] {
        std::vector<Component*> all(engine.Tracked<Lamp>().begin(), engine.Tracked<Lamp>().end());
        return all;
    };
    EXPECT_EQ(tracked(), (std::vector<Component*>{&first, &second, &lamp3}));
    first.SetEnabled(false);
    parent.SetActive(false);
    second.SetEnabled(false);
    EXPECT_EQ(tracked(), (std::vector<Component*>{&lamp3}));
    second.SetEnabled(true);
    first.SetEnabled(true);
    EXPECT_EQ(tracked(), (std::vector<Component*>{&second, &lamp3}))
        << "the first's object is still inactive";
    parent.SetActive(true);
    EXPECT_EQ(tracked(), (std::vector<Component*>{&first, &second, &lamp3}));
    // Off and on again between two readings: listed once, at its place.
    for (int i = 0; i < 2; ++i) {
        second.SetEnabled(false);
        second.SetEnabled(true);
    }
    EXPECT_EQ(tracked(), (std::vector<Component*>{&first, &second, &lamp3}));
    third.Destroy();
    engine.Frame(0.02f);
    EXPECT_EQ(tracked(), (std::vector<Component*>{&first, &second}));
    Lamp& fourth = engine.CreateObject("fourth").AddComponent<Lamp>();
    EXPECT_EQ(tracked(), (std::vector<Component*>{&first, &second, &fourth}));
}

// Long runs of switches, as a level switch and pooled objects make them: whatever the order in which
// lamps go off and come back, and however many gaps that leaves, the list holds exactly the lamps that
// are on, in creation order.
TEST(EngineRegistries, ManySwitchesInAnyOrderKeepTheListExact) {
    struct Lamp : Component {
        void OnEnable() override { gameObject().engine().Track(*this); }
        void OnDisable() override { gameObject().engine().Untrack(*this); }
    };
    Engine engine;
    std::vector<Lamp*> lamps;
    for (int i = 0; i < 60; ++i)
        lamps.push_back(&engine.CreateObject("lamp").AddComponent<Lamp>());
    auto expected = [&] {
        std::vector<Component*> on;
        for (Lamp* lamp : lamps)
            if (lamp->Enabled()) on.push_back(lamp);
        return on;
    };
    // A fixed walk of switches: every seventh lamp flips, then most go off, then they come back from the
    // end, with the list read between the rounds and in the middle of them.
    std::uint32_t state = 12345;
    auto next = [&] { return (state = state * 1664525u + 1013904223u) >> 8; };
    for (int round = 0; round < 40; ++round) {
        for (std::size_t i = round % 7; i < lamps.size(); i += 7)
            lamps[i]->SetEnabled(!lamps[i]->Enabled());
        for (int flips = 0; flips < 25; ++flips) {
            Lamp* lamp = lamps[next() % lamps.size()];
            lamp->SetEnabled(!lamp->Enabled());
            if (flips == 12) {
                ASSERT_EQ(engine.Tracked<Lamp>(), expected()) << "round " << round;
            }
        }
        ASSERT_EQ(engine.Tracked<Lamp>(), expected()) << "round " << round;
    }
    for (std::size_t i = 0; i < lamps.size(); ++i)
        if (i % 10) lamps[i]->SetEnabled(false);
    EXPECT_EQ(engine.Tracked<Lamp>(), expected());
    for (std::size_t i = lamps.size(); i-- > 0;)
        lamps[i]->SetEnabled(true);
    EXPECT_EQ(engine.Tracked<Lamp>(), expected());
    lamps[5]->gameObject().Destroy();
    lamps.erase(lamps.begin() + 5);
    engine.Frame(0.02f);
    EXPECT_EQ(engine.Tracked<Lamp>(), expected());
}
