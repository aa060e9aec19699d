// A component switched off and on again during play hears its events again, whichever way it
// subscribes: the ledger counts, the schedulers hold and go on, input switches off on a pause.
#include "Platform/Core/Component.h"
#include "Scripts/Core/CooldownHandler.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Game/Tools/Sickle/SickleHandler.h"
#include "Scripts/Game/Utility/ResourceHandler.h"
#include "Scripts/Player/PlayerFixture.h"

#include <functional>
#include <string>

using namespace Harvest;

namespace {

class Reenable : public PlayerFixture {
protected:
    Reenable() {
        Platform::GameObject& managers = *engine->Find("Managers");
        ledger = &managers.AddComponent<ResourceHandler>();
        scheduler = &managers.AddComponent<CooldownHandler>();
        StartGame();
    }
    /// Switches the component off for a frame and on again.
    void SwitchOffAndOn(Platform::Component& component) {
        component.SetEnabled(false);
        Step();
        component.SetEnabled(true);
        Step();
    }

    ResourceHandler* ledger = nullptr;
    CooldownHandler* scheduler = nullptr;
};

TEST_F(Reenable, EachComponentHearsItsEventsAgain) {
    struct Case {
        std::string name;
        Platform::Component* component;
        std::function<void()> raise;
        std::function<bool()> heard;
    };
    const Case cases[] = {
        {"ledger", ledger, [] { GameEvents::OnWheatGained.Raise(7); },
         [this] { return ledger->Wheat() == 7; }},
        {"scheduler", scheduler, [] { GameEvents::OnGamePaused.Raise(); },
         [this] { return !scheduler->IsGameActive(); }},
        {"input", input, [] { GameEvents::OnGamePaused.Raise(); }, [this] { return !input->IsInputOn(); }},
        {"sickle", playerObject->GetComponent<SickleHandler>(), [] { GameEvents::StopAttack.Raise(); },
         [this] { return !scheduler->IsCooldownActive(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEvents::OnGameResume.Raise();
        GameEvents::ResumeAttack.Raise();
        scheduler->ContinueCooldown();
        SwitchOffAndOn(*c.component);
        c.raise();
        EXPECT_TRUE(c.heard());
    }
}

} // namespace
