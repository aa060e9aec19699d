// The renderer seen from outside: screenshots of small scenes, the draw count and the shader errors.
#include "DesktopFixture.h"
#include "Platform/Core/AllocationCounter.h"
#include "Platform/Render/ParticleSystem.h"

#include <set>

using namespace Platform;
using namespace DesktopTest;

namespace {

// Runs the main loop's order, events first and then the frame, with a fixed step of 1/60 s so that
// results do not depend on the machine's speed. The result of PumpEvents is ignored: a quit event
// would not end the loop.
void Step(Engine& engine, DesktopBackend& backend, int frames) {
    for (int i = 0; i < frames; ++i) {
        backend.PumpEvents(engine);
        engine.Frame(1.f / 60.f);
    }
}

} // namespace

TEST(DesktopRenderer, FarmSceneScreenshotHasTheWindowSizeAndShowsTheWorld) {
    DESKTOP_OPEN_OR_SKIP(backend);
    Engine engine;
    backend->Install(engine);
    AddCamera(engine, {0, 9, -9}, {0, 0, 0});
    AddLight(engine, {0.4f, -1.f, 0.5f});
    AddMesh(engine, MeshShape::Plane, {0, 0, 0}, {30, 1, 30}, Color::Hex(0x7cc25a));
    AddCrops(engine, 12);
    Step(engine, *backend, 2);

    Picture picture;
    ASSERT_TRUE(Capture(*backend, picture, "farm"));
    EXPECT_EQ(picture.width, 540);
    EXPECT_EQ(picture.height, 960);
    std::set<std::uint32_t> colours;
    // Looks at every 97th pixel, about 5,300 of the 518,400. The row width of 540 is no multiple
    // of 97, so the samples shift across the columns from row to row instead of reading the same
    // few.
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4 * 97)
        colours.insert(picture.rgba[i] << 16 | picture.rgba[i + 1] << 8 | picture.rgba[i + 2]);
    EXPECT_GT(colours.size(), 20u) << "the frame is (nearly) one flat colour";
}

TEST(DesktopRenderer, LitBoxHasBrightAndDarkFacesAndCastsAShadowAtEveryQuality) {
    // Low quality draws the scene at a lower scale with one shadow read: the picture must keep the
    // window's size and show the same faces and shadow.
    for (QualityLevel level : {QualityLevel::High, QualityLevel::Medium, QualityLevel::Low}) {
        SCOPED_TRACE(QualityLevelName(level));
        DesktopOptions options;
        options.qualityLevel = level;
        // Each level gets its own backend, and the level given here replaces the High that Open
        // would fill in. The engine is declared after the backend, so it is destroyed first at the
        // end of each pass.
        DESKTOP_OPEN_OR_SKIP(backend, options);
        Engine engine;
        backend->Install(engine);
        Camera& camera = AddCamera(engine, {0, 5, -6}, {0, 0.5f, 0});
        // Light falls down and towards the camera: the top is lit, the face towards the camera is not,
        // and the box's shadow lies on the ground between the box and the camera.
        AddLight(engine, {0.3f, -1.f, -0.8f});
        AddMesh(engine, MeshShape::Plane, {0, 0, 0}, {30, 1, 30}, Color{0.9f, 0.9f, 0.9f});
        AddMesh(engine, MeshShape::Box, {0, 0.5f, 0}, Vector3{1}, Color{0.9f, 0.9f, 0.9f});
        Step(engine, *backend, 2);
        EXPECT_EQ(backend->Quality(), level);
        Picture picture;
        ASSERT_TRUE(Capture(*backend, picture, std::string("lit-box-") + QualityLevelName(level)));
        EXPECT_EQ(picture.width, 540);
        EXPECT_EQ(picture.height, 960);

        // The sample points follow from the scene. The box spans 0 to 1 in height and its near
        // face is at z = -0.5. Going from (0.3, 0, -0.9) back against the light by half its
        // direction reaches (0.15, 0.5, -0.5), on that face, so the point is in shadow. The same
        // path from x = 2.5 passes well beside the box.
        float top = picture.MeanLuminance(camera.WorldToScreenPoint({0, 1, 0}));
        float front = picture.MeanLuminance(camera.WorldToScreenPoint({0, 0.5f, -0.5f}));
        float shadow = picture.MeanLuminance(camera.WorldToScreenPoint({0.3f, 0, -0.9f}));
        float litGround = picture.MeanLuminance(camera.WorldToScreenPoint({2.5f, 0, -0.9f}));
        // The margins are wide so that the three quality levels can differ in detail: 40 steps of
        // 255 between the faces, and a shadow at least 15% darker than the lit ground.
        EXPECT_GT(top, front + 40) << "top " << top << " front " << front;
        EXPECT_LT(shadow, litGround * 0.85f) << "shadow " << shadow << " lit ground " << litGround;
        EXPECT_GT(front, 40) << "unlit faces keep their colour through the ambient light";
    }
}

