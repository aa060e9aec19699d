/*
 * Turns the interface's draw list into textured quads in one vertex buffer and draws them in at
 * most two calls, world-space canvases first and the screen's after them. Create must succeed
 * first, as it builds the program, the atlas texture and the vertex layout. Prepare then rebuilds
 * the quads for a frame and uploads them, and DrawWorld and DrawScreen each draw their part of the
 * shared buffer. What a quad shows travels in its vertices, so images and text mix freely within a
 * call and keep the list's order.
 */
#include "Platform/Desktop/UIRenderer.h"

#include "Platform/Desktop/Shaders.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/SpriteNames.h"
#include "Platform/UI/TextWrap.h"
#include "Platform/UI/UISystem.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace Platform {

namespace {

// Must equal the kind that UIFragment tests for the atlas; SpriteKind starts its numbers after it.
constexpr float KindText = 1.f;

// Widths in the atlas's baked units, as the wrap measures them.
class AtlasMeasure final : public TextMeasure {
public:
    AtlasMeasure(const FontAtlas& font, bool bold) : _font(font), _bold(bold) {}
    float Width(std::string_view run) const override { return _font.Measure(run, _bold); }

private:
    const FontAtlas& _font;
    bool _bold;
};
} // namespace

// The result is the name's place in SpriteNames plus 2, because 0 is the plain rectangle and 1 is
// text. The shader's branches use these numbers, so reordering the names changes which shape is
// drawn. An unknown name gives 0 and shows as a plain rectangle.
int UIRenderer::SpriteKind(std::string_view name) {
    for (std::size_t i = 0; i < SpriteNames.size(); ++i)
        if (SpriteNames[i] == name) return static_cast<int>(i) + 2;
    return 0;
}

// The context that owns these objects must still be current. glDeleteBuffers ignores zero names,
// so the buffers need no test.
UIRenderer::~UIRenderer() {
    if (_vao) glDeleteVertexArrays(1, &_vao);
    GLuint buffers[] = {_vertexBuffer, _indexBuffer};
    glDeleteBuffers(2, buffers);
    if (_atlas) glDeleteTextures(1, &_atlas);
}

// Keeps a pointer to `font`, which must outlive the renderer because AddText measures with it. A
// failed shader build returns before other GL objects are made.
bool UIRenderer::Create(const FontAtlas& font, std::string& error) {
    _font = &font;
    if (!_program.Build("ui", Shaders::UIVertex, Shaders::UIFragment, error)) return false;
    glGenTextures(1, &_atlas);
    glBindTexture(GL_TEXTURE_2D, _atlas);
    // Atlas rows are packed at one byte a pixel. With the default alignment of 4, a width of 510
    // would be read as rows of 512 and the glyphs would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font.Width(), font.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 font.Pixels().data());
    // There are no mipmaps, and the default minifying filter needs them: without this line the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The vertex array records this binding, so it has to be made while _vao is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    // Floats per attribute, in the order of Vertex's fields and UIVertex's locations. The byte
    // offsets come out as 0, 12, 20, 36 and 52.
    const GLint sizes[] = {3, 2, 4, 4, 2};
    std::size_t offset = 0;
    for (GLuint a = 0; a < 5; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
        offset += static_cast<std::size_t>(sizes[a]) * sizeof(float);
    }
    glBindVertexArray(0);
    _items.reserve(256);
    _vertices.reserve(4096);
    _lines.reserve(16);
    return true;
}

// Corners run bottom-left, top-left, top-right, bottom-right; the index pattern in Prepare relies
// on four vertices per quad in this order.
void UIRenderer::AddQuad(const Vector3 corners[4], const float uv[4], Color color, const float info[4],
                         Vector2 size) {
    // uv holds (u0, v0, u1, v1) for the bottom-left and top-right corners.
    const float us[4] = {uv[0], uv[0], uv[2], uv[2]}, vs[4] = {uv[1], uv[3], uv[3], uv[1]};
    for (int i = 0; i < 4; ++i) {
        Vertex v{{corners[i].x, corners[i].y, corners[i].z},
                 {us[i], vs[i]},
                 {color.r, color.g, color.b, color.a},
                 {info[0], info[1], info[2], info[3]},
                 {size.x, size.y}};
        _vertices.push_back(v);
    }
}

