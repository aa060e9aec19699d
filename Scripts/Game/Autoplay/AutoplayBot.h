// AutoplayBot: plays the game the way a person would, through the pointer only. It taps the start
// control once the main menu takes touches, then plays like a thumb on the joystick: it cuts the
// crops it needs most, sells at the gold ring once it carries enough, saves up for the cheapest land
// it may open and stands on its connection to pay, buys special upgrades at the upgrade ring when the
// gold allows, fights slimes that come close while its health holds and runs from them when it is low,
// waits out a respawn, picks an offer on the level-up screen and closes every panel it opens.
// It draws from its own seeded generator, so the game's random sequence is the same with or without it.
#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Input/ScriptedPointer.h"
#include "Platform/UI/Button.h"
#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Game/Autoplay/BotWorld.h"

#include <cstdint>
#include <random>

namespace Harvest {

class LandscapeConnectionHandler;

class AutoplayBot {
public:
    /// Produce carried before the bot walks to the sell ring.
    static constexpr int SellThreshold = 40;

    /// `layout` is the level being played.
    AutoplayBot(std::uint32_t seed, const LevelLayout& layout);

    /// Decides this frame's pointer input; call once before every engine frame.
    void Step(Platform::ScriptedPointer& pointer);

private:
    enum class Phase { WaitForMenu, Farm, Sell, Pay, Shop };

    /// Answers the level-up screen or the gold upgrade panel; true while one is up.
    bool AnswerPanels(Platform::ScriptedPointer& pointer);
    /// Taps `button` once the panel has been up a moment; true when it tapped.
    bool TapWhenReady(Platform::ScriptedPointer& pointer, const Platform::Button* button);
    /// Where to walk now, and whether to stand still on arrival.
    Platform::Vector3 ChooseTarget(Platform::Vector3 position, bool& standOnArrival);
    /// Kinds the next land still needs cost less to walk to; kinds gathered far more cost more.
    std::array<float, 4> CropCosts(const LandscapeConnectionHandler* land) const;
    bool CanPay(const LandscapeConnectionHandler& land) const;
    /// The cheapest special upgrade the gold covers, after what the next land needs; 0 when none.
    bool WantsToShop(const LandscapeConnectionHandler* land) const;
    /// Whether the farmer can walk to `point`: not inside a land that is still closed.
    bool Reachable(Platform::Vector3 point) const;
    /// Pushes a heading away from the upgrade ring when the farmer walks close past it.
    Platform::Vector3 AvoidUpgradeRing(Platform::Vector3 position, Platform::Vector3 heading) const;
    void Drag(Platform::ScriptedPointer& pointer, Platform::Vector3 heading);
    void Lift(Platform::ScriptedPointer& pointer);
    Platform::Vector3 WanderPoint();
    float Uniform(float min, float max);

    std::mt19937 _random;
    LevelLayout _layout;
    BotWorld _world;
    Phase _phase = Phase::WaitForMenu;
    bool _down = false;
    int _holdFrames = 0;
    int _panelFrames = 0;
    int _phaseFrames = 0;
    /// Offers picked so far, to spread the level-up picks over the tools.
    int _picks = 0;
    Platform::Vector2 _touchPoint{0};
    Platform::Vector3 _wander{0};
};

} // namespace Harvest