TEST(DesktopRenderer, AShadowMapServingTwoFramesStaysUnderItsCasterAndFollowsItsMove) {
    // With a shadow map drawn every other frame, the frame between reads it through the light's view it
    // was drawn from: a camera move must not shift the shadow, and a caster's move shows within two frames.
    DesktopOptions options;
    // The interval is changed in the preset of the level that is also selected; changing another
    // level's preset would leave the map's timing here untouched. Both are set before opening, as
    // the options are handed over there.
    options.qualityLevel = QualityLevel::Low;
    options.quality.presets[static_cast<std::size_t>(QualityLevel::Low)].shadowInterval = 2;
    DESKTOP_OPEN_OR_SKIP(backend, options);
    Engine engine;
    backend->Install(engine);
    Camera& camera = AddCamera(engine, {0, 5, -6}, {0, 0.5f, 0});
    AddLight(engine, {0.3f, -1.f, -0.8f});
    AddMesh(engine, MeshShape::Plane, {0, 0, 0}, {30, 1, 30}, Color{0.9f, 0.9f, 0.9f});
    MeshRenderer& box = AddMesh(engine, MeshShape::Box, {0, 0.5f, 0}, Vector3{1}, Color{0.9f, 0.9f, 0.9f});
    Step(engine, *backend, 3);

    // The ASSERT leaves only this lambda, so a failed capture marks the test failed but the later
    // steps still run. The points are projected with the camera as it stands now, so a frame must
    // be drawn after each camera move before this is called.
    auto expectShadow = [&](Vector3 shadowAt, Vector3 litAt, const std::string& name) {
        Picture picture;
        ASSERT_TRUE(Capture(*backend, picture, name));
        const float shadow = picture.MeanLuminance(camera.WorldToScreenPoint(shadowAt));
        const float lit = picture.MeanLuminance(camera.WorldToScreenPoint(litAt));
        EXPECT_LT(shadow, lit * 0.85f) << name << ": shadow " << shadow << " lit " << lit;
    };
    camera.transform().SetPosition({2.f, 6.f, -7.f});
    // The new direction has no x part, so the camera looks straight ahead from x = 2 and the box
    // appears left of the middle. A shadow tied to the old view would miss the projected point.
    camera.transform().SetRotation(Math::LookRotation(Vector3{0, -5.5f, 7.f}));
    // With an interval of 2, two frames in a row cover both a frame that draws the map and one
    // that reuses it, whichever comes first.
    for (int frame = 1; frame <= 2; ++frame) {
        Step(engine, *backend, 1);
        expectShadow({0.3f, 0, -0.9f}, {-1.5f, 0, -0.9f}, "kept-map-camera-" + std::to_string(frame));
    }
    // The box moves 3 along x and its shadow with it, from 0.3 to 3.3. The old shadow point now
    // serves as the lit one, so a shadow left behind fails the check as surely as one that is
    // missing.
    box.transform().SetPosition({3.f, 0.5f, 0});
    // Two frames are the longest wait for a fresh map at this interval; after one, the map could
    // still show the old place.
    Step(engine, *backend, 2);
    expectShadow({3.3f, 0, -0.9f}, {0.3f, 0, -0.9f}, "kept-map-caster-moved");
}