void UIRenderer::AddImage(const UIDrawItem& item, const Image& image) {
    // Edge lengths rather than coordinate differences, so a rotated canvas still gives its true
    // width and height.
    Vector2 size{glm::length(item.corners[3] - item.corners[0]),
                 glm::length(item.corners[1] - item.corners[0])};
    float method = 0;
    switch (image.fillMethod) {
    case FillMethod::None:
        break;
    case FillMethod::Horizontal:
        method = 1;
        break;
    case FillMethod::Radial360:
        method = image.fillClockwise ? 2.f : 3.f;
        break;
    }
    float amount = Math::Clamp01(image.FillAmount());
    // Written as a negated comparison so that NaN would count as empty too.
    if (method > 0 && !(amount > 0)) return; // an empty fill shows nothing
    const float info[4] = {static_cast<float>(SpriteKind(image.sprite)), method, amount, 0};
    const float uv[4] = {0, 0, 1, 1};
    AddQuad(item.corners, uv, item.color, info, size);
}

void UIRenderer::AddText(const UIDrawItem& item, const Text& text) {
    if (text.text.empty() || !(text.fontSize > 0) || !(item.unitScale > 0)) return;
    const Vector3 origin = item.corners[0];
    Vector3 xAxis = item.corners[3] - item.corners[0], yAxis = item.corners[1] - item.corners[0];
    const float width = glm::length(xAxis), height = glm::length(yAxis);
    if (!(width > 0) || !(height > 0)) return;
    xAxis /= width;
    yAxis /= height;
    const bool bold = text.bold;
    // From here the atlas's baked units times `scale` give canvas units. At a scale of 0.5 a box
    // 200 wide is wrapped at 400 baked units.
    float scale = text.fontSize * item.unitScale / FontAtlas::BakedSize;
    const float bakedLineHeight = _font->Ascent(bold) - _font->Descent(bold);
    const AtlasMeasure measure(*_font, bold);
    if (text.bestFit)
        scale *= FitTextScale(text.text, width / scale, height / scale, bakedLineHeight, text.minimumFitScale,
                              measure, _lines);
    else
        WrapText(text.text, width / scale, measure, _lines);
    const float lineHeight = bakedLineHeight * scale;

    const float blockHeight = lineHeight * static_cast<float>(_lines.size());
    // Centres the block vertically, with y pointing up. In a box 100 high, two lines of 20 have
    // their top at 70; an ascent of 15 puts the first baseline at 55 and the next at 35.
    float baseline = (height + blockHeight) * 0.5f - _font->Ascent(bold) * scale;
    const float info[4] = {KindText, 0, 0, 0};
    const std::string_view all = text.text;
    for (const auto& [from, to] : _lines) {
        std::string_view line = all.substr(from, to - from);
        float lineWidth = _font->Measure(line, bold) * scale;
        float x = text.alignment == TextAlignment::Left    ? 0.f
                  : text.alignment == TextAlignment::Right ? width - lineWidth
                                                           : (width - lineWidth) * 0.5f;
        for (std::size_t i = 0; i < line.size();) {
            // NextCodepoint moves `i` past the character it reads, which is why the loop has no
            // step of its own.
            const Glyph& g = _font->Find(FontAtlas::NextCodepoint(line, i), bold);
            // A glyph without width, such as a space, adds no quad but still advances.
            if (g.right > g.left) {
                const float left = x + g.left * scale, right = x + g.right * scale;
                const float bottom = baseline + g.bottom * scale, top = baseline + g.top * scale;
                const Vector3 corners[4] = {
                    origin + xAxis * left + yAxis * bottom, origin + xAxis * left + yAxis * top,
                    origin + xAxis * right + yAxis * top, origin + xAxis * right + yAxis * bottom};
                // v0 and v1 are swapped because the atlas stores its rows from the top down while
                // the quad starts at the bottom.
                const float uv[4] = {g.u0, g.v1, g.u1, g.v0};
                AddQuad(corners, uv, item.color, info, {right - left, top - bottom});
            }
            x += g.advance * scale;
        }
        baseline -= lineHeight;
    }
}

int UIRenderer::Draw(const Engine& engine, const Matrix4* viewProjection, int width, int height) {
    Prepare(engine, viewProjection);
    return DrawWorld() + DrawScreen(width, height);
}

