// Shaders: the GLSL sources of the desktop renderer. They are written in the GLSL ES 3.0 subset of
// GLSL 3.30 (explicit precision, no desktop-only built-ins) so that a GLES port only swaps the header.
#pragma once

namespace Platform::Shaders {

/// Lit, shadowed, instanced meshes with the dissolve effect; built in variants (LitPrograms).
extern const char* const LitVertex;
extern const char* const LitFragment;
/// Depth-only pass into the light's shadow map (dissolved fragments cast no shadow), in variants too.
extern const char* const ShadowVertex;
extern const char* const ShadowFragment;
/// Camera-facing particle quads, instanced.
extern const char* const ParticleVertex;
extern const char* const ParticleFragment;
/// User-interface quads: code-drawn sprites with fills, and text from the glyph atlas.
extern const char* const UIVertex;
extern const char* const UIFragment;

} // namespace Platform::Shaders
