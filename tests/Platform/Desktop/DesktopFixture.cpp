/*
 * Opens a hidden backend with settings that make runs repeatable, fills an engine with simple
 * scene objects, and turns the drawn frame into pixels that tests can measure. A test opens the
 * backend, installs it into an engine, adds objects, runs frames and then captures. The capture
 * goes through a PNG in the temporary folder, and the brightness and colour readers then take
 * positions counted from the bottom-left, matching what the camera's screen points give.
 */
#include "DesktopFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

using namespace Platform;

namespace DesktopTest {

// The options are taken by value, so these overrides leave the caller's copy alone. They win over
// whatever the caller set, except for the quality level, which is filled in only when absent.
std::unique_ptr<DesktopBackend> Open(std::string& error, DesktopOptions options) {
    options.hidden = true;
    options.vsync = false;
    options.audio = false;        // the mixer test opens its own backend on SDL's silent driver
    options.keepLastFrame = true; // tests read what they drew
    // A slow machine would have "auto" step mid-test: tests draw at a fixed level unless they ask.
    if (!options.qualityLevel) options.qualityLevel = QualityLevel::High;
    return DesktopBackend::Create(options, error);
}

// The view direction is the difference of the two points, so `lookAt` must not equal `position`.
Camera& AddCamera(Engine& engine, Vector3 position, Vector3 lookAt) {
    GameObject& object = engine.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetPosition(position);
    object.transform().SetRotation(Math::LookRotation(lookAt - position));
    return object.AddComponent<Camera>();
}

// `direction` is the way the light travels, not where it comes from: a negative y shines
// downwards.
Light& AddLight(Engine& engine, Vector3 direction) {
    GameObject& object = engine.CreateObject("Sun");
    object.transform().SetRotation(Math::LookRotation(direction));
    return object.AddComponent<Light>();
}

MeshRenderer& AddMesh(Engine& engine, MeshShape shape, Vector3 position, Vector3 scale, Color color) {
    GameObject& object = engine.CreateObject("Mesh");
    object.transform().SetPosition(position);
    object.transform().SetLocalScale(scale);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.shape = shape;
    renderer.GetMaterial().SetColor(color);
    return renderer;
}

void AddCrops(Engine& engine, int count) {
    const Color colours[] = {Color::Hex(0xf2c14e), Color::Hex(0xe4572e), Color::Hex(0x7b4bb7),
                             Color::Hex(0xf6d55c)};
    // The root is rounded down, so 12 crops make 3 per row and 4 rows. `half` centres a row, here
    // at x = -0.7, 0 and 0.7, while surplus rows extend towards positive z.
    const int perRow = std::max(1, static_cast<int>(std::sqrt(static_cast<float>(count))));
    const float half = static_cast<float>(perRow - 1) * 0.35f;
    for (int i = 0; i < count; ++i) {
        float x = static_cast<float>(i % perRow) * 0.7f - half;
        float z = static_cast<float>(i / perRow) * 0.7f - half;
        AddMesh(engine, MeshShape::BevelledBox, {x, 0.3f, z}, Vector3{0.6f}, colours[i % 4]);
    }
}

float Picture::Luminance(int x, int yFromBottom) const {
    x = std::clamp(x, 0, width - 1);
    // Rows are stored from the top, so y = 0 in a 960-high picture reads row 959. Points outside
    // are clamped to the nearest edge pixel; the picture must not be empty, or the clamp range
    // would be inverted.
    int row = std::clamp(height - 1 - yFromBottom, 0, height - 1);
    const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(row) * width + x) * 4;
    return 0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2];
}

Vector3 Picture::Rgb(int x, int yFromBottom) const {
    x = std::clamp(x, 0, width - 1);
    int row = std::clamp(height - 1 - yFromBottom, 0, height - 1);
    const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(row) * width + x) * 4;
    return {p[0], p[1], p[2]};
}

// Averaging evens out single-pixel noise; radius 2 reads 25 pixels. Near an edge the clamped
// pixels count more than once. A negative radius would leave `n` at zero.
float Picture::MeanLuminance(Vector3 screenPoint, int radius) const {
    float sum = 0;
    int n = 0;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx, ++n)
            sum += Luminance(static_cast<int>(screenPoint.x) + dx, static_cast<int>(screenPoint.y) + dy);
    return sum / static_cast<float>(n);
}

bool Capture(const DesktopBackend& backend, Picture& picture, std::string name) {
    auto path = std::filesystem::temp_directory_path() / ("harvest-desktop-" + name + ".png");
    if (!backend.SaveScreenshot(path.string())) return false;
    int channels = 0;
    // The final 4 makes stb return four channels whatever the file holds, which the size computed
    // below and the pixel readers rely on.
    unsigned char* data = stbi_load(path.string().c_str(), &picture.width, &picture.height, &channels, 4);
    if (!data) return false;
    picture.rgba.assign(data, data + static_cast<std::size_t>(picture.width) * picture.height * 4);
    stbi_image_free(data);
    return true;
}

} // namespace DesktopTest
