/*
 * Draws a frame off screen through one or two framebuffers: a single-sampled one that finished
 * pictures are read from, and a multisampled one made only for more than one sample. Resolve
 * carries the frame from the second to the first, and from there it goes to the window, another
 * target or, once Present has run, to memory. Resize has to succeed before any of this. The
 * methods change GL's framebuffer bindings, so callers bind their target again before drawing.
 */
#include "Platform/Desktop/FrameTarget.h"

#include <cstring>

namespace Platform {

void FrameTarget::Release() {
    GLuint framebuffers[] = {_msaaFramebuffer, _resolveFramebuffer};
    GLuint renderbuffers[] = {_msaaColor, _msaaDepth, _resolveColor, _resolveDepth};
    // GL skips zero names when deleting, so the unused multisampled entries may stay in the
    // arrays. With nothing made, no GL call happens at all, and a target that was never sized can
    // be destroyed without a context.
    if (_msaaFramebuffer || _resolveFramebuffer) glDeleteFramebuffers(2, framebuffers);
    if (_msaaColor || _resolveColor) glDeleteRenderbuffers(4, renderbuffers);
    _msaaFramebuffer = _msaaColor = _msaaDepth = 0;
    _resolveFramebuffer = _resolveColor = _resolveDepth = 0;
    _width = _height = _samples = 0;
    _presented = false;
}

bool FrameTarget::Resize(int width, int height, int samples, std::string& error) {
    width = width < 1 ? 1 : width;
    height = height < 1 ? 1 : height;
    samples = samples < 1 ? 1 : samples;
    if (width == _width && height == _height && samples == _samples) return true;
    Release();
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    if (samples > maxSamples) samples = maxSamples > 0 ? maxSamples : 1;

    auto makeBuffers = [&](GLuint& framebuffer, GLuint& color, GLuint& depth, int count) {
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &color);
        glGenRenderbuffers(1, &depth);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        // A count of 0 asks for plain single-sampled storage. Both framebuffers share the same
        // formats, which OpenGL ES demands of a multisample resolve.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, count > 1 ? count : 0, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, count > 1 ? count : 0, GL_DEPTH_COMPONENT24, width,
                                         height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    };
    // The single-sampled buffers are needed at every setting: with one sample the frame is drawn
    // straight into them, hence their depth buffer.
    bool ok = makeBuffers(_resolveFramebuffer, _resolveColor, _resolveDepth, 1);
    if (ok && samples > 1) ok = makeBuffers(_msaaFramebuffer, _msaaColor, _msaaDepth, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    if (!ok) {
        // Frees whatever was made before the failure. The stored size stays 0 x 0, so the next
        // Resize tries again.
        Release();
        error = "the GL driver cannot make a " + std::to_string(width) + " x " + std::to_string(height) +
                " frame buffer with " + std::to_string(samples) + " samples";
        return false;
    }
    _width = width;
    _height = height;
    _samples = samples;
    return true;
}

void FrameTarget::Resolve() {
    if (_samples <= 1) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _msaaFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFramebuffer);
    // GL refuses to scale while resolving samples, so source and target rectangles are equal here
    // and scaling is left to a second blit.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Only colour is copied; `other` keeps its own depth. When the sizes differ, `other` must have
// been made with one sample, as GL does not scale into a multisampled buffer.
void FrameTarget::CopyInto(const FrameTarget& other) {
    Resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolveFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.DrawFramebuffer());
    // A scaling blit between single-sampled buffers is allowed in GL 3.3 and GLES 3.0 alike.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, other._width, other._height, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, other.DrawFramebuffer());
}

void FrameTarget::Present(int windowWidth, int windowHeight) {
    Resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolveFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Unlocks ReadPixels until Release clears the flag, so after a rebuild a new frame must be
    // presented first.
    _presented = true;
}

bool FrameTarget::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
    if (!_presented) return false;
    width = _width;
    height = _height;
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolveFramebuffer);
    // The row arithmetic below needs rows without padding: at width 3 a row is 12 bytes, which an
    // alignment of 8 would stretch to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL's rows run bottom to top; image files run top to bottom.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> swap(row);
    // Swaps rows from both ends; with height 5 these are 0 and 4, then 1 and 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = rgba.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* b = rgba.data() + static_cast<std::size_t>(height - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    // The frame is opaque whatever blending left in the alpha channel.
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
    return true;
}

} // namespace Platform
