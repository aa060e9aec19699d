// What a frame draws: each pass gets only the instances its view touches, and a scaled-up mesh is
// judged by its whole size. No GL: these run without a display.
#include "Platform/Desktop/SceneGather.h"

#include "DesktopFixture.h"
#include "Platform/Desktop/Frustum.h"
#include "Platform/Render/Screen.h"

#include <limits>

using namespace Platform;
using namespace DesktopTest;

// Each case puts one sphere in a fresh scene and counts it in both passes. The box added beside it
// goes into another shape's batch, so it never disturbs the sphere counts.
TEST(SceneGather, EachPassDrawsOnlyWhatItsViewTouches) {
    Screen::SetSize(540, 960);
    struct Case {
        const char* what;
        Vector3 position;
        Vector3 scale;
        bool castShadows;
        bool inShadowPass;
        bool inLitPass;
    };
    const Case cases[] = {
        {"in view", {0, 0.5f, 0}, Vector3{1}, true, true, true},
        {"in view, casting no shadow", {1, 0.5f, 0}, Vector3{1}, false, false, true},
        {"a pole behind the camera, whose shadow falls into view", {0, 4, -13}, {1, 8, 1}, true, true, false},
        {"a low block behind the camera, whose shadow stays out of view",
         {0, 0.5f, -14},
         Vector3{1},
         true,
         false,
         false},
        {"far behind: in neither", {0, 0.5f, -300}, Vector3{1}, true, false, false},
        {"far to the side: in neither", {400, 0.5f, 0}, Vector3{1}, true, false, false},
        {"centred off screen, but its size reaches in", {0, 0.5f, -300}, Vector3{700}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine scene;
        // Looking down at 45 degrees on the origin, lit from above and behind the camera.
        AddCamera(scene, {0, 10, -10}, {0, 0, 0});
        // The light falls 0.9 in z for each unit down. The pole's top at about y 8 throws its
        // shadow some 7.2 forward, from z -13 to about -5.8, ahead of the camera at z -10. The low
        // block at z -14 is about one unit high, so its shadow gains only about 0.9 and stays
        // behind the camera.
        AddLight(scene, {0.1f, -1.f, 0.9f});
        AddMesh(scene, MeshShape::Box, {0, 0.5f, 2}, Vector3{1}, Color{1, 1, 1}); // keeps the shadow pass on
        MeshRenderer& mesh = AddMesh(scene, MeshShape::Sphere, c.position, c.scale, Color{1, 0, 0});
        mesh.castShadows = c.castShadows;
        SceneGather gather;
        // The aspect ratio repeats the 540 by 960 set on Screen, so the view culled here has the
        // shape of the screen.
        gather.Gather(scene, *Camera::Main(), 540.f / 960.f, 2048, 40.f);
        const SceneGather::Batch& spheres = gather.Batches()[static_cast<std::size_t>(MeshShape::Sphere)];
        EXPECT_EQ(spheres.shadowCount, c.inShadowPass ? 1u : 0u);
        EXPECT_EQ(spheres.litCount, c.inLitPass ? 1u : 0u);
        EXPECT_TRUE(gather.Lighting().shadows);
    }
}

TEST(SceneGather, TransparentMeshesOutOfViewAreLeftOutAndTheRestSortFarToNear) {
    Screen::SetSize(540, 960);
    Engine engine;
    AddCamera(engine, {0, 10, -10}, {0, 0, 0});
    AddLight(engine, {0.2f, -1.f, 0.3f});
    // The order of creation is neither near to far nor far to near, so the result can't come out
    // right without sorting. The camera stands at z -10 looking towards positive z, which makes 4
    // the farthest visible mesh, then 1, then -2; the one at -300 lies behind it and must be
    // dropped.
    for (float z : {-2.f, 4.f, 1.f, -300.f}) {
        MeshRenderer& water = AddMesh(engine, z > 2 ? MeshShape::Disc : MeshShape::Sphere, {0, 0.1f, z},
                                      Vector3{1}, Color{0.3f, 0.6f, 1, 0.5f});
        water.GetMaterial().SetBlend(BlendMode::Transparent);
    }
    SceneGather gather;
    gather.Gather(engine, *Camera::Main(), 540.f / 960.f, 2048, 40.f);
    EXPECT_EQ(gather.TransparentShapes(),
              (std::vector{static_cast<int>(MeshShape::Disc), static_cast<int>(MeshShape::Sphere),
                           static_cast<int>(MeshShape::Sphere)}));
    const auto& instances = gather.Instances();
    ASSERT_EQ(instances.size(), 3u);
    // Element 14 of a column-major 4x4 matrix is the z translation, which tells the two spheres
    // apart. Instance 0 is the disc.
    EXPECT_FLOAT_EQ(instances[1].model[14], 1.f) << "the nearer of the two spheres last";
    EXPECT_FLOAT_EQ(instances[2].model[14], -2.f);
    EXPECT_FALSE(gather.Lighting().shadows) << "nothing casts: the shadow pass is skipped";
}

TEST(Frustum, ABrokenMatrixKeepsEverything) {
    Matrix4 broken{0};
    broken[0][0] = std::numeric_limits<float>::quiet_NaN();
    const Frustum frustum(broken);
    // A NaN in the matrix leaves no usable planes to cull by. The answer must then be to keep the
    // mesh, even a small one a million units away, since drawing too much is better than an empty
    // frame.
    EXPECT_TRUE(frustum.Touches({1e6f, 0, 0}, 1.f));
}
