// LandscapeConnectionHandler: the gate of a closed piece of land. Standing in its area for a while pays
// in its price (gold, produce, and optionally a minimum player level that is only compared): everything
// the player holds of each item, up to what is still owed, is taken at once and unlock drops burst from
// the player as the sign of it. Every payment saves the whole progress at once, what is still owed per
// land and item among it, so a land can be paid off over several visits and restarts and the same
// produce never pays twice; once nothing is owed and the level is high enough, the land opens, is
// saved as open and pops in, its fences burst away, the camera looks at it and a banner names it; the
// level handler hears of it, since the last land of a level finishes the level. What is owed and whether the
// land is open live in the progress. Depends on the progress, GameEvents, SaveLoadManager, the resource
// ledger, the player controller and the tweens.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/Graphic.h"
#include "Scripts/Core/ILand.h"
#include "Scripts/Helpers/FrameAction.h"
#include "Scripts/Model/Item.h"
#include "Scripts/Model/Progress.h"

#include <string>
#include <vector>

namespace Harvest {

class LandscapeConnectionHandler : public Platform::Component, public ILand, private IProgressListener {
public:
    /// The items of a price, in the order they are loaded, paid and stored.
    using Item = Harvest::Item;
    static constexpr PerItem<Item> AllItems = Harvest::AllItems;

    /// Each item's key in the store, appended to `landscapeKey`: the item's name.
    static inline const PerItem<std::string> ItemKeys = [] {
        PerItem<std::string> keys;
        for (Item item : AllItems)
            keys[Index(item)] = std::string(NameOf(item));
        return keys;
    }();
    static inline const std::string& GoldKey = ItemKeys[Index(Item::Gold)];
    static inline const std::string& EggplantKey = ItemKeys[Index(Item::Eggplant)];
    static inline const std::string& TomatoKey = ItemKeys[Index(Item::Tomato)];
    static inline const std::string& WheatKey = ItemKeys[Index(Item::Wheat)];
    static inline const std::string& CornKey = ItemKeys[Index(Item::Corn)];

    /// Seconds the opening land's pieces take to pop back to their size.
    static constexpr float UnlockAnimationDuration = 1.5f;
    /// Most unlock drops one payment of one item throws.
    static constexpr int MaxUnlockDrops = 20;

    /// The land this connection opens; inactive while the land is closed.
    Platform::Ref<Platform::GameObject> landToUnlock;
    /// The name the banner shows as the land opens; empty: the banner's own words.
    std::string landName;
    /// The connection's key in the progress store; unique per connection.
    std::string landscapeKey;
    /// Ring whose fill shows the progress of a stay (0 to 1).
    Platform::Ref<Platform::Image> borderIndicator;
    /// Played when the land opens.
    Platform::Ref<Platform::ParticleSystem> unlockParticle;
    /// The fences that block the way while the land is closed.
    std::vector<Platform::Ref<Platform::GameObject>> borderColliders;
    /// Alpha `correctIndicator` fades to during a stay, 0 to 1.
    float indicateTransparency = 0.6f;
    /// Highlight that fades in while the player stands in the area.
    Platform::Ref<Platform::Image> correctIndicator;
    /// The closed-state display (price board, area rings); deactivated when the land opens.
    Platform::Ref<Platform::GameObject> unlockObject;
    /// Seconds of stay before a payment; also the length of the indicator animations.
    float needTimeForUnlock = 1.f;
    /// Pieces that pop in when the land opens; missing entries are skipped.
    std::vector<Platform::Ref<Platform::Transform>> objectsToApplyUnlockAnimation;
    bool isLevelNeededForUnlock = false;
    /// The player level the land asks for when `isLevelNeededForUnlock` is set.
    int minimumLevelToUnlock = 1;
    /// Per item, indexed by item: whether it is part of the price, its price, and the label that shows
    /// what is still owed of it.
    PerItem<bool> isNeededForUnlock{};
    PerItem<int> countToUnlock{};
    PerItem<Platform::Ref<Platform::Text>> countTexts;
    // The same fields by item name: views onto the tables above. A connection cannot be copied, so they
    // always point into its own tables.
    bool& isGoldNeededForUnlock = isNeededForUnlock[Index(Item::Gold)];
    bool& isEggplantNeededForUnlock = isNeededForUnlock[Index(Item::Eggplant)];
    bool& isTomatoNeededForUnlock = isNeededForUnlock[Index(Item::Tomato)];
    bool& isWheatNeededForUnlock = isNeededForUnlock[Index(Item::Wheat)];
    bool& isCornNeededForUnlock = isNeededForUnlock[Index(Item::Corn)];
    int& goldCountToUnlock = countToUnlock[Index(Item::Gold)];
    int& eggplantCountToUnlock = countToUnlock[Index(Item::Eggplant)];
    int& tomatoCountToUnlock = countToUnlock[Index(Item::Tomato)];
    int& wheatCountToUnlock = countToUnlock[Index(Item::Wheat)];
    int& cornCountToUnlock = countToUnlock[Index(Item::Corn)];
    Platform::Ref<Platform::Text>& goldText = countTexts[Index(Item::Gold)];
    Platform::Ref<Platform::Text>& eggplantText = countTexts[Index(Item::Eggplant)];
    Platform::Ref<Platform::Text>& tomatoText = countTexts[Index(Item::Tomato)];
    Platform::Ref<Platform::Text>& wheatText = countTexts[Index(Item::Wheat)];
    Platform::Ref<Platform::Text>& cornText = countTexts[Index(Item::Corn)];

