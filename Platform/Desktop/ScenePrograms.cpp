/*
 * Compiles one lit and one shadow source into several programs by prepending defines, then feeds
 * them their frame uniforms. Build has to succeed before anything else is called. Each frame the
 * Prepare calls set the uniforms, and the Use calls afterwards only switch programs.
 */
#include "Platform/Desktop/ScenePrograms.h"

#include "Platform/Desktop/SceneGather.h"
#include "Platform/Desktop/Shaders.h"

#include <glm/gtc/type_ptr.hpp>

namespace Platform {

bool ScenePrograms::Build(std::string& error) {
    // The order must match FilterIndex: 0, 1 and 4 reads sit at indices 0, 1 and 2.
    static constexpr const char* FilterDefines[] = {"#define HARVEST_SHADOW_READS 0\n",
                                                    "#define HARVEST_SHADOW_READS 1\n",
                                                    "#define HARVEST_SHADOW_READS 4\n"};
    for (std::size_t filter = 0; filter < _lit.size(); ++filter) {
        for (std::size_t dissolve = 0; dissolve < 2; ++dissolve) {
            const std::string defines =
                std::string(FilterDefines[filter]) + (dissolve ? "#define HARVEST_DISSOLVE\n" : "");
            Lit& lit = _lit[filter][dissolve];
            // The first failure ends the build, leaving later variants uncompiled.
            if (!lit.program.Build("lit", Shaders::LitVertex, Shaders::LitFragment, error, defines.c_str()))
                return false;
            lit.viewProjection = lit.program.Uniform("uViewProjection");
            lit.lightViewProjection = lit.program.Uniform("uLightViewProjection");
            lit.normalOffset = lit.program.Uniform("uNormalOffset");
            lit.lightDirection = lit.program.Uniform("uLightDirection");
            lit.lightColor = lit.program.Uniform("uLightColor");
            lit.ambient = lit.program.Uniform("uAmbient");
            lit.shadowTexel = lit.program.Uniform("uShadowTexel");
            lit.shadowMap = lit.program.Uniform("uShadowMap");
        }
    }
    for (std::size_t dissolve = 0; dissolve < 2; ++dissolve) {
        Shadow& shadow = _shadow[dissolve];
        if (!shadow.program.Build("shadow", Shaders::ShadowVertex, Shaders::ShadowFragment, error,
                                  dissolve ? "#define HARVEST_DISSOLVE\n" : ""))
            return false;
        shadow.lightViewProjection = shadow.program.Uniform("uLightViewProjection");
    }
    return true;
}

// Uniform values belong to a program object, so both dissolve variants need them: one frame may
// draw with either. Whichever variant comes last stays in use, so callers still have to choose one
// with UseLit.
void ScenePrograms::PrepareLit(int shadowReads, const Matrix4& viewProjection, const SceneLighting& light,
                               int shadowMapSize) const {
    for (const Lit& lit : _lit[FilterIndex(shadowReads)]) {
        lit.program.Use();
        glUniformMatrix4fv(lit.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniformMatrix4fv(lit.lightViewProjection, 1, GL_FALSE, glm::value_ptr(light.lightViewProjection));
        // One and a half texels in world units: a texel of 0.02 gives an offset of 0.03.
        glUniform1f(lit.normalOffset, light.shadowTexelWorld * 1.5f);
        glUniform3fv(lit.lightDirection, 1, glm::value_ptr(light.direction));
        glUniform3fv(lit.lightColor, 1, glm::value_ptr(light.color));
        glUniform3fv(lit.ambient, 1, glm::value_ptr(light.ambient));
        // The size of one texel in texture coordinates, 1/2048 for a 2048 map; the guard avoids
        // dividing by zero.
        glUniform1f(lit.shadowTexel, 1.f / static_cast<float>(shadowMapSize > 0 ? shadowMapSize : 1));
        glUniform1i(lit.shadowMap, 0);
    }
}

// Sets both variants for the same reason as PrepareLit, and likewise leaves the last one in use.
void ScenePrograms::PrepareShadow(const Matrix4& lightViewProjection) const {
    for (const Shadow& shadow : _shadow) {
        shadow.program.Use();
        glUniformMatrix4fv(shadow.lightViewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
    }
}

} // namespace Platform
