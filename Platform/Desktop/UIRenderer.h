// UIRenderer: draws the UI system's draw list as batched quads, one draw for the world-space canvases
// (in 3D, with the camera and the depth of the scene) and one for the screen-space ones on top.
// Images are sprites drawn in code by the shader, tinted, with horizontal or radial fills; texts
// are laid out here (alignment, the wrap of TextWrap, the shrink to fit) from the glyph atlas.
//
// Sprite names (Image::sprite): "" or an unknown name is a plain rectangle; "Rounded" (corners of a
// quarter of the shorter side), "Pill" (fully round ends), "Circle", "Ring" (a thin circle outline,
// for fill indicators), "Glow" (a soft round spot), "Heart", "Coin" (a disc with a rim and a shine),
// "Star", "Check", "Cross", "Arrow" (pointing up), "Smiley", "Frown", "Quadrant" (the upper-right
// quarter of a thick ring: a joystick highlight, rotated for the other quarters), "Vibration" (a phone
// with waves), "Lock", "Crescent" (a sickle's blade), "Drop" and "Shoe" (a side view, toe to the right).
// Round sprites are centred, as large as the shorter side allows.
#pragma once

#include "Platform/Core/Engine.h"
#include "Platform/Desktop/FontAtlas.h"
#include "Platform/Desktop/GlProgram.h"
#include "Platform/UI/TextWrap.h"
#include "Platform/UI/UIDrawList.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

class Image;
class Text;

class UIRenderer {
public:
    UIRenderer() = default;
    ~UIRenderer();
    UIRenderer(const UIRenderer&) = delete;
    UIRenderer& operator=(const UIRenderer&) = delete;

    /// Builds the shader and uploads the glyph atlas; false with a one-line `error`.
    bool Create(const FontAtlas& font, std::string& error);
    /// Draws the engine's UI (nothing without a UISystem) into the bound framebuffer of width x height
    /// pixels; world-space canvases are seen through `viewProjection` (null: no camera, not drawn).
    /// Returns the draw calls made.
    int Draw(const Engine& engine, const Matrix4* viewProjection, int width, int height);
    /// The same in steps, for a scene drawn at a lower scale: Prepare lays out and uploads the quads,
    /// DrawWorld draws the world-space ones into the scene's framebuffer (against its depth), DrawScreen
    /// the screen-space ones into the bound framebuffer of width x height pixels. Each returns its draws.
    void Prepare(const Engine& engine, const Matrix4* viewProjection);
    int DrawWorld();
    int DrawScreen(int width, int height);

    /// The shader's number for a sprite name (0, a plain rectangle, for an unknown name).
    static int SpriteKind(std::string_view name);

private:
    struct Vertex {
        float position[3];
        float uv[2];
        float color[4];
        float info[4]; // kind, fill method, fill amount, unused
        float size[2];
    };

    void BeginDraw() const;
    void EndDraw() const;
    void AddQuad(const Vector3 corners[4], const float uv[4], Color color, const float info[4], Vector2 size);
    void AddImage(const UIDrawItem& item, const Image& image);
    void AddText(const UIDrawItem& item, const Text& text);

    const FontAtlas* _font = nullptr;
    GlProgram _program;
    GLuint _vao = 0, _vertexBuffer = 0, _indexBuffer = 0, _atlas = 0;
    std::size_t _vertexCapacity = 0, _indexQuads = 0;
    std::size_t _worldQuads = 0, _quads = 0; // of the last Prepare
    Matrix4 _viewProjection{1};
    std::vector<UIDrawItem> _items;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    TextLines _lines;
};

} // namespace Platform
