/*
 * Holds GLSL sources as string constants, in vertex and fragment pairs for lit meshes, the shadow
 * map, particles and interface quads. A vertex stage hands values on by name, so an `out` and the
 * matching `in` of its partner must change together. Two macros paste the same instance inputs and
 * dissolve noise into the lit and shadow sources, which keeps attribute locations and the pattern
 * of holes equal in both passes. The locations are fixed in the text, so vertex array setup has to
 * use the same numbers. Defines that choose a variant must follow the #version line, which GLSL
 * wants first.
 */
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

// Dividing the normal by the squared column lengths and then applying the matrix leaves it divided
// once by the scale, as an inverse transpose would. With a scale of (2, 1, 1) the normal (1, 1, 0)
// becomes (0.25, 1, 0), then (0.5, 1, 0) before normalizing. This holds for rotation and scale,
// not for shear, and the 1e-8 floor avoids a division by zero when an axis is flattened to
// nothing. The normal offset moves just the shadow lookup; the drawn position stays put.
// LitFragment uses the lookup's result when iParams.y is above 0.5 and otherwise counts the
// instance as lit.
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

// Built in variants (LitPrograms): HARVEST_SHADOW_READS is 0 (no shadow), 1 or 4 map reads, and
// HARVEST_DISSOLVE adds the dissolve. A software renderer runs both sides of every branch, so what an
// instance does not need is left out of its program rather than skipped at run time.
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
    "out vec4 fragColor;\n"
    "#ifdef HARVEST_DISSOLVE\n" HARVEST_DISSOLVE_NOISE "#endif\n"
    "float Shadow() {\n"
    "#if HARVEST_SHADOW_READS == 0\n"
    "    return 1.0;\n"
    "#else\n"
    "    vec3 p = vShadowPosition.xyz / vShadowPosition.w * 0.5 + 0.5;\n"
    "    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;\n"
    "    float z = p.z - 0.0015;\n"
    // Each read is a linearly filtered depth comparison of four texels, so one read already gives a
    // soft edge; four reads spread a texel apart soften it over about three.
    "#if HARVEST_SHADOW_READS == 1\n"
    "    float lit = texture(uShadowMap, vec3(p.xy, z));\n"
    "#else\n"
    "    vec2 d = vec2(uShadowTexel);\n"
    "    float lit = 0.25 * (texture(uShadowMap, vec3(p.xy + vec2(-d.x, -d.y), z)) +\n"
    "                        texture(uShadowMap, vec3(p.xy + vec2(d.x, -d.y), z)) +\n"
    "                        texture(uShadowMap, vec3(p.xy + vec2(-d.x, d.y), z)) +\n"
    "                        texture(uShadowMap, vec3(p.xy + vec2(d.x, d.y), z)));\n"
    "#endif\n"
    "    return vParams.y > 0.5 ? lit : 1.0;\n"
    "#endif\n"
    "}\n"
    "void main() {\n"
    "    float edge = 0.0;\n"
    "#ifdef HARVEST_DISSOLVE\n"
    "    float dissolve = vParams.x;\n"
    "    if (dissolve > 0.0) {\n"
    "        float n = DissolveNoise(vLocal);\n"
    "        float threshold = dissolve * 1.05;\n"
    "        if (n < threshold) discard;\n"
    "        edge = 1.0 - smoothstep(threshold, threshold + 0.08, n);\n"
    "    }\n"
    "#endif\n"
    "    vec3 normal = normalize(vNormal);\n"
    "    float lambert = max(dot(normal, -uLightDirection), 0.0);\n"
    "    float shadow = Shadow();\n"
    // Sky light from above, a little less from below, so every side keeps its colour.
    "    vec3 ambient = uAmbient * (0.8 + 0.2 * normal.y);\n"
    "    vec3 albedo = vColor.rgb * vShade;\n"
    "    vec3 color = albedo * (ambient + uLightColor * lambert * shadow * 0.75);\n"
    "    color = mix(color, vec3(1.0, 0.62, 0.2) * 1.6, edge);\n"
    "    fragColor = vec4(min(color, vec3(1.0)), vColor.a);\n"
    "}\n";

// Places the mesh with the light's matrix and without the normal offset, which belongs to the
// lookup in LitVertex. The unmoved mesh position and the dissolve amount go on to ShadowFragment,
// which must cut at the same threshold as LitFragment, or the holes in a shadow would not match
// those in its mesh. A dissolve of 0.4 drops noise below 0.42 in both; the lit pass then fades its
// glowing edge out between 0.42 and 0.5. The factor 1.05 makes a dissolve of 1 remove the whole
// mesh, as the noise is capped at 0.999.
const char* const ShadowVertex =
    "#version 330 core\n"
    "precision highp float;\n" HARVEST_INSTANCE_INPUTS "uniform mat4 uLightViewProjection;\n"
    "out vec3 vLocal;\n"
    "out float vDissolve;\n"
    "void main() {\n"
    "    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);\n"
    "    vLocal = aPosition;\n"
    "    vDissolve = iParams.x;\n"
    "    gl_Position = uLightViewProjection * (model * vec4(aPosition, 1.0));\n"
    "}\n";

