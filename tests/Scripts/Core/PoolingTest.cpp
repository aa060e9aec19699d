/*
 * Checks how a pool manager fills its pools, picks one by type and hands its objects out, and how
 * a delayed action depends on its owner. The pooled test types report each spawn to a journal
 * owned by the fixture. Pools are assigned before the frame step that fills them, and the tests
 * then ask the manager for objects.
 */
#include "Scripts/Helpers/Pooling/DelayedAction.h"
#include "Scripts/Helpers/Pooling/PoolManager.h"
#include "Support/GameFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Harvest;
using namespace Platform;

namespace {

// Pooled objects are built by a template and hold no link to the fixture, so they reach its
// journal through this pointer. It must be set before the first spawn.
std::vector<std::string>* g_journal = nullptr;

struct Drop : PoolObject {
    void OnDeactivate() override { gameObject().SetActive(false); }
    void OnSpawn() override {
        gameObject().SetActive(true);
        g_journal->push_back("spawn " + gameObject().Name());
    }
    void OnCreated() override { OnDeactivate(); }
};
// Adds nothing but a distinct type, which shows that lookup does not confuse a derived type with
// its base.
struct BigDrop : Drop {};
struct Bottle : PoolObject {
    void OnDeactivate() override {}
    void OnSpawn() override {}
    void OnCreated() override {}
};

Template Named(const char* name, bool big = false) {
    return Template{name, [big](GameObject& root) {
                        if (big)
                            root.AddComponent<BigDrop>();
                        else
                            root.AddComponent<Drop>();
                    }};
}

class Pooling : public GameFixture {
protected:
    Pooling() { g_journal = &journal; }
    PoolManager& MakeManager(std::vector<Pool> pools) {
        auto& manager = engine->CreateObject("Pools").AddComponent<PoolManager>();
        manager.pools = std::move(pools);
        // The manager fills its pools during this frame, so the list has to be in place by now.
        Step();
        return manager;
    }
    std::vector<std::string> journal;
};

} // namespace

TEST_F(Pooling, HandsOutInARingAndSpawnsEveryTime) {
    // Each copy of one template shares the template's name; tell them apart by creation order.
    auto& manager = MakeManager({Pool::Of<Drop>(Named("D"), 3)});
    std::vector<Drop*> handed;
    for (int i = 0; i < 4; ++i)
        handed.push_back(manager.GetObject<Drop>());
    EXPECT_NE(handed[0], handed[1]);
    EXPECT_NE(handed[1], handed[2]);
    // The fourth request wraps round the ring of three and takes the first object again, although
    // nobody gave it back.
    EXPECT_EQ(handed[3], handed[0]);
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_TRUE(handed[0]->gameObject().ActiveSelf());
}

TEST_F(Pooling, ObjectsRestHiddenAfterCreation) {
    auto& manager = MakeManager({Pool::Of<Drop>(Named("D"), 2)});
    EXPECT_EQ(manager.pools[0].pooledObjects.size(), 2u);
    for (auto& object : manager.pools[0].pooledObjects)
        EXPECT_FALSE(object->gameObject().ActiveSelf());
    // Creation goes through OnCreated and OnDeactivate, not OnSpawn, so filling a pool records
    // nothing.
    EXPECT_TRUE(journal.empty());
}

TEST_F(Pooling, TheFirstPoolOfTheExactTypeWins) {
    auto& manager = MakeManager({Pool::Of<Drop>(Named("first"), 1), Pool::Of<Drop>(Named("second"), 1),
                                 Pool::Of<BigDrop>(Named("big", true), 1)});
    // The first pool holds one object and reuses it; repeated requests do not spill over into the
    // second.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(manager.GetObject<Drop>()->gameObject().Name(), "first");
    EXPECT_EQ(manager.GetObject<BigDrop>()->gameObject().Name(), "big");
}

TEST_F(Pooling, AnUnknownTypeGivesNothingAndChangesNoPool) {
    auto& manager = MakeManager({Pool::Of<Drop>(Named("D"), 2)});
    EXPECT_EQ(manager.GetObject<Bottle>(), nullptr);
    EXPECT_EQ(manager.pools[0].head, 0u);
    EXPECT_TRUE(journal.empty());
}

TEST_F(Pooling, DelayedActionRunsOnceAfterItsDelayUnlessItsOwnerIsDeactivated) {
    auto& owner = engine->CreateObject("owner").AddComponent<Component>();
    int ran = 0;
    DelayedAction action([&] { ++ran; }, 0.25f);
    action.Execute(owner);
    StepSeconds(0.1f);
    // Switching the owner off at 0.1 s drops the pending 0.25 s wait, and switching it on again
    // does not bring it back.
    owner.gameObject().SetActive(false);
    owner.gameObject().SetActive(true);
    StepSeconds(0.5f);
    EXPECT_EQ(ran, 0);

    // Two calls start two independent waits: neither has ended at 0.2 s, both have by 0.3 s.
    action.Execute(owner);
    action.Execute(owner);
    StepSeconds(0.2f);
    EXPECT_EQ(ran, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(ran, 2);
}
