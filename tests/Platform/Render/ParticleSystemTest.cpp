// Particle bursts: how far up their particles leave, from a full sphere down to a flat ring.
#include "Platform/Render/ParticleSystem.h"

#include "Platform/Core/Core.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace Platform;

TEST(ParticleSystem, VerticalSpreadFlattensABurstIntoARing) {
    struct Case {
        const char* what;
        float spread;
        bool flat;
    };
    const Case cases[] = {
        {"sphere", 1.f, false},
        {"ring", 0.f, true},
        {"spread that is no number bursts flat rather than nowhere", std::numeric_limits<float>::quiet_NaN(),
         true},
    };
    Engine engine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& object = engine.CreateObject(c.what);
        object.transform().SetPosition({3, 2, 1});
        auto& particles = object.AddComponent<ParticleSystem>();
        // The burst is as large as the limit, so all 40 particles must be alive at once.
        particles.settings.burstCount = 40;
        particles.settings.maxParticles = 40;
        particles.settings.verticalSpread = c.spread;
        // Settings are in place before Awake and Play, and no frame runs afterwards, so the
        // particles are seen just as they left.
        particles.Awake();
        particles.Play();
        ASSERT_EQ(particles.LiveCount(), 40u);
        float highest = 0;
        for (std::size_t i = 0; i < particles.LiveCount(); ++i) {
            const Particle& p = particles.Particles()[i];
            // Must come before the maximum below: std::max(highest, NaN) returns highest, so a
            // broken velocity would go unnoticed there.
            ASSERT_TRUE(Math::IsFinite(p.position) && Math::IsFinite(p.velocity));
            EXPECT_GT(glm::length(p.velocity), 0.f) << "every particle flies off";
            // The vertical share of the speed, up or down alike: 0 is level, 1 is straight up or
            // down, and a velocity of (3, 4, 0) gives 0.8.
            highest = std::max(highest, std::fabs(p.velocity.y) / glm::length(p.velocity));
        }
        if (c.flat)
            EXPECT_LT(highest, 1e-5f);
        else
            EXPECT_GT(highest, 0.5f);
    }
}