// With HARVEST_DISSOLVE dissolved fragments cast no shadow; without it nothing is discarded, so the
// depth test may run before the fragment.
const char* const ShadowFragment =
    "#version 330 core\n"
    "precision highp float;\n"
    "in vec3 vLocal;\n"
    "in float vDissolve;\n"
    "out vec4 fragColor;\n"
    "#ifdef HARVEST_DISSOLVE\n" HARVEST_DISSOLVE_NOISE "#endif\n"
    "void main() {\n"
    "#ifdef HARVEST_DISSOLVE\n"
    "    if (vDissolve > 0.0 && DissolveNoise(vLocal) < vDissolve * 1.05) discard;\n"
    "#endif\n"
    "    fragColor = vec4(1.0);\n"
    "}\n";

// Builds the quad in world space from the camera's right and up vectors, so it faces the camera
// whatever the view's rotation. Both vectors need unit length, or the size in iPositionSize.w is
// scaled along with them. With corners at plus and minus 0.5 that size is the full width: a
// particle of size 2 reaches 1 unit to each side of its centre. Doubling the corner then gives
// ParticleFragment coordinates from -1 to 1, where its round fade ends exactly at the middle of
// each side; corners in another range would clip or shrink the disc.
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

// Takes the distance per pixel rather than per vertex: the four corners of a square are equally
// far from its centre, so an interpolated distance would be the same everywhere and show no disc.
// Opacity is full up to 0.6 of the radius, one half at 0.8 and zero from 1.0 outward. The quad's
// corners, at about 1.41, are discarded, so they neither blend nor write depth. Colour is not
// multiplied by alpha here, so the blend function has to do that with the source alpha.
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

