// AutoplayBot: plays the game the way a person would, through the pointer only. It taps the start
// control once the main menu takes touches, then farms like a finger on the joystick: it drags toward
// the nearest grown crop (walking further for a kind it has gathered less of), carries the harvest to the
// sell ring once it holds enough and stands there until the sale is made, steers round the upgrade ring, and
// closes any panel that opens. It draws from its own seeded generator, so the game's random sequence is the
// same with or without it.
#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Input/ScriptedPointer.h"
#include "Scripts/Core/Content/LevelContent.h"

#include <cstdint>
#include <random>
#include <vector>

namespace Harvest {

class PlantBlock;

class AutoplayBot {
public:
    /// Produce carried before the bot walks to the sell ring.
    static constexpr int SellThreshold = 40;

    /// `layout` is the level being played.
    AutoplayBot(std::uint32_t seed, const LevelLayout& layout);

    /// Decides this frame's pointer input; call once before every engine frame.
    void Step(Platform::ScriptedPointer& pointer);

private:
    enum class Phase { WaitForMenu, Farm, Sell };

    bool AnswerPanel(Platform::ScriptedPointer& pointer);
    /// Where to walk now: the nearest grown crop, the sell ring, or a wander point.
    Platform::Vector3 ChooseTarget(Platform::Vector3 position);
    const PlantBlock* NearestGrownCrop(Platform::Vector3 position);
    /// Pushes a heading away from the upgrade ring when the farmer walks close past it.
    Platform::Vector3 AvoidUpgradeRing(Platform::Vector3 position, Platform::Vector3 heading) const;
    void Drag(Platform::ScriptedPointer& pointer, Platform::Vector3 heading);
    void Lift(Platform::ScriptedPointer& pointer);
    Platform::Vector3 WanderPoint();
    float Uniform(float min, float max);

    std::mt19937 _random;
    LevelLayout _layout;
    Phase _phase = Phase::WaitForMenu;
    bool _down = false;
    int _holdFrames = 0;
    int _panelFrames = 0;
    int _sellFrames = 0;
    int _cropScanFrames = 0;
    Platform::Vector2 _touchPoint{0};
    Platform::Vector3 _wander{0};
    struct Crop {
        Platform::Ref<PlantBlock> block;
        ProduceKind kind;
    };
    std::vector<Crop> _crops;
    std::vector<PlantBlock*> _scan;
};

} // namespace Harvest