TEST(DesktopRenderer, OnlyTheDissolvingMeshOfAShapeLosesPixelsAtEveryShadowFilter) {
    // Solid and dissolving instances of one shape are drawn by different programs: the dissolve must
    // reach the one that dissolves and no other, with either shadow filter.
    for (QualityLevel level : {QualityLevel::High, QualityLevel::Low}) {
        SCOPED_TRACE(QualityLevelName(level));
        DesktopOptions options;
        options.qualityLevel = level;
        DESKTOP_OPEN_OR_SKIP(backend, options);
        Engine engine;
        backend->Install(engine);
        Camera& camera = AddCamera(engine, {0, 4, -7}, {0, 0.5f, 0});
        AddLight(engine, {0.3f, -1.f, 0.5f});
        AddMesh(engine, MeshShape::Plane, {0, 0, 0}, {30, 1, 30}, Color{0.6f, 0.6f, 0.6f});
        // The spheres share shape, size and colour and stand mirrored about the camera's axis, so
        // a difference in their red counts comes from the dissolve.
        const Vector3 solidAt{-1.2f, 0.7f, 0}, dissolvingAt{1.2f, 0.7f, 0};
        AddMesh(engine, MeshShape::Sphere, solidAt, Vector3{1.4f}, Color{1, 0, 0});
        AddMesh(engine, MeshShape::Sphere, dissolvingAt, Vector3{1.4f}, Color{1, 0, 0})
            .GetMaterial()
            .SetFloat("_Dissolve", 0.6f);
        Step(engine, *backend, 2);
        Picture picture;
        ASSERT_TRUE(Capture(*backend, picture, std::string("dissolve-") + QualityLevelName(level)));
        // Counts the red pixels in an 81 x 81 square, 6,561 in all, round the projected centre.
        // Red must lead both other channels by more than 60, which the grey ground cannot do,
        // since its channels are nearly equal.
        auto redPixels = [&](Vector3 world) {
            const Vector3 centre = camera.WorldToScreenPoint(world);
            int red = 0;
            for (int dy = -40; dy <= 40; ++dy)
                for (int dx = -40; dx <= 40; ++dx) {
                    const Vector3 c =
                        picture.Rgb(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy);
                    red += c.x > c.y + 60 && c.x > c.z + 60 ? 1 : 0;
                }
            return red;
        };
        const int solid = redPixels(solidAt), dissolving = redPixels(dissolvingAt);
        EXPECT_GT(solid, 2000) << "the solid sphere is drawn whole";
        // The upper bound shows that the dissolve reached its own sphere, while the solid count
        // above shows that it did not spread to the other. The check for more than zero tells a
        // partly dissolved sphere from one not drawn at all.
        EXPECT_LT(dissolving, solid * 0.8f) << "solid " << solid << ", dissolving " << dissolving;
        EXPECT_GT(dissolving, 0) << "a sphere dissolved to 0.6 still shows";
    }
}

// Ten times the crops must cost the same number of draw calls, which holds only while meshes of
// one shape are drawn together and not one by one.
TEST(DesktopRenderer, DrawCallsDoNotGrowWithTheNumberOfCrops) {
    DESKTOP_OPEN_OR_SKIP(backend);
    int drawCalls[2] = {0, 0};
    const int counts[2] = {100, 1000};
    for (int i = 0; i < 2; ++i) {
        // Each count gets a fresh engine on the same backend, so the first field of crops is gone
        // before the second is drawn and the counts do not add up.
        Engine engine;
        backend->Install(engine);
        AddCamera(engine, {0, 20, -20}, {0, 0, 0});
        AddLight(engine, {0.4f, -1.f, 0.5f});
        AddMesh(engine, MeshShape::Plane, {0, 0, 0}, {60, 1, 60}, Color::Hex(0x7cc25a));
        AddCrops(engine, counts[i]);
        Step(engine, *backend, 1);
        drawCalls[i] = backend->DrawCalls();
    }
    // Without this check, two frames that drew nothing would pass the comparison below as equal.
    EXPECT_GT(drawCalls[0], 0);
    EXPECT_EQ(drawCalls[0], drawCalls[1]);
}

TEST(DesktopRenderer, DissolvedAndTransparentMeshesAndParticlesDrawWithoutAllocating) {
    DESKTOP_OPEN_OR_SKIP(backend);
    Engine engine;
    backend->Install(engine);
    AddCamera(engine, {0, 9, -9}, {0, 0, 0});
    AddLight(engine, {0.4f, -1.f, 0.5f});
    AddMesh(engine, MeshShape::Plane, {0, 0, 0}, {30, 1, 30}, Color::Hex(0x7cc25a));
    AddCrops(engine, 200);
    MeshRenderer& slime = AddMesh(engine, MeshShape::Sphere, {1, 0.5f, 0}, Vector3{1}, Color::Hex(0x5ad17c));
    // The dissolve, the transparent blend and the particles put three further kinds of drawing
    // into the measured frames beside the plain crops.
    slime.GetMaterial().SetFloat("_Dissolve", 0.5f);
    MeshRenderer& water =
        AddMesh(engine, MeshShape::Disc, {-1, 0.02f, 0}, {3, 1, 3}, Color{0.3f, 0.6f, 1, 0.5f});
    water.GetMaterial().SetBlend(BlendMode::Transparent);
    GameObject& burst = engine.CreateObject("Burst");
    auto& particles = burst.AddComponent<ParticleSystem>();
    // Looping at 60 particles a second adds about one per 1/60 s frame, so particles are still
    // being made while allocations are counted, not just during the warm-up.
    particles.settings.loop = true;
    particles.settings.ratePerSecond = 60;
    particles.Play();

    Step(engine, *backend, 30); // warm-up: buffers reach their size
    // Only stepping lies between the two readings. A capture or a new object in this span would
    // allocate and be counted against the renderer.
    std::uint64_t before = AllocationCounter::Count();
    Step(engine, *backend, 30);
    EXPECT_EQ(AllocationCounter::Count() - before, 0u) << "heap allocations in 30 steady frames";
    // Shows that the particles were alive, so the zero above was not reached by drawing none.
    EXPECT_GT(particles.LiveCount(), 0u);
}

