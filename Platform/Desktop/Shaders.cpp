#include "Platform/Desktop/Shaders.h"

namespace Platform::Shaders {

// Per-instance inputs shared by the lit and the shadow pass: model matrix columns, colour and
// (dissolve, receives shadows).
#define HARVEST_INSTANCE_INPUTS                                                                              \
    "layout(location = 0) in vec3 aPosition;\n"                                                              \
    "layout(location = 1) in vec3 aNormal;\n"                                                                \
    "layout(location = 2) in vec3 aShade;\n"                                                                 \
    "layout(location = 3) in vec4 iModel0;\n"                                                                \
    "layout(location = 4) in vec4 iModel1;\n"                                                                \
    "layout(location = 5) in vec4 iModel2;\n"                                                                \
    "layout(location = 6) in vec4 iModel3;\n"                                                                \
    "layout(location = 7) in vec4 iColor;\n"                                                                 \
    "layout(location = 8) in vec2 iParams;\n"

// Value noise over the mesh's own coordinates: the dissolve pattern sticks to the object as it moves.
#define HARVEST_DISSOLVE_NOISE                                                                               \
    "float Hash(vec3 p) {\n"                                                                                 \
    "    p = fract(p * 0.3183099 + vec3(0.71, 0.113, 0.419));\n"                                             \
    "    p *= 17.0;\n"                                                                                       \
    "    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));\n"                                               \
    "}\n"                                                                                                    \
    "float Noise(vec3 x) {\n"                                                                                \
    "    vec3 i = floor(x);\n"                                                                               \
    "    vec3 f = fract(x);\n"                                                                               \
    "    f = f * f * (3.0 - 2.0 * f);\n"                                                                     \
    "    return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x),\n"                                       \
    "                   mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),\n"                 \
    "               mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x),\n"                       \
    "                   mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);\n"           \
    "}\n"                                                                                                    \
    "float DissolveNoise(vec3 p) {\n"                                                                        \
    "    return clamp(0.65 * Noise(p * 5.0) + 0.35 * Noise(p * 11.0 + 3.7), 0.0, 0.999);\n"                  \
    "}\n"

const char* const LitVertex =
    "#version 330 core\n"
    "precision highp float;\n" HARVEST_INSTANCE_INPUTS "uniform mat4 uViewProjection;\n"
    "uniform mat4 uLightViewProjection;\n"
    "uniform float uNormalOffset;\n"
    "out vec3 vNormal;\n"
    "out vec3 vShade;\n"
    "out vec4 vColor;\n"
    "out vec3 vLocal;\n"
    "out vec4 vShadowPosition;\n"
    "out vec2 vParams;\n"
    "void main() {\n"
    "    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);\n"
    "    mat3 m = mat3(model);\n"
    // Inverse transpose of a rotation-and-scale matrix without inverting it.
    "    vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));\n"
    "    vec3 normal = normalize(m * (aNormal / max(scale2, vec3(1e-8))));\n"
    "    vec4 world = model * vec4(aPosition, 1.0);\n"
    "    vNormal = normal;\n"
    "    vShade = aShade;\n"
    "    vColor = iColor;\n"
    "    vLocal = aPosition;\n"
    "    vParams = iParams;\n"
    // Offsetting along the normal keeps lit faces free of shadow acne.
    "    vShadowPosition = uLightViewProjection * vec4(world.xyz + normal * uNormalOffset, 1.0);\n"
    "    gl_Position = uViewProjection * world;\n"
    "}\n";

const char* const LitFragment =
    "#version 330 core\n"
    "precision highp float;\n"
    "precision highp sampler2DShadow;\n"
    "in vec3 vNormal;\n"
    "in vec3 vShade;\n"
    "in vec4 vColor;\n"
    "in vec3 vLocal;\n"
    "in vec4 vShadowPosition;\n"
    "in vec2 vParams;\n"
    "uniform vec3 uLightDirection;\n"
    "uniform vec3 uLightColor;\n"
    "uniform vec3 uAmbient;\n"
    "uniform sampler2DShadow uShadowMap;\n"
    "uniform float uShadowTexel;\n"
    "uniform float uShadowsOn;\n"
    "out vec4 fragColor;\n" HARVEST_DISSOLVE_NOISE "float Shadow() {\n"
    "    vec3 p = vShadowPosition.xyz / vShadowPosition.w * 0.5 + 0.5;\n"
    "    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;\n"
    "    float sum = 0.0;\n"
    // 3 x 3 taps of a linearly filtered comparison: a soft edge a few texels wide.
    "    for (int y = -1; y <= 1; ++y)\n"
    "        for (int x = -1; x <= 1; ++x)\n"
    "            sum += texture(uShadowMap, vec3(p.xy + vec2(float(x), float(y)) * uShadowTexel * 1.5, p.z - "
    "0.0015));\n"
    "    return sum / 9.0;\n"
    "}\n"
    "void main() {\n"
    "    float dissolve = vParams.x;\n"
    "    float edge = 0.0;\n"
    "    if (dissolve > 0.0) {\n"
    "        float n = DissolveNoise(vLocal);\n"
    "        float threshold = dissolve * 1.05;\n"
    "        if (n < threshold) discard;\n"
    "        edge = 1.0 - smoothstep(threshold, threshold + 0.08, n);\n"
    "    }\n"
    "    vec3 normal = normalize(vNormal);\n"
    "    float lambert = max(dot(normal, -uLightDirection), 0.0);\n"
    "    float shadow = (uShadowsOn > 0.5 && vParams.y > 0.5) ? Shadow() : 1.0;\n"
    // Sky light from above, a little less from below, so every side keeps its colour.
    "    vec3 ambient = uAmbient * (0.8 + 0.2 * normal.y);\n"
    "    vec3 albedo = vColor.rgb * vShade;\n"
    "    vec3 color = albedo * (ambient + uLightColor * lambert * shadow * 0.75);\n"
    "    color = mix(color, vec3(1.0, 0.62, 0.2) * 1.6, edge);\n"
    "    fragColor = vec4(min(color, vec3(1.0)), vColor.a);\n"
    "}\n";

const char* const ShadowVertex =
    "#version 330 core\n"
    "precision highp float;\n" HARVEST_INSTANCE_INPUTS "uniform mat4 uLightViewProjection;\n"
    "out vec3 vLocal;\n"
    "out float vDissolve;\n"
    "void main() {\n"
    "    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);\n"
    "    vLocal = aPosition;\n"
    "    vDissolve = iParams.x;\n"
    "    gl_Position = uLightViewProjection * model * vec4(aPosition, 1.0);\n"
    "}\n";

const char* const ShadowFragment =
    "#version 330 core\n"
    "precision highp float;\n"
    "in vec3 vLocal;\n"
    "in float vDissolve;\n"
    "out vec4 fragColor;\n" HARVEST_DISSOLVE_NOISE "void main() {\n"
    "    if (vDissolve > 0.0 && DissolveNoise(vLocal) < vDissolve * 1.05) discard;\n"
    "    fragColor = vec4(1.0);\n"
    "}\n";

const char* const ParticleVertex = "#version 330 core\n"
                                   "precision highp float;\n"
                                   "layout(location = 0) in vec2 aCorner;\n"
                                   "layout(location = 1) in vec4 iPositionSize;\n"
                                   "layout(location = 2) in vec4 iColor;\n"
                                   "uniform mat4 uViewProjection;\n"
                                   "uniform vec3 uCameraRight;\n"
                                   "uniform vec3 uCameraUp;\n"
                                   "out vec2 vCorner;\n"
                                   "out vec4 vColor;\n"
                                   "void main() {\n"
                                   "    vec3 world = iPositionSize.xyz + (uCameraRight * aCorner.x + "
                                   "uCameraUp * aCorner.y) * iPositionSize.w;\n"
                                   "    vCorner = aCorner * 2.0;\n"
                                   "    vColor = iColor;\n"
                                   "    gl_Position = uViewProjection * vec4(world, 1.0);\n"
                                   "}\n";

const char* const ParticleFragment = "#version 330 core\n"
                                     "precision highp float;\n"
                                     "in vec2 vCorner;\n"
                                     "in vec4 vColor;\n"
                                     "out vec4 fragColor;\n"
                                     "void main() {\n"
                                     "    float d = length(vCorner);\n"
                                     "    float alpha = 1.0 - smoothstep(0.6, 1.0, d);\n"
                                     "    if (alpha <= 0.0) discard;\n"
                                     "    fragColor = vec4(vColor.rgb, vColor.a * alpha);\n"
                                     "}\n";

#undef HARVEST_INSTANCE_INPUTS
#undef HARVEST_DISSOLVE_NOISE

} // namespace Platform::Shaders
