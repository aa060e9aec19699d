// The single-instance styles reached through a small interface, the way a lower layer reaches a
// component above it: the registered or found component answers, and one destroyed reads as missing.
#include "Scripts/Helpers/Singleton.h"
#include "Support/GameFixture.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Harvest;
using namespace Platform;

namespace {

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual int Greet() const = 0;
};

class Greeter : public Component, public IGreeter {
public:
    int id = 0;
    // Registering from Awake means that making a greeter is enough to put it in the place of the
    // one registered before it.
    void Awake() override { Registered<IGreeter>::Register(*this, *this); }
    int Greet() const override { return id; }
};

class SingleInstance : public GameFixture {
protected:
    Greeter& Make(int id) {
        auto& greeter = engine->CreateObject("Greeter " + std::to_string(id)).AddComponent<Greeter>();
        // The id is set once AddComponent has returned, so code that runs while the component is
        // being added still sees 0.
        greeter.id = id;
        return greeter;
    }
};

TEST_F(SingleInstance, TheLastRegisteredComponentAnswersUntilItIsDestroyed) {
    EXPECT_EQ(Registered<IGreeter>::Get(), nullptr);
    Make(1);
    Greeter& second = Make(2);
    ASSERT_NE(Registered<IGreeter>::Get(), nullptr);
    EXPECT_EQ(Registered<IGreeter>::Get()->Greet(), 2);

    second.gameObject().Destroy();
    Step();
    // Greeter 1 is still alive here, yet the answer is null: losing the last registered component
    // does not bring back an earlier one.
    EXPECT_EQ(Registered<IGreeter>::Get(), nullptr) << "a destroyed component must not answer";
}

TEST_F(SingleInstance, AnInterfaceIsFoundInTheSceneKeptAndFoundAgainWhenItsComponentIsGone) {
    Greeter& first = Make(1);
    Make(2);
    ASSERT_NE(LazyInstance<IGreeter>::Instance(), nullptr);
    // Greeter 2 registered last, but the scene search finds greeter 1, so the two styles can
    // answer differently.
    EXPECT_EQ(LazyInstance<IGreeter>::Instance()->Greet(), 1);

    first.gameObject().Destroy();
    Step();
    ASSERT_NE(LazyInstance<IGreeter>::Instance(), nullptr);
    EXPECT_EQ(LazyInstance<IGreeter>::Instance()->Greet(), 2);

    std::vector<IGreeter*> found;
    // Greeter 2 is still alive elsewhere in the scene; searching from the new object alone keeps
    // the count at 1.
    Make(3).gameObject().GetComponentsInChildren(found, true);
    ASSERT_EQ(found.size(), 1u) << "components are found by an interface they answer";
    EXPECT_EQ(found[0]->Greet(), 3);
}

} // namespace
