// AutoplayBot: plays the game the way a person would, through the pointer only. It taps the start
// control once the main menu takes touches, then plays like a thumb on the joystick: it cuts the
// crops it needs most, sells at the gold ring once it carries enough, saves up for the cheapest land
// it may open and stands on its connection to pay, buys special upgrades at the upgrade ring when the
// gold allows, fights slimes that come close while its health holds and runs from them when it is low,
// waits out a respawn, picks an offer on the level-up screen and closes every panel it opens. A level
// it finishes it leaves on the success panel, so the run ends on the win, unless it plays on; a success
// panel that comes up as play starts (the level was finished in an earlier run) it answers with the
// next-level control, and it plays on in whichever level the reloaded scene builds.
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

    /// `levels` are the levels in play order; the stored level counter picks the one being played. A bot
    /// that plays on answers its own wins with the next-level control too.
    AutoplayBot(std::uint32_t seed, const LevelFile& levels, bool playOn = false);

    /// Decides this frame's pointer input; call once before every engine frame.
    void Step(Platform::ScriptedPointer& pointer);
    /// Whether the bot has finished the level it played: the success panel is up and takes touches.
    bool HasFinishedLevel() const;

private:
    enum class Phase { WaitForMenu, Farm, Sell, Pay, Shop };

    /// Starts over at the main menu of a scene it has not seen yet (the first, or one reloaded).
    void WatchForNewScene();
    /// Answers the level-up screen, the gold upgrade panel or the success panel; true while one is up.
    bool AnswerPanels(Platform::ScriptedPointer& pointer);
    /// Taps `button` once the panel has been up a moment; true when it tapped.
    bool TapWhenReady(Platform::ScriptedPointer& pointer, const Platform::Button* button);
    /// Where to walk now, and whether to stand still on arrival.
    Platform::Vector3 ChooseTarget(Platform::Vector3 position, bool& standOnArrival);
    /// Kinds the next land still needs cost less to walk to; kinds gathered far more cost more.
    PerProduce<float> CropCosts(const LandscapeConnectionHandler* land) const;
    bool CanPay(const LandscapeConnectionHandler& land) const;
    /// The cheapest special upgrade the gold covers, after what the next land needs; 0 when none.
    bool WantsToShop(const LandscapeConnectionHandler* land) const;
    /// Pushes a heading away from the upgrade ring when the farmer walks close past it.
    Platform::Vector3 AvoidUpgradeRing(Platform::Vector3 position, Platform::Vector3 heading) const;
    /// The heading to drag along: `heading`, or a sidestep while one runs. A farmer who has hardly moved
    /// for a while is pressed against something between him and his goal (a stall, a fence, a slime),
    /// and steps sideways for a moment before heading on.
    Platform::Vector3 Unstick(Platform::Vector3 position, Platform::Vector3 heading);
    void Drag(Platform::ScriptedPointer& pointer, Platform::Vector3 heading);
    void Lift(Platform::ScriptedPointer& pointer);
    Platform::Vector3 WanderPoint();
    float Uniform(float min, float max);

    std::mt19937 _random;
    LevelFile _levels;
    /// The level being played, with its store keys.
    LevelLayout _layout;
    /// The user interface of the scene being played: a new one means the scene was (re)loaded.
    Platform::Ref<Platform::Object> _scene;
    /// Whether the level was finished already when the bot started playing it.
    bool _startedFinished = false;
    bool _playOn = false;
    BotWorld _world;
    Phase _phase = Phase::WaitForMenu;
    bool _down = false;
    int _holdFrames = 0;
    int _panelFrames = 0;
    int _phaseFrames = 0;
    /// Set when a visit to the upgrade ring ends, until the farmer has walked off it.
    bool _leaveUpgradeRing = false;
    /// Offers picked so far, to spread the level-up picks over the tools.
    int _picks = 0;
    Platform::Vector2 _touchPoint{0};
    /// Where the farmer stood when the bot last looked at his progress, and the frames since.
    Platform::Vector3 _progressMark{0};
    int _progressFrames = 0;
    /// The sidestep under way and the frames it has left.
    Platform::Vector3 _sidestep{0};
    int _sidestepFrames = 0;
    Platform::Vector3 _wander{0};
};

} // namespace Harvest
