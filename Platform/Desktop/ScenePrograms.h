// ScenePrograms: the lit and shadow programs a scene is drawn with, in the variants a frame picks from:
// the lit one per shadow filter (no shadow, one map read, four) with and without the dissolve, and the
// shadow one with and without it. Most instances do not dissolve and most frames use one filter, so each
// draw runs only the shading it needs. Uniform locations are looked up once.
#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Desktop/GlProgram.h"

#include <array>
#include <string>

namespace Platform {

struct SceneLighting;

class ScenePrograms {
public:
    /// Compiles every variant; false with a one-line `error` naming the one that failed.
    bool Build(std::string& error);

    /// Sets the frame's uniforms on both lit variants for `shadowReads` (0: shadows off; 1; above: four),
    /// reading a `shadowMapSize`-texel map bound to texture unit 0.
    void PrepareLit(int shadowReads, const Matrix4& viewProjection, const SceneLighting& light,
                    int shadowMapSize) const;
    /// Sets the light's view-projection on both shadow variants.
    void PrepareShadow(const Matrix4& lightViewProjection) const;
    /// Makes the lit variant current; PrepareLit must have run for `shadowReads` this frame.
    void UseLit(int shadowReads, bool dissolve) const {
        _lit[FilterIndex(shadowReads)][dissolve].program.Use();
    }
    void UseShadow(bool dissolve) const { _shadow[dissolve].program.Use(); }

private:
    struct Lit {
        GlProgram program;
        GLint viewProjection = -1, lightViewProjection = -1, normalOffset = -1, lightDirection = -1,
              lightColor = -1, ambient = -1, shadowTexel = -1, shadowMap = -1;
    };
    struct Shadow {
        GlProgram program;
        GLint lightViewProjection = -1;
    };
    static std::size_t FilterIndex(int shadowReads) {
        return shadowReads <= 0 ? 0 : shadowReads == 1 ? 1 : 2;
    }

    std::array<std::array<Lit, 2>, 3> _lit;
    std::array<Shadow, 2> _shadow;
};

} // namespace Platform
