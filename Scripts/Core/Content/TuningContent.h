// TuningContent: the game's tuning values (Content/tuning.json): speeds, times, framings, colours,
// crops and their produce, the sickle's tiers and special upgrades, the heads-up display's timings.
// Read and range-checked once at start-up.
#pragma once

#include "Platform/Core/Math.h"
#include "Scripts/Core/Content/DragTutorialTuning.h"
#include "Scripts/Core/Content/EnemyTuning.h"
#include "Scripts/Core/Content/FeedbackTuning.h"
#include "Scripts/Core/Content/HintTuning.h"
#include "Scripts/Core/Content/LandTuning.h"
#include "Scripts/Core/Content/PauseScreenTuning.h"
#include "Scripts/Core/Content/RenderTuning.h"
#include "Scripts/Core/Content/ShoesTuning.h"
#include "Scripts/Core/Content/UpgradeScreensTuning.h"
#include "Scripts/Core/Content/WaterBottleTuning.h"
#include "Scripts/Model/Item.h"

#include <array>
#include <string>
#include <vector>

namespace Harvest {

/// The player's health regeneration: regenValue health every skillCooldown seconds of play.
struct PlayerRegenerationTuning {
    std::string skillID = "health";
    float skillCooldown = 3.f;
    float regenValue = 2.f;
};

/// The player controller's values: the stay at the sell and upgrade points, and the hit flash.
struct PlayerControllerTuning {
    /// Seconds the player must stay in the sell or upgrade area; also the indicators' animation time.
    float needTimeForMakeAction = 1.f;
    /// Background alpha reached at the end of a stay.
    float indicateTransparency = 0.6f;
    /// Seconds of each half of the hit flash.
    float hitEffectDuration = 0.1f;
    /// The body's resting colour ("bodyColor" in the tuning file), and the colour a hit flashes it to.
    Platform::Color originalColor = Platform::Color::Hex(0x3f7fd9);
    Platform::Color hitColor = Platform::Color::Hex(0xff4040);
    /// Farthest one physics step's hits may push the player before the body is stopped again, world
    /// units: a heavier hit pushes no further.
    float maxKnockBackDistance = 1.5f;
    /// Share of every resource count lost at a death.
    float deathPenaltyShare = 0.2f;
    /// World units a respawn keeps the farmer from every slime: he comes back at the spawn point when
    /// it is that free, else at the nearest free spot around it that he could walk to.
    float respawnClearance = 3.f;
    /// Farthest from the spawn point that a free spot is looked for; with none free, the spawn point.
    float respawnSearchRadius = 10.f;
};

struct PlayerTuning : PlayerControllerTuning {
    /// Starting running speed, world units per second.
    float movementSpeed = 9.f;
    /// How fast the facing follows the joystick's direction, per second.
    float rotationSpeed = 10.f;
    /// Health before the first level-up.
    float maxHealth = 100.f;
    PlayerRegenerationTuning regeneration;
};

/// How the normal framing keeps a second point (the hint's target) in view beside the player.
struct KeepInViewTuning {
    /// Largest share of the way from the player toward the point that the look point moves.
    float blend = 0.4f;
    /// Ground distances from the player: up to `nearRange` the point counts fully, beyond `farRange`
    /// not at all, and in between less and less.
    float nearRange = 16.f;
    float farRange = 26.f;
    /// Largest factor on the follow offset when the camera pulls back to fit both.
    float maxPullBack = 1.4f;
    /// Share of the half screen, from its centre, that the player and the point are kept within.
    float margin = 0.8f;
    /// How quickly the look point and the pull-back follow their goals, per second.
    float easeSpeed = 2.5f;
    /// Seconds a new framing must hold before the camera moves to it: a short stop, or a target that
    /// changes for a moment, leaves the framing as it is.
    float settleTime = 1.5f;
    /// Changes of the pull-back factor and of the look shift (world units) smaller than these are no new
    /// framing at all.
    float pullBackBand = 0.08f;
    float shiftBand = 1.5f;
};

/// The short look toward a land as it opens: the camera follows the land's centre instead of the player
/// for a while, then eases back to the player at the normal speed.
struct LandLookTuning {
    /// Seconds the camera follows the land.
    float lookTime = 1.8f;
    /// How quickly it heads for the land, per second.
    float followSpeed = 2.f;
};

/// How scenery standing between the camera and the player (a stall) keeps him in sight.
struct SeeThroughTuning {
    /// The scenery's alpha while it stands in the way, 0..1.
    float alpha = 0.4f;
    /// How fast the alpha moves toward solid or see-through, per second.
    float speed = 6.f;
};

/// The camera's two framings, each an offset from the player, a viewing angle (Euler angles in degrees)
/// and a follow speed (per second), and its field of view. The speeds are "followSpeed" and
/// "pausedFollowSpeed" in the tuning file.
struct CameraTuning {
    Platform::Vector3 followOffset{0, 20, -15};
    Platform::Vector3 followRotation{52, 0, 0};
    float cameraFollowSpeed = 5.f;
    Platform::Vector3 pausedFollowOffset{0, 9, -9};
    Platform::Vector3 pausedFollowRotation{40, 0, 0};
    float pausedCameraFollowSpeed = 3.f;
    /// The title's framing behind the main menu; the camera eases to the normal one when play starts.
    Platform::Vector3 titleFollowOffset{0, 14, -6.5f};
    Platform::Vector3 titleFollowRotation{65, 0, 0};
    float fieldOfView = 45.f;
    /// How far the normal framing may go to keep a second point in view.
    KeepInViewTuning keepInView;
    /// The short look toward a land as it opens ("landLook").
    LandLookTuning landLook;
    /// "seeThroughAlpha" and "seeThroughSpeed" in the tuning file.
    SeeThroughTuning seeThrough;
};

/// The heads-up display: the resource bars that slide in on change and hide after an interval, the
/// health bar that scales in and out, the experience bar's flash.
struct HudTuning {
    /// Health-bar holder scale while shown and while hidden.
    Platform::Vector3 originalScale{1, 1, 1};
    Platform::Vector3 shrinkScale{0, 0, 0};
    Platform::Color originalBarColor = Platform::Color::Hex(0x7c5cff);
    Platform::Color colorToChange = Platform::Color::Hex(0xffffff);
    /// Local x of a resource bar while shown and while hidden (mirrored for wheat and corn).
    float holderOriginalPosition = 0.f;
    float holderHidePosition = -400.f;
    /// Seconds without change after which a bar hides.
    float holderDisappearInterval = 2.5f;
    /// Share of a world sign's height on screen above the display's top band at which it has faded out.
    float signFadeShare = 0.5f;
};

struct UITuning {
    float fadeTime = 0.25f;
    /// Seconds a screen takes no press after it is asked for.
    float pressGuard = 0.3f;
    HudTuning hud;
    /// The level-up tool upgrade screen and the gold upgrade panel.
    UpgradeScreensTuning upgrades;
    /// The pause screen and the keyboard and gamepad focus.
    PauseScreenTuning pause;
    /// The hand that shows a new player the drag.
    DragTutorialTuning dragTutorial;
};

/// One crop kind's plant block values.
struct CropTuning {
    /// Drops thrown out per kill; 0 throws none.
    int dropCount = 3;
    /// Produce one kill is worth, shared out over the drops (integer division).
    int gainValue = 3;
    /// Seconds of each half of the hit flash.
    float hitEffectDuration = 0.08f;
    Platform::Color hitColor = Platform::Color::Hex(0xffffff);
    /// Seconds between the end of the shrink and the start of the regrowth.
    float respawnTime = 6.f;
    float baseHealth = 10.f;
    float expDrop = 5.f;
    Platform::Color wetColor = Platform::Color::Hex(0x5b3a22);
    Platform::Color dryColor = Platform::Color::Hex(0xb08a5a);
};

/// One produce kind's flying drop.
struct DropTuning {
    /// Upper bound of a sellable drop's speed, world units per second.
    float baseSpeed = 30.f;
    /// Gold one sell drop pays.
    int sellPrice = 1;
    /// Farthest a drop bursts out from the plant or the player before it flies on, world units: kept
    /// short, so a drop never seems to leave over the fence.
    float burstDistance = 6.f;
};

struct ProduceTuning {
    CropTuning crop;
    DropTuning drop;
};

/// The resource ledger and the sale.
struct EconomyTuning {
    /// How much produce one sell drop stands for (at least 1).
    int sellDivider = 10;
    /// Most sell drops of one kind in flight from one sale; a bigger sale makes each drop pay for several.
    int sellDropLimit = 40;
};

/// The steady save of the progress.
struct SaveTuning {
    /// Seconds of play between two saves; more than 0 and at most 30, so a killed process loses little.
    float interval = 10.f;
};

struct SickleLevel {
    std::string description;
    float attackDamageBonus = 0;
    float heavinessBonus = 0;
    float hitRangeBonus = 0;
    float hitSpeedBonus = 0;
    float cooldownBonus = 0;
};

struct SpecialSickleUpgrade {
    /// Also the key under which it is stored.
    std::string id;
    bool isObtained = false;
    float attackDamage = 0;
    std::string description;
    int unlockPrice = 0;
};

struct SickleTuning {
    std::string itemName = "Sickle";
    /// The sprite the upgrade offers show for the tool.
    std::string itemIcon = "Crescent";
    int maxLevel = 5;
    std::string skillID = "sickle";
    /// Seconds between the end of one swing and the start of the next, before tiers.
    float baseSkillCooldown = 0.6f;
    float baseHeaviness = 1.f;
    float baseDamage = 5.f;
    /// Swing-speed multiplier before tiers.
    float baseAttackSpeed = 1.f;
    /// Index L is applied when the sickle goes from level L to L + 1 (levels start at 1, so index 0
    /// never is); at least maxLevel entries.
    std::vector<SickleLevel> levelTiers;
    std::vector<SpecialSickleUpgrade> specialUpgrades;
};

struct Tuning {
    PlayerTuning player;
    CameraTuning camera;
    UITuning ui;
    EconomyTuning economy;
    /// Indexed by ProduceIndex.
    PerProduce<ProduceTuning> produce;
    SickleTuning sickle;
    ShoesTuning shoes;
    LandTuning lands;
    WaterBottleTuning waterBottle;
    EnemyTuning enemies;
    SaveTuning save;
    HintTuning hint;
    FeedbackTuning feedback;
    /// The renderer's quality levels; the game itself never reads them.
    Platform::RenderQualitySettings render;

    const ProduceTuning& Of(Item kind) const { return produce[ProduceIndex(kind)]; }
};

/// Reads and checks the tuning file; throws ContentError naming the file, the field and the problem.
Tuning LoadTuningFile(const std::string& path);

} // namespace Harvest
