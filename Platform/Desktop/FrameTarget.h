// FrameTarget: the off-screen framebuffer a frame is drawn into (multisampled when asked), resolved
// into a plain colour buffer that is then copied to the window, or into another target of a different
// size (a scene drawn at a lower render scale). The resolved picture stays readable after the window's
// buffers are swapped, which is what screenshots read.
#pragma once

#include "Platform/Desktop/GlApi.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget() { Release(); }
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    /// (Re)makes the buffers for width x height pixels with `samples` (1 = no multisampling); false
    /// with a one-line `error` when the driver refuses them. Same size and samples: nothing to do.
    bool Resize(int width, int height, int samples, std::string& error);
    /// The framebuffer to draw the frame into.
    GLuint DrawFramebuffer() const { return _samples > 1 ? _msaaFramebuffer : _resolveFramebuffer; }
    /// Resolves the drawn frame and copies it to the window's framebuffer.
    void Present(int windowWidth, int windowHeight);
    /// Resolves the drawn frame and scales its colour (linearly) into `other`'s drawing framebuffer,
    /// which stays bound.
    void CopyInto(const FrameTarget& other);
    /// The last presented frame as RGBA rows, top row first; false when nothing was drawn yet.
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const;

    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    void Release();
    /// Multisampled colour into the single-sampled buffer.
    void Resolve();

    int _width = 0, _height = 0, _samples = 0;
    bool _presented = false;
    GLuint _msaaFramebuffer = 0, _msaaColor = 0, _msaaDepth = 0;
    GLuint _resolveFramebuffer = 0, _resolveColor = 0, _resolveDepth = 0;
};

} // namespace Platform
