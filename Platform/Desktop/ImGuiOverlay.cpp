/*
 * Keeps one ImGui context from Create to the destructor and makes it current again at each entry
 * from outside. Events collect in it through HandleEvent, and Draw turns them into a frame in
 * which the registered drawers call back into TextArea. TextArea therefore belongs inside Draw,
 * between NewFrame and Render, and relies on the context Draw has set.
 */
#include "Platform/Desktop/ImGuiOverlay.h"

#include "Platform/Desktop/GlApi.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_stdlib.h>

namespace Platform {

ImGuiOverlay::~ImGuiOverlay() {
    if (!_context) return;
    ImGui::SetCurrentContext(_context);
    // The backends shut down in reverse order of their start and before the context, whose state
    // they still use. The flags limit this to those that did start.
    if (_glBackend) ImGui_ImplOpenGL3_Shutdown();
    if (_sdlBackend) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(_context);
}

bool ImGuiOverlay::Create(SDL_Window* window, void* glContext, const std::string& fontPath,
                          std::string& error) {
    _window = window;
    _context = ImGui::CreateContext();
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // nothing of the overlay is worth a file in the working folder
    io.LogFilename = nullptr;
    int windowWidth = 1, drawableWidth = 1, height = 0;
    SDL_GetWindowSize(window, &windowWidth, &height);
    SDL_GL_GetDrawableSize(window, &drawableWidth, &height);
    _pixelsPerPoint =
        windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1.f;
    ImFontConfig config;
    config.OversampleH = 2;
    if (!io.Fonts->AddFontFromFileTTF(fontPath.c_str(), 15.f * _pixelsPerPoint, &config)) {
        error = "cannot load the overlay font " + fontPath;
        return false;
    }
    // The font is baked in drawable pixels and shrunk back to points, which keeps it sharp on
    // dense displays. An 800-point window with 1600 pixels gives 2: baked at 30, scaled by 0.5,
    // laid out at 15.
    io.FontGlobalScale = 1.f / _pixelsPerPoint;
    ImGui::StyleColorsDark();
    ImGui::GetStyle().Colors[ImGuiCol_FrameBg] = ImVec4(0.05f, 0.05f, 0.08f, 0.55f);
    _sdlBackend = ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    // The GL backend is tried only after SDL's has started, so this one flag stands for both.
    _glBackend = _sdlBackend && ImGui_ImplOpenGL3_Init(ShaderVersionLine());
    if (!_glBackend) {
        error = "cannot start the ImGui overlay on this GL context";
        return false;
    }
    return true;
}

void ImGuiOverlay::HandleEvent(const SDL_Event& event) {
    if (!_context) return;
    ImGui::SetCurrentContext(_context);
    ImGui_ImplSDL2_ProcessEvent(&event);
}

bool ImGuiOverlay::WantsKeyboard() const {
    if (!_context) return false;
    ImGui::SetCurrentContext(_context);
    return ImGui::GetIO().WantCaptureKeyboard;
}

int ImGuiOverlay::Draw() {
    if (!_context || !ImmediateUI::HasDrawers()) return 0;
    ImGui::SetCurrentContext(_context);
    // Both backends go before ImGui::NewFrame, which needs the display size, time and input that
    // the SDL one supplies.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImmediateUI::Draw(*this);
    ImGui::Render();
    ImDrawData* data = ImGui::GetDrawData();
    ImGui_ImplOpenGL3_RenderDrawData(data);
    int draws = 0;
    for (int i = 0; i < data->CmdListsCount; ++i)
        draws += data->CmdLists[i]->CmdBuffer.Size;
    return draws;
}

bool ImGuiOverlay::TextArea(const char* id, std::string& text, float x, float y, float width, float height) {
    // The game speaks drawable pixels; ImGui lays out in window points.
    const float scale = 1.f / _pixelsPerPoint;
    // At 2 pixels per point, x = 200 becomes 100.
    ImGui::SetNextWindowPos(ImVec2(x * scale, y * scale));
    ImGui::SetNextWindowSize(ImVec2(width * scale, height * scale));
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
                                   ImGuiWindowFlags_NoBringToFrontOnFocus;
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    bool changed = false;
    // ImGui knows a window by its name, so areas shown in the same frame need different ids or
    // they land in one window. The negative size makes the field reach to one point short of the
    // window's far edges.
    if (ImGui::Begin(id ? id : "##text area", nullptr, flags))
        changed = ImGui::InputTextMultiline("##text", &text, ImVec2(-1.f, -1.f));
    // ImGui requires End even when Begin returned false.
    ImGui::End();
    ImGui::PopStyleVar();
    return changed;
}

} // namespace Platform