namespace Platform::Shaders {

// Passes aInfo as (kind, fill, amount, unused) and aSize without interpolation, so the four
// vertices of a quad must carry equal values. In UIFragment kind 0 is a plain rectangle, 1 reads
// the glyph atlas at vUV, and from 2 up vUV times the size gives the point at which the shape's
// distance is taken, so there vUV must run from 0 to 1 across the quad. Fill 1 cuts to the right
// of the amount, 2 clockwise from the top, 3 the other way. A point straight right of the centre
// is at turn 0.25: an amount of 0.5 shows it with fill 2 but hides it with fill 3, where it counts
// as 0.75.
const char* const UIVertex = "#version 330 core\n"
                             "precision highp float;\n"
                             "layout(location = 0) in vec3 aPosition;\n"
                             "layout(location = 1) in vec2 aUV;\n"
                             "layout(location = 2) in vec4 aColor;\n"
                             "layout(location = 3) in vec4 aInfo;\n"
                             "layout(location = 4) in vec2 aSize;\n"
                             "uniform mat4 uTransform;\n"
                             "out vec2 vUV;\n"
                             "out vec4 vColor;\n"
                             "flat out vec4 vInfo;\n"
                             "flat out vec2 vSize;\n"
                             "void main() {\n"
                             "    vUV = aUV;\n"
                             "    vColor = aColor;\n"
                             "    vInfo = aInfo;\n"
                             "    vSize = aSize;\n"
                             "    gl_Position = uTransform * vec4(aPosition, 1.0);\n"
                             "}\n";

// Sprites are signed distance functions of p, the point relative to the rectangle's centre in the
// rectangle's own units; m is half the shorter side. Negative is inside. Kinds match SpriteKind.
const char* const UIFragment =
    "#version 330 core\n"
    "precision highp float;\n"
    "precision highp sampler2D;\n"
    "in vec2 vUV;\n"
    "in vec4 vColor;\n"
    "flat in vec4 vInfo;\n"
    "flat in vec2 vSize;\n"
    "uniform sampler2D uAtlas;\n"
    "out vec4 fragColor;\n"
    "float Box(vec2 p, vec2 b, float r) {\n"
    "    vec2 q = abs(p) - b + r;\n"
    "    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;\n"
    "}\n"
    "float Segment(vec2 p, vec2 a, vec2 b) {\n"
    "    vec2 pa = p - a, ba = b - a;\n"
    "    float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);\n"
    "    return length(pa - ba * h);\n"
    "}\n"
    "float Dot2(vec2 v) { return dot(v, v); }\n"
    "float Heart(vec2 p) {\n"
    "    p.x = abs(p.x);\n"
    "    if (p.y + p.x > 1.0) return sqrt(Dot2(p - vec2(0.25, 0.75))) - sqrt(2.0) / 4.0;\n"
    "    return sqrt(min(Dot2(p - vec2(0.0, 1.0)), Dot2(p - 0.5 * max(p.x + p.y, 0.0)))) * "
    "sign(p.x - p.y);\n"
    "}\n"
    "float Star(vec2 p, float r, float rf) {\n"
    "    const vec2 k1 = vec2(0.809016994, -0.587785252);\n"
    "    const vec2 k2 = vec2(-0.809016994, -0.587785252);\n"
    "    p.x = abs(p.x);\n"
    "    p -= 2.0 * max(dot(k1, p), 0.0) * k1;\n"
    "    p -= 2.0 * max(dot(k2, p), 0.0) * k2;\n"
    "    p.x = abs(p.x);\n"
    "    p.y -= r;\n"
    "    vec2 ba = rf * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);\n"
    "    float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);\n"
    "    return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);\n"
    "}\n"
    // An arc of a circle (radius r round c) kept where `keep` is negative.
    "float Arc(vec2 p, vec2 c, float r, float w, float keep) {\n"
    "    return max(abs(length(p - c) - r) - w, keep);\n"
    "}\n"
    "float Sprite(int kind, vec2 p, vec2 extent, out float shade) {\n"
    "    float m = min(extent.x, extent.y);\n"
    "    vec2 q = p / m;\n"
    "    shade = 1.0;\n"
    "    if (kind == 2) return Box(p, extent, 0.25 * m);\n"                       // Rounded
    "    if (kind == 3) return Box(p, extent, m);\n"                              // Pill
    "    if (kind == 4) return length(p) - m;\n"                                  // Circle
    "    if (kind == 5) return abs(length(p) - 0.9 * m) - 0.1 * m;\n"             // Ring
    "    if (kind == 6) return Heart((q + vec2(0.0, 0.95)) / 1.75) * 1.75 * m;\n" // Heart
    "    if (kind == 7) {\n"                                                      // Coin
    "        float r = length(q);\n"
    "        shade = r > 0.8 ? 0.82 : (abs(r - 0.62) < 0.06 ? 0.8 : 1.0);\n"
    "        shade += 0.12 * clamp(dot(q, vec2(-0.6, 0.8)), -1.0, 1.0);\n"
    "        return length(p) - m;\n"
    "    }\n"
    "    if (kind == 8) return Star(q, 0.98, 0.45) * m;\n" // Star
    "    if (kind == 9) return (min(Segment(q, vec2(-0.6, 0.0), vec2(-0.18, -0.42)),\n"
    "                               Segment(q, vec2(-0.18, -0.42), vec2(0.62, 0.45))) - 0.15) * "
    "m;\n" // Check
    "    if (kind == 10) return (min(Segment(q, vec2(-0.55), vec2(0.55)),\n"
    "                                Segment(q, vec2(-0.55, 0.55), vec2(0.55, -0.55))) - 0.15) "
    "* m;\n" // Cross
    "    if (kind == 11) return (min(Segment(q, vec2(0.0, -0.75), vec2(0.0, 0.55)),\n"
    "                                min(Segment(q, vec2(-0.5, 0.1), vec2(0.0, 0.62)),\n"
    "                                    Segment(q, vec2(0.5, 0.1), vec2(0.0, 0.62)))) - 0.15) "
    "* m;\n"                                // Arrow
    "    if (kind == 12 || kind == 13) {\n" // Smiley, Frown
    "        float face = length(q) - 1.0;\n"
    "        float eyes = length(vec2(abs(q.x) - 0.35, q.y - 0.25)) - 0.13;\n"
    "        float mouth = kind == 12 ? Arc(q, vec2(0.0, 0.05), 0.5, 0.08, q.y + 0.2)\n"
    "                                 : Arc(q, vec2(0.0, -0.75), 0.45, 0.08, -(q.y + 0.45));\n"
    "        if (kind == 13) eyes = min(eyes, Segment(vec2(abs(q.x), q.y), vec2(0.18, 0.45), "
    "vec2(0.55, 0.6)) - 0.07);\n"
    "        return max(face, -min(eyes, mouth)) * m;\n"
    "    }\n"
    "    if (kind == 14) return max(abs(length(q) - 0.78) - 0.22, max(0.04 - q.x, 0.04 - q.y)) "
    "* m;\n"                  // Quadrant
    "    if (kind == 15) {\n" // Vibration
    "        float phone = max(Box(q, vec2(0.3, 0.55), 0.09), -Box(q - vec2(0.0, 0.03), "
    "vec2(0.2, 0.4), 0.02));\n"
    "        float side = 0.3 - abs(q.y);\n"
    "        float waves = min(Arc(q, vec2(0.0), 0.62, 0.05, max(0.42 - abs(q.x), -side)),\n"
    "                          Arc(q, vec2(0.0), 0.85, 0.05, max(0.6 - abs(q.x), -side)));\n"
    "        return min(phone, waves) * m;\n"
    "    }\n"
    "    if (kind == 16) {\n" // Lock
    "        float body = Box(q - vec2(0.0, -0.3), vec2(0.62, 0.5), 0.12);\n"
    "        float shackle = min(Arc(q, vec2(0.0, 0.25), 0.36, 0.1, 0.25 - q.y),\n"
    "                            Segment(vec2(abs(q.x), q.y), vec2(0.36, 0.25), vec2(0.36, "
    "0.0)) - 0.1);\n"
    "        float hole = min(length(q - vec2(0.0, -0.22)) - 0.12, Box(q - vec2(0.0, -0.42), "
    "vec2(0.05, 0.15), 0.02));\n"
    "        return min(max(body, -hole), shackle) * m;\n"
    "    }\n"
    "    if (kind == 18) {\n" // Crescent: a curved blade on a short handle
    "        float blade = max(length(q - vec2(0.05, 0.15)) - 0.7, -(length(q - vec2(0.3, 0.35)) - 0.58));\n"
    "        float handle = Segment(q, vec2(-0.2, -0.4), vec2(-0.62, -0.85)) - 0.12;\n"
    "        return min(max(blade, -q.y - 0.35), handle) * m;\n"
    "    }\n"
    "    if (kind == 19) {\n" // Drop: round below, pointed above
    "        float round = length(q - vec2(0.0, -0.25)) - 0.6;\n"
    "        float point = max(abs(q.x) - (0.9 - q.y) * 0.62, max(q.y - 0.9, -q.y - 0.25));\n"
    "        return min(round, point) * m;\n"
    "    }\n"
    "    if (kind == 20) {\n" // Shoe: a sneaker from the side, toe to the right, on a darker sole
    "        float sole = Box(q - vec2(0.0, -0.38), vec2(0.88, 0.12), 0.1);\n"
    "        float heel = Box(q - vec2(-0.55, 0.02), vec2(0.3, 0.34), 0.16);\n"
    "        float toe = max((length((q - vec2(0.15, -0.26)) / vec2(0.72, 0.42)) - 1.0) * 0.42, -0.3 - "
    "q.y);\n"
    "        float collar = length(q - vec2(-0.28, 0.42)) - 0.18;\n"
    "        float upper = max(min(heel, toe), -collar);\n"
    "        vec2 l = vec2(mod(q.x + 0.15, 0.2) - 0.1, q.y);\n"
    "        float laces = max(Segment(l, vec2(-0.05, 0.1), vec2(0.05, -0.02)) - 0.035, abs(q.x - 0.05) - "
    "0.27);\n"
    "        shade = sole < 0.0 ? 0.62 : (laces < 0.0 ? 0.7 : 1.0);\n"
    "        return min(sole, upper) * m;\n"
    "    }\n"
    "    return Box(p, extent, 0.0);\n"
    "}\n"
    "void main() {\n"
    "    int kind = int(vInfo.x + 0.5);\n"
    "    int fill = int(vInfo.y + 0.5);\n"
    "    float alpha = 1.0;\n"
    "    float shade = 1.0;\n"
    "    if (kind == 1) {\n"
    "        float d = texture(uAtlas, vUV).r;\n"
    "        float w = max(fwidth(d) * 0.75, 0.004);\n"
    "        alpha = smoothstep(0.502 - w, 0.502 + w, d);\n"
    "    } else {\n"
    "        vec2 p = (vUV - 0.5) * vSize;\n"
    "        if (kind == 17) {\n" // Glow
    "            float g = 1.0 - clamp(length(p) / min(vSize.x, vSize.y) * 2.0, 0.0, 1.0);\n"
    "            alpha = g * g;\n"
    "        } else if (kind >= 2) {\n"
    "            float d = Sprite(kind, p, vSize * 0.5, shade);\n"
    "            alpha = clamp(0.5 - d / max(fwidth(d), 1e-5), 0.0, 1.0);\n"
    "        }\n"
    "        if (fill == 1 && vUV.x > vInfo.z) alpha = 0.0;\n"
    "        if (fill >= 2) {\n"
    // Angle from the top, clockwise, as a fraction of a turn.
    "            float turn = atan(p.x, p.y) / 6.2831853;\n"
    "            if (turn < 0.0) turn += 1.0;\n"
    "            if (fill == 3) turn = 1.0 - turn;\n"
    "            if (turn > vInfo.z) alpha = 0.0;\n"
    "        }\n"
    "    }\n"
    "    if (alpha <= 0.0) discard;\n"
    "    fragColor = vec4(vColor.rgb * shade, vColor.a * alpha);\n"
    "}\n";

} // namespace Platform::Shaders
