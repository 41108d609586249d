#pragma once

namespace Platform::GlShaders {

// Meshes: instanced, lit by the sun with soft ambient light and shadows, fading into fog.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Depth only, from the sun, into the shadow map.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// Particles: round soft sprites facing the camera.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// Trail ribbons: coloured vertices.
extern const char* const kTrailVertex;
extern const char* const kTrailFragment;

}  // namespace Platform::GlShaders
