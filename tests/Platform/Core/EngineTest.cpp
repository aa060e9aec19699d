/*
 * Drives a real Engine frame by frame and checks the order of component callbacks, the lifetime of
 * objects and routines, scene loading and the save rounds, then the transform and rotation rules.
 * The order tests share one pattern: recorders append to a journal owned by the test, the test
 * clears it once setup is done, and the remaining entries are compared. Each journal is declared
 * before its engine, so it outlives any callback made while the engine is torn down.
 */
#include "Platform/Core/Core.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Platform;

namespace {

// Records every callback it receives, in order, into a shared journal.
struct Recorder : Component {
    // Still null while AddComponent runs, so callbacks fired from inside it are dropped by Note
    // instead of crashing.
    std::vector<std::string>* journal = nullptr;
    std::string label;
    void Note(const char* what) {
        if (journal) journal->push_back(label + ":" + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnSave() override { Note("Save"); }
};

// Notes the rounds a system hears, into the same journal.
struct RoundRecorder final : EngineSystem {
    // Not checked for null, unlike the recorder's, so it must be set before the engine's first
    // round.
    std::vector<std::string>* journal = nullptr;
    void BeforeLifecycle() override { journal->push_back("system:Before"); }
    void SaveRound() override { journal->push_back("system:SaveRound"); }
    void AfterLifecycle() override { journal->push_back("system:After"); }
};

// Journal and label are set only after AddComponent returns. Awake and OnEnable are therefore sure
// to be recorded only when this is called from a template builder, which finishes before they run.
Recorder& AddRecorder(GameObject& object, std::vector<std::string>& journal, std::string label) {
    auto& r = object.AddComponent<Recorder>();
    r.journal = &journal;
    r.label = std::move(label);
    return r;
}

} // namespace

TEST(Engine, CallbacksFollowTheFrameOrder) {
    std::vector<std::string> journal;
    Engine engine;
    Template t{"T", [&](GameObject& root) { AddRecorder(root, journal, "a"); }};
    engine.Instantiate(t);
    engine.Frame(0.02f);
    std::vector<std::string> expected{"a:Awake",       "a:OnEnable", "a:Start",
                                      "a:FixedUpdate", "a:Update",   "a:LateUpdate"};
    EXPECT_EQ(journal, expected);
}

// The target is assigned after AddComponent, so Awake can see it only if the engine holds Awake
// back until the whole builder has returned.
TEST(Engine, TemplateBuilderWiresBeforeAwake) {
    Engine engine;
    struct Wired : Component {
        Ref<Transform> target;
        bool sawTarget = false;
        void Awake() override { sawTarget = static_cast<bool>(target); }
    };
    Wired* wired = nullptr;
    Template t{"T", [&](GameObject& root) {
                   auto& child = root.engine().CreateObject("child", &root.transform());
                   wired = &root.AddComponent<Wired>();
                   wired->target = &child.transform();
               }};
    engine.Instantiate(t);
    ASSERT_NE(wired, nullptr);
    EXPECT_TRUE(wired->sawTarget);
}

TEST(Engine, DestroyHappensAtEndOfFrameAndRefsGoMissing) {
    std::vector<std::string> journal;
    Engine engine;
    auto& object = engine.CreateObject("o");
    auto& recorder = AddRecorder(object, journal, "a");
    Ref<Recorder> ref = &recorder;
    Ref<GameObject> objectRef = &object;
    engine.Frame(0.01f);
    // Destroy only marks the object: refs stay valid until the next Frame ends, then read as
    // missing.
    object.Destroy();
    EXPECT_TRUE(ref);
    engine.Frame(0.01f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(journal.back(), "a:OnDestroy");
}

TEST(Engine, DeactivationEndsRoutinesWithoutRunning) {
    Engine engine;
    auto& object = engine.CreateObject("o");
    auto& owner = object.AddComponent<Component>();
    int ran = 0;
    owner.StartRoutine(0.25f, [&] { ++ran; });
    for (int i = 0; i < 5; ++i)
        engine.Frame(0.02f); // 0.1 s
    object.SetActive(false);
    object.SetActive(true);
    // Another 0.4 s, enough for the 0.25 s routine to fire whether it had been resumed or
    // restarted on reactivation.
    for (int i = 0; i < 20; ++i)
        engine.Frame(0.02f);
    EXPECT_EQ(ran, 0);

    owner.StartRoutine(0.25f, [&] { ++ran; });
    // Twelve frames make 0.24 s, just short of the delay; the thirteenth reaches 0.26 s and fires
    // it.
    for (int i = 0; i < 12; ++i)
        engine.Frame(0.02f);
    EXPECT_EQ(ran, 0);
    engine.Frame(0.02f);
    EXPECT_EQ(ran, 1);
}

TEST(Engine, FrameTimeIsClampedAndFixedStepsCount) {
    Engine engine;
    struct Counter : Component {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto& counter = engine.CreateObject("o").AddComponent<Counter>();
    // The 5 s frame is cut to 0.333 s, which holds 16 whole steps of 0.02 s (0.32 s); a 17th would
    // need 0.34 s.
    engine.Frame(5.f);
    EXPECT_FLOAT_EQ(engine.DeltaTime(), 0.333f);
    EXPECT_EQ(counter.fixed, 16);
    // NaN would spread into every later time sum, so it has to count as no time at all.
    engine.Frame(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(engine.DeltaTime(), 0.f);
}

TEST(Engine, SceneLoadKeepsObjectsMarkedToSurvive) {
    Engine engine;
    int builds = 0;
    engine.RegisterScene("Game", [&](Engine& e) {
        ++builds;
        e.CreateObject("scene object");
    });
    engine.LoadScene("Game");
    auto& kept = engine.CreateObject("kept");
    kept.DontDestroyOnLoad();
    Ref<GameObject> first = engine.Find("scene object");
    // No Frame runs between the loads, so the old scene object must be gone and the new one built
    // by the time LoadScene returns.
    engine.LoadScene("Game");
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(first);
    EXPECT_NE(engine.Find("scene object"), nullptr);
    EXPECT_EQ(engine.Find("kept"), &kept);
    EXPECT_FALSE(engine.LoadScene("Nope"));
}

TEST(Engine, QuitRunsQuitThenDisableAndDestroy) {
    std::vector<std::string> journal;
    Engine engine;
    AddRecorder(engine.CreateObject("o"), journal, "a");
    engine.Frame(0.01f);
    journal.clear();
    // Pausing saves at once and quitting saves again, before OnDisable and OnDestroy, so
    // components still hold their state when saved.
    engine.ApplicationPause(true);
    engine.Quit();
    std::vector<std::string> expected{"a:Pause", "a:Save", "a:Quit", "a:Save", "a:OnDisable", "a:OnDestroy"};
    EXPECT_EQ(journal, expected);
}

TEST(Engine, SystemsSaveAfterEveryComponentInsideTheRoundOfEachSave) {
    std::vector<std::string> journal;
    Engine engine;
    engine.AddSystem<RoundRecorder>().journal = &journal;
    AddRecorder(engine.CreateObject("o"), journal, "a");
    engine.Frame(0.01f);
    journal.clear();
    // Resuming is wrapped in a round too, but saves nothing.
    engine.ApplicationPause(false);
    const std::vector<std::string> resumed{"system:Before", "a:Resume", "system:After"};
    EXPECT_EQ(journal, resumed);
    // The unary plus turns each lambda into a plain function pointer, giving the list one common
    // type. Quit comes last because it destroys the recorder the other rounds need.
    for (auto round : {+[](Engine& e) { e.Save(); }, +[](Engine& e) { e.ApplicationPause(true); },
                       +[](Engine& e) { e.Quit(); }}) {
        journal.clear();
        round(engine);
        // The save steps, then the system's, all before the round's end flushes them.
        const auto save = std::find(journal.begin(), journal.end(), "a:Save");
        ASSERT_NE(save, journal.end());
        // Guards the reads of save[1] and save[2] below.
        ASSERT_LT(save + 2, journal.end());
        EXPECT_EQ(journal.front(), "system:Before");
        EXPECT_EQ(save[1], "system:SaveRound");
        EXPECT_EQ(save[2], "system:After");
    }
}

TEST(Transform, WorldAndLocalValuesAgree) {
    Engine engine;
    auto& parent = engine.CreateObject("p");
    auto& child = engine.CreateObject("c", &parent.transform());
    parent.transform().SetPosition({1, 2, 3});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale(Vector3{2});
    child.transform().SetLocalPosition({0, 0, 1});
    // Local (0,0,1) is scaled to (0,0,2), turned by the 90 degree yaw to (2,0,0), then moved by
    // (1,2,3) to (3,2,3).
    Vector3 p = child.transform().Position();
    EXPECT_NEAR(p.x, 3, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_NEAR(p.z, 3, 1e-5);
    Vector3 forward = child.transform().Forward();
    EXPECT_NEAR(forward.x, 1, 1e-5);
    // Setting a world position has to go back through the parent's move, turn and scale to find
    // the local one.
    child.transform().SetPosition({0, 0, 0});
    Vector3 back = child.transform().Position();
    EXPECT_NEAR(glm::length(back), 0, 1e-5);
}

TEST(Transform, InactiveParentDeactivatesChildren) {
    Engine engine;
    auto& parent = engine.CreateObject("p");
    auto& child = engine.CreateObject("c", &parent.transform());
    parent.SetActive(false);
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_TRUE(child.ActiveInHierarchy());
}

TEST(MathRules, EulerAppliesZThenXThenY) {
    struct Case {
        Vector3 euler, input, expected;
    };
    // The last case tells the orders apart: X first takes (0,1,0) to (0,0,1) and Y then takes that
    // to (1,0,0), while Y first would end at (0,0,1).
    const Case cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        Vector3 r = Math::Euler(c.euler) * c.input;
        EXPECT_NEAR(glm::distance(r, c.expected), 0, 1e-5)
            << c.euler.x << "," << c.euler.y << "," << c.euler.z;
        // Different angles can describe one rotation, notably at 90 degrees about X, so the round
        // trip compares the turned vector and not the angles, with a looser tolerance.
        Vector3 back = Math::ToEuler(Math::Euler(c.euler));
        Vector3 again = Math::Euler(back) * c.input;
        EXPECT_NEAR(glm::distance(again, c.expected), 0, 1e-3);
    }
}
