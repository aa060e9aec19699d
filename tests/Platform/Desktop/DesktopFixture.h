// Shared set-up of the desktop tests: a hidden 540 x 960 backend (skipping the test when there is no
// display), and a small farm scene: ground, a light, a camera and crops.
#pragma once

#include "Platform/Core/Core.h"
#include "Platform/Desktop/DesktopBackend.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/MeshRenderer.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace DesktopTest {

/// A backend for tests, at high quality unless `options` name a level; null (and the test marked skipped
/// by the caller) when there is no display.
std::unique_ptr<Platform::DesktopBackend> Open(std::string& error, Platform::DesktopOptions options = {});

/// Opens a backend into `backend`, or skips the calling test when no display can be opened and fails it
/// on any other error.
#define DESKTOP_OPEN_OR_SKIP(backend, ...)                                                                   \
    std::string openError;                                                                                   \
    auto backend = DesktopTest::Open(openError, ##__VA_ARGS__);                                              \
    if (!backend) {                                                                                          \
        if (openError.rfind("no display found", 0) == 0) GTEST_SKIP() << openError;                          \
        FAIL() << openError;                                                                                 \
    }

Platform::Camera& AddCamera(Platform::Engine& engine, Platform::Vector3 position, Platform::Vector3 lookAt);
Platform::Light& AddLight(Platform::Engine& engine, Platform::Vector3 direction);
Platform::MeshRenderer& AddMesh(Platform::Engine& engine, Platform::MeshShape shape,
                                Platform::Vector3 position, Platform::Vector3 scale, Platform::Color color);
/// A field of `count` crop blocks in rows round the origin.
void AddCrops(Platform::Engine& engine, int count);

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba; // top row first
    /// Brightness 0..255 at a pixel given with the origin bottom-left (as Screen and cameras use).
    float Luminance(int x, int yFromBottom) const;
    /// Red, green and blue 0..255 at a pixel given with the origin bottom-left.
    Platform::Vector3 Rgb(int x, int yFromBottom) const;
    /// Mean brightness of the (2r+1)^2 square round a screen point.
    float MeanLuminance(Platform::Vector3 screenPoint, int radius = 2) const;
};
/// Saves a screenshot of the last frame and reads it back.
bool Capture(const Platform::DesktopBackend& backend, Picture& picture, std::string name);

} // namespace DesktopTest