TEST(DesktopRenderer, AQualityChangeTakesEffectAndLeavesSteadyFramesFreeOfAllocations) {
    DESKTOP_OPEN_OR_SKIP(backend);
    Engine engine;
    backend->Install(engine);
    AddCamera(engine, {0, 9, -9}, {0, 0, 0});
    AddLight(engine, {0.4f, -1.f, 0.5f});
    AddMesh(engine, MeshShape::Plane, {0, 0, 0}, {30, 1, 30}, Color::Hex(0x7cc25a));
    AddCrops(engine, 100);
    Step(engine, *backend, 5);
    // The list goes up through the levels and then drops from High back to Low, so both directions
    // of change are covered, including a return to a level used before.
    for (QualityLevel level :
         {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High, QualityLevel::Low}) {
        SCOPED_TRACE(QualityLevelName(level));
        backend->SetQuality(level);
        // Naming a level switches the automatic choice off, so the level cannot change by itself
        // during the measured frames.
        EXPECT_FALSE(backend->AutoQualityOn());
        Step(engine, *backend, 5); // the new level's buffers are made here
        std::uint64_t before = AllocationCounter::Count();
        Step(engine, *backend, 10);
        EXPECT_EQ(AllocationCounter::Count() - before, 0u) << "heap allocations in 10 steady frames";
        // The screenshot comes after the second count because saving and loading it allocates.
        Picture picture;
        ASSERT_TRUE(Capture(*backend, picture, std::string("switched-") + QualityLevelName(level)));
        EXPECT_EQ(picture.width, 540);
        EXPECT_EQ(picture.height, 960);
    }
    // An empty level hands the choice back to the automatic mode. The last level set was Low, so
    // reading High below proves a restart from the top and not a level carried over.
    backend->SetQuality(std::nullopt);
    EXPECT_TRUE(backend->AutoQualityOn());
    EXPECT_EQ(backend->Quality(), QualityLevel::High) << "auto starts again at the top";
}

TEST(DesktopRenderer, ShaderErrorsNameTheShader) {
    DESKTOP_OPEN_OR_SKIP(backend);
    const char* vertex = "#version 330 core\nvoid main() { gl_Position = vec4(0.0); }\n";
    const char* fragment = "#version 330 core\nout vec4 c;\nvoid main() { c = vec4(1.0); }\n";
    // Only `undefinedThing` is wrong here. The rest is valid in either stage, so the same source
    // can stand in for the vertex or the fragment shader below, and the fault lies in that one
    // name both times.
    const char* broken = "#version 330 core\nout vec4 c;\nvoid main() { c = undefinedThing; }\n";
    std::string error;
    // The good pair goes first: if it failed too, the failures below would say nothing about the
    // broken source.
    EXPECT_TRUE(backend->TryCompileShader("good", vertex, fragment, error)) << error;

    struct Case {
        const char* vertex;
        const char* fragment;
        const char* stage;
    } cases[] = {{vertex, broken, "fragment"}, {broken, fragment, "vertex"}};
    for (const Case& c : cases) {
        // Emptied so that the searches below cannot match text left by the case before.
        error.clear();
        EXPECT_FALSE(backend->TryCompileShader("crop-glow", c.vertex, c.fragment, error));
        EXPECT_NE(error.find("'crop-glow'"), std::string::npos) << error;
        // Each case pairs the broken source with a good partner, so the stage named in the message
        // must be the one that failed.
        EXPECT_NE(error.find(c.stage), std::string::npos) << error;
        EXPECT_NE(error.find("undefinedThing"), std::string::npos)
            << "the compiler's log is quoted: " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
}
