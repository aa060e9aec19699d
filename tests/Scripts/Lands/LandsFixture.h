// LandsFixture: the economy's world with one closed land built by the real land builder beside the
// player: a piece of ground east of the origin with one wheat field, its connection area west of it,
// and a loot pile on the open ground. The price and the pile's contents are set per test before
// BuildLevel(); the player is moved onto and off the areas as a player would walk. Records the lost,
// gained and attack events.
#pragma once

#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Economy/EconomyFixture.h"
#include "Scripts/Game/LandscapeConnectionHandler.h"
#include "Scripts/Game/LootHandler.h"
#include "Scripts/Scene/LandTemplates.h"

#include <array>
#include <string>
#include <vector>

/// Every lost and gained event and every StopAttack and ResumeAttack, in order of arrival.
struct LandEvents {
    std::array<std::vector<int>, 5> lost, gained;
    int stopAttack = 0, resumeAttack = 0;

    template <std::size_t I> void Lost(int amount) { lost[I].push_back(amount); }
    template <std::size_t I> void Gained(int amount) { gained[I].push_back(amount); }
    void Stop() { ++stopAttack; }
    void Resume() { ++resumeAttack; }
    void Clear() { *this = LandEvents{}; }
};

class LandsFixture : public EconomyFixture {
protected:
    using Item = Harvest::LandscapeConnectionHandler::Item;
    static constexpr Platform::Vector3 ConnectionPosition{6, 0, -10};
    static constexpr Platform::Vector3 PilePosition{-8, 0, -10};
    static constexpr Platform::Vector3 Away{0, 0, 0};

    LandsFixture() {
        using namespace Harvest;
        layout.name = "Lands";
        layout.groundSize = {100, 100};
        LandLayout land;
        land.key = "Farm2";
        land.position = {20, 0, -10};
        land.size = {20, 20};
        land.fields.push_back({Item::Wheat, {14, 0, -12}, 3, 2, 2.f, 2.f});
        land.connection.position = ConnectionPosition;
        land.connection.size = 4;
        layout.lands.push_back(land);
        LootPileLayout pile;
        pile.id = "Chest";
        pile.position = PilePosition;
        layout.lootPiles.push_back(pile);
        Subscribe(true);
        Begin();
    }
    ~LandsFixture() override { Subscribe(false); }

    Harvest::LandLayout& Land() { return layout.lands[0]; }

    /// Builds the lands and the pile (again, after destroying an earlier build) and starts them, as a
    /// new scene does over the same store.
    void BuildLevel() {
        if (level) level->Destroy();
        Step();
        level = &engine->CreateObject("Land Level");
        Harvest::BuildLands(*level, layout, tuning);
        Step();
        connection = Harvest::LandscapeConnectionHandler::Find(Land().key);
        pile = level->GetComponentInChildren<Harvest::LootHandler>(true);
        ASSERT_TRUE(connection);
        ASSERT_TRUE(pile);
    }

    /// Sets the ledger's count of a resource to `amount`.
    void Hold(Resource resource, int amount) { Give(resource, amount - ledger->Amount(resource)); }

    /// A frame as long as a physics step: each such frame reports contacts exactly once.
    static constexpr float StepTime = 0.02f;

    /// Moves the player onto `where` (or off, to Away); physics reports it within the one frame run.
    void MoveTo(Platform::Vector3 where) {
        player->transform().SetPosition(where);
        Step(1, StepTime);
    }
    /// Stands at the connection for the whole stay, then leaves.
    void PayVisit() {
        MoveTo(ConnectionPosition);
        StepSeconds(tuning.lands.needTimeForUnlock + 0.1f);
        MoveTo(Away);
    }

    Platform::GameObject* LandContent() const { return connection->landToUnlock.Get(); }
    bool BordersActive() const {
        for (const auto& fence : connection->borderColliders)
            if (fence && fence->ActiveSelf()) return true;
        return false;
    }
    int Stored(const std::string& key) { return Store().GetInt(key, -1); }

    Harvest::LevelLayout layout;
    Platform::GameObject* level = nullptr;
    Harvest::LandscapeConnectionHandler* connection = nullptr;
    Harvest::LootHandler* pile = nullptr;
    LandEvents events;

private:
    void Subscribe(bool on) {
        using E = Harvest::GameEvents;
        std::array<Platform::Event<int>*, 5> lostEvents{&E::OnGoldLost, &E::OnEggplantLost, &E::OnTomatoLost,
                                                        &E::OnWheatLost, &E::OnCornLost};
        std::array<Platform::Event<int>*, 5> gainedEvents{
            &E::OnGoldGained, &E::OnEggplantGained, &E::OnTomatoGained, &E::OnWheatGained, &E::OnCornGained};
        std::array<void (LandEvents::*)(int), 5> onLost{&LandEvents::Lost<0>, &LandEvents::Lost<1>,
                                                        &LandEvents::Lost<2>, &LandEvents::Lost<3>,
                                                        &LandEvents::Lost<4>};
        std::array<void (LandEvents::*)(int), 5> onGained{&LandEvents::Gained<0>, &LandEvents::Gained<1>,
                                                          &LandEvents::Gained<2>, &LandEvents::Gained<3>,
                                                          &LandEvents::Gained<4>};
        for (std::size_t i = 0; i < 5; ++i) {
            if (on) {
                lostEvents[i]->Subscribe(&events, onLost[i]);
                gainedEvents[i]->Subscribe(&events, onGained[i]);
            } else {
                lostEvents[i]->Unsubscribe(&events, onLost[i]);
                gainedEvents[i]->Unsubscribe(&events, onGained[i]);
            }
        }
        if (on) {
            E::StopAttack.Subscribe(&events, &LandEvents::Stop);
            E::ResumeAttack.Subscribe(&events, &LandEvents::Resume);
        } else {
            E::StopAttack.Unsubscribe(&events, &LandEvents::Stop);
            E::ResumeAttack.Unsubscribe(&events, &LandEvents::Resume);
        }
    }
};