    LandscapeConnectionHandler() = default;
    LandscapeConnectionHandler(const LandscapeConnectionHandler&) = delete;
    LandscapeConnectionHandler& operator=(const LandscapeConnectionHandler&) = delete;

    /// Opens the land at once when it is stored as open (fences and closed display gone, no pop-in),
    /// else closes it; loads the stored remainders.
    void Start() override;
    /// Files the land in the engine's list of lands in play, which the objective hint reads, and listens
    /// to the progress for what the land still owes.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;

    const std::string& LandscapeKey() const { return landscapeKey; }
    /// Whether the land is open (stored as open at scene start, or opened since).
    bool IsOpen() const override;
    /// The land's state in the progress; none before the scene starts.
    const LandProgress* State() const;
    /// Whether the item is part of the price.
    bool IsNeeded(Item item) const;
    /// What is still owed of the item (the full price until the land's state is loaded; 0 or less once
    /// paid; meaningful only when it is needed).
    int Owed(Item item) const;
    /// What a stay completed now would take of the item: what the player holds, up to what is owed.
    int WouldPay(Item item) const;
    /// Everything still owed over the items of the price, gold and produce alike; paid items count 0.
    long long TotalOwed() const;
    /// The item's key in the store, appended to `landscapeKey`.
    static const std::string& KeyOf(Item item);
    /// Time the player has stood in the area during this visit.
    float TimeInArea() const { return _timePassedInUpgradeArea; }
    /// Whether the player stands in the area and the stay has not yet paid.
    bool IsStaying() const { return _onUpdate.Contains(&LandscapeConnectionHandler::StayInArea); }
    /// Whether the player's level is high enough for the land (always, when it asks for none).
    bool IsLevelMet() const;
    /// The connection with this key among the live ones of the scene, or nullptr.
    static LandscapeConnectionHandler* Find(const std::string& landscapeKey);

private:
    void StayInArea();
    /// The ring's fill and highlight rising over a stay, or falling back once it ends or is held.
    void ShowStayFilling();
    void ShowStayEmptying();
    void Pay();
    bool AreRequirementsMet() const;
    void OpenLand();
    void DeactivateBorders();
    /// The price of the item as the content gives it.
    int Price(Item item) const;
    /// Shows what is still owed once the progress tells of a change to this land.
    void OnLandChanged(const LandProgress& land) override;
    void ShowCounts() const;

    Platform::Sequence _indicateSequence;
    Platform::Sequence _defaultSequence;
    float _timePassedInUpgradeArea = 0;
    bool _stayHeld = false;
    FrameAction<LandscapeConnectionHandler> _onUpdate;
};

} // namespace Harvest
