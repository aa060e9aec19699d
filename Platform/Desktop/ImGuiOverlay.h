// ImGuiOverlay: the immediate-mode overlay on Dear ImGui with its SDL2 and OpenGL3 backends. Each
// frame, while any drawer is registered with ImmediateUI, it opens an ImGui frame, lets the drawers
// draw through the IImmediateUI interface and renders the result over the game.
#pragma once

#include "Platform/UI/ImmediateUI.h"

#include <SDL2/SDL.h>
#include <string>

struct ImGuiContext;

namespace Platform {

class ImGuiOverlay final : public IImmediateUI {
public:
    ImGuiOverlay() = default;
    ~ImGuiOverlay() override;
    ImGuiOverlay(const ImGuiOverlay&) = delete;
    ImGuiOverlay& operator=(const ImGuiOverlay&) = delete;

    /// Sets ImGui up for the window and its (current) GL context; `fontPath` is the overlay's font.
    bool Create(SDL_Window* window, void* glContext, const std::string& fontPath, std::string& error);
    void HandleEvent(const SDL_Event& event);
    /// Whether a text area has the keyboard (game keys then stay out of it).
    bool WantsKeyboard() const;
    /// Draws the registered drawers into the bound framebuffer; returns the draw calls made.
    int Draw();

    bool TextArea(const char* id, std::string& text, float x, float y, float width, float height) override;

private:
    ImGuiContext* _context = nullptr;
    SDL_Window* _window = nullptr;
    bool _sdlBackend = false;
    bool _glBackend = false;
    float _pixelsPerPoint = 1.f;
};

} // namespace Platform