void UIRenderer::Prepare(const Engine& engine, const Matrix4* viewProjection) {
    // Zeroed before the early returns, so a frame without an interface does not draw the last
    // one's quads again.
    _worldQuads = _quads = 0;
    if (viewProjection) _viewProjection = *viewProjection;
    const UISystem* system = engine.GetSystem<UISystem>();
    if (!system) return;
    system->BuildDrawList(_items);
    if (_items.empty()) return;

    // The list puts world-space canvases first; each kind becomes one draw.
    _vertices.clear();
    // World quads must form an unbroken run at the start of the buffer, since this one count
    // splits it. With 3 world and 5 screen quads, DrawWorld takes indices 0 to 17 and DrawScreen
    // starts at 18.
    std::size_t worldQuads = 0;
    bool inWorld = true;
    for (const UIDrawItem& item : _items) {
        if (!item.graphic) continue;
        bool world = item.canvas && item.canvas->renderMode == RenderMode::WorldSpace;
        if (!world) inWorld = false;
        if (world && (!inWorld || !viewProjection)) continue; // no camera, or out of order: not drawn
        if (const auto* text = dynamic_cast<const Text*>(item.graphic))
            AddText(item, *text);
        else if (const auto* image = dynamic_cast<const Image*>(item.graphic))
            AddImage(item, *image);
        else {
            const float info[4] = {0, 0, 0, 0}, uv[4] = {0, 0, 1, 1};
            AddQuad(item.corners, uv, item.color, info, {1, 1});
        }
        // Recounted from the vertices because one item can add no quad or, as text, many.
        if (world) worldQuads = _vertices.size() / 4;
    }
    const std::size_t quads = _vertices.size() / 4;
    if (quads == 0) return;

    // Indices depend on the quad's number alone, so they are rebuilt just when more quads are
    // needed. Going from 100 to 130 makes room for 200.
    if (quads > _indexQuads) {
        _indexQuads = std::max(quads, _indexQuads * 2);
        _indices.resize(_indexQuads * 6);
        for (std::size_t q = 0; q < _indexQuads; ++q) {
            const auto v = static_cast<std::uint32_t>(q * 4);
            const std::uint32_t quad[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
            std::copy(quad, quad + 6, _indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
        }
        // The element buffer is reached through the vertex array, so _vao must be bound for the
        // upload to land in _indexBuffer.
        glBindVertexArray(_vao);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(_indices.size() * sizeof(std::uint32_t)), _indices.data(),
                     GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    const std::size_t bytes = _vertices.size() * sizeof(Vertex);
    if (bytes > _vertexCapacity) _vertexCapacity = std::max(bytes, _vertexCapacity * 2);
    // Asking for new storage first lets the driver keep the old one for draws still in flight
    // instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertexCapacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _vertices.data());
    _worldQuads = worldQuads;
    _quads = quads;
}

void UIRenderer::BeginDraw() const {
    _program.Use();
    glBindVertexArray(_vao);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _atlas);
    glUniform1i(_program.Uniform("uAtlas"), 0);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's coverage stays right: 0.5 over an opaque 1
    // gives 0.5 + 0.5 = 1, where the colour factors would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Quads of one canvas can share a plane; without depth writes, list order alone decides which
    // lies on top.
    glDepthMask(GL_FALSE);
}

void UIRenderer::EndDraw() const {
    glBindVertexArray(0);
    // Clearing depth obeys this mask, so leaving it off would keep a later depth clear from
    // working.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

int UIRenderer::DrawWorld() {
    if (_worldQuads == 0) return 0;
    BeginDraw();
    // Tests against depth already in the bound framebuffer, so the scene has to be drawn before
    // this for its objects to hide world-space canvases.
    glEnable(GL_DEPTH_TEST);
    glUniformMatrix4fv(_program.Uniform("uTransform"), 1, GL_FALSE, glm::value_ptr(_viewProjection));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_worldQuads * 6), GL_UNSIGNED_INT, nullptr);
    EndDraw();
    return 1;
}

int UIRenderer::DrawScreen(int width, int height) {
    if (_quads <= _worldQuads) return 0;
    BeginDraw();
    glDisable(GL_DEPTH_TEST);
    // Maps pixels with the origin at the bottom left and y upward, matching the corner order.
    Matrix4 pixels = glm::ortho(0.f, static_cast<float>(width), 0.f, static_cast<float>(height), -1.f, 1.f);
    glUniformMatrix4fv(_program.Uniform("uTransform"), 1, GL_FALSE, glm::value_ptr(pixels));
    // The last argument is a byte offset into the index buffer: past 3 world quads it is 3 * 6 * 4
    // = 72.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((_quads - _worldQuads) * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(_worldQuads * 6 * sizeof(std::uint32_t)));
    EndDraw();
    return 1;
}

} // namespace Platform
