/*
 * Checks that haptics play only when the device supports them and they are switched on, and that
 * the static calls do nothing in an engine without a haptics system. The device moves into the
 * system, and a plain pointer kept from before reads what it played.
 */
#include "Platform/Haptics/Haptics.h"

#include "Platform/Core/Core.h"

#include <gtest/gtest.h>
#include <memory>

using namespace Platform;

TEST(Haptics, PlaysOnlyWhenEnabledAndSupported) {
    struct Case {
        bool supported, enabled;
        std::size_t played;
    };
    // Each case asks for two impacts, so the count is 2 or 0.
    const Case cases[] = {{true, true, 2}, {true, false, 0}, {false, true, 0}, {false, false, 0}};
    for (const Case& c : cases) {
        Engine engine;
        auto owned = std::make_unique<HeadlessHapticDevice>(c.supported);
        HeadlessHapticDevice* device = owned.get();
        engine.AddSystem<HapticsSystem>(std::move(owned));
        Haptics::SetEnabled(c.enabled);

        Haptics::Play(HapticType::LightImpact);
        Haptics::Play(HapticType::MediumImpact);
        EXPECT_EQ(device->Played().size(), c.played)
            << "supported " << c.supported << " enabled " << c.enabled;
        EXPECT_EQ(Haptics::IsEnabled(), c.enabled);
        EXPECT_EQ(Haptics::IsSupported(), c.supported);
    }
}

TEST(Haptics, WithoutASystemNothingHappens) {
    Engine engine;
    Haptics::SetEnabled(true);
    Haptics::Play(HapticType::MediumImpact);
    // With no system to hold it, the switch just set to true reads back as false.
    EXPECT_FALSE(Haptics::IsEnabled());
    EXPECT_FALSE(Haptics::IsSupported());
}
