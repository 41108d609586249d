/*
 * Holds the GLSL source of four vertex and fragment pairs as string constants. Attribute locations
 * are fixed in the text, so the vertex arrays must be laid out to match, while uniforms are found
 * by name. The mesh, particle and trail pairs pass the world position on to the fragment stage,
 * where the fog needs it. The shadow pair writes the depths that the mesh fragment shader compares
 * against, so both must be given the same uShadowViewProjection. The macros paste shared
 * declarations into the strings and are undefined again at the end.
 */
#include "platform/render/gl/GlShaders.h"

namespace Platform::GlShaders {

// The instance attributes every mesh program shares: the model matrix's first three rows, then
// the normal matrix's columns.
#define SIEGE_INSTANCE_INPUTS                  \
    "layout(location = 3) in vec4 aRow0;\n"    \
    "layout(location = 4) in vec4 aRow1;\n"    \
    "layout(location = 5) in vec4 aRow2;\n"    \
    "layout(location = 6) in vec3 aNormal0;\n" \
    "layout(location = 7) in vec3 aNormal1;\n" \
    "layout(location = 8) in vec3 aNormal2;\n"

// uFog holds the distances where fog starts and where it is complete. An end not beyond the start
// turns fog off, which also keeps smoothstep away from edges for which GLSL leaves it undefined.
// With uFog at (10, 30), a point 20 away gets half its own colour and half the fog's.
#define SIEGE_FOG                                                        \
    "uniform vec3 uCameraPosition;\n"                                    \
    "uniform vec3 uFogColor;\n"                                          \
    "uniform vec2 uFog;\n"                                               \
    "vec3 Fogged(vec3 color, vec3 world) {\n"                            \
    "    if (uFog.y <= uFog.x) return color;\n"                          \
    "    float d = distance(uCameraPosition, world);\n"                  \
    "    return mix(color, uFogColor, smoothstep(uFog.x, uFog.y, d));\n" \
    "}\n"

// Each world coordinate is the dot product of one matrix row with the position, whose w of 1
// brings in the translation in the row's fourth component. The last row, 0 0 0 1, is implied and
// not sent. The normal is left unnormalised, since interpolation would change its length anyway;
// the fragment shader normalises it.
const char* const kMeshVertex =
    "#version 330 core\n"
    "layout(location = 0) in vec3 aPosition;\n"
    "layout(location = 1) in vec3 aNormal;\n"
    "layout(location = 2) in vec2 aUv;\n" SIEGE_INSTANCE_INPUTS
    "uniform mat4 uViewProjection;\n"
    "out vec3 vWorld;\n"
    "out vec3 vNormal;\n"
    "out vec2 vUv;\n"
    "void main() {\n"
    "    vec4 p = vec4(aPosition, 1.0);\n"
    "    vWorld = vec3(dot(aRow0, p), dot(aRow1, p), dot(aRow2, p));\n"
    "    vNormal = mat3(aNormal0, aNormal1, aNormal2) * aNormal;\n"
    "    vUv = aUv;\n"
    "    gl_Position = uViewProjection * vec4(vWorld, 1.0);\n"
    "}\n";

// Sunlit returns the lit share of nine depth comparisons, and 1 for points outside the shadow map,
// so nothing beyond it is darkened. The depth is moved towards the light to stop surfaces
// shadowing themselves, by 0.0004 facing the sun and up to 0.0016 edge-on. With three of nine taps
// lit and a strength of 0.6, the sun keeps 1 - 0.6 * 2/3 = 0.6 of its light. Faces turned away
// skip the taps. Ambient light runs from 0.55 for a normal pointing down to 1 for one pointing up.
// uTowardLight is not normalised here, so its length would scale the sunlight.
const char* const kMeshFragment =
    "#version 330 core\n"
    "in vec3 vWorld;\n"
    "in vec3 vNormal;\n"
    "in vec2 vUv;\n"
    "uniform vec4 uColor;\n"
    "uniform sampler2D uTexture;\n"
    "uniform bool uFlat;\n"
    "uniform vec3 uTowardLight;\n"
    "uniform vec3 uLightColor;\n"
    "uniform vec3 uAmbient;\n"
    "uniform bool uShadows;\n"
    "uniform float uShadowStrength;\n"
    "uniform mat4 uShadowViewProjection;\n"
    "uniform sampler2DShadow uShadowMap;\n" SIEGE_FOG
    "out vec4 fragColor;\n"
    // 3 x 3 filtered taps: soft edges that read well when small.
    "float Sunlit(vec3 n) {\n"
    "    if (!uShadows) return 1.0;\n"
    "    vec4 s = uShadowViewProjection * vec4(vWorld, 1.0);\n"
    "    vec3 c = s.xyz / s.w * 0.5 + 0.5;\n"
    "    if (any(lessThan(c, vec3(0.0))) || any(greaterThan(c, vec3(1.0)))) return 1.0;\n"
    "    float slope = 1.0 - clamp(dot(n, uTowardLight), 0.0, 1.0);\n"
    "    float depth = c.z - (0.0004 + 0.0012 * slope);\n"
    "    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));\n"
    "    float sum = 0.0;\n"
    "    for (int x = -1; x <= 1; ++x)\n"
    "        for (int y = -1; y <= 1; ++y)\n"
    "            sum += texture(uShadowMap, vec3(c.xy + vec2(x, y) * texel, depth));\n"
    "    return sum / 9.0;\n"
    "}\n"
    "void main() {\n"
    "    vec4 base = uColor * texture(uTexture, vUv);\n"
    // The world is left-handed, so the face normal is dFdy x dFdx.
    "    vec3 n = uFlat ? normalize(cross(dFdy(vWorld), dFdx(vWorld))) : normalize(vNormal);\n"
    "    float diffuse = max(dot(n, uTowardLight), 0.0);\n"
    "    float sun = diffuse > 0.0 ? mix(1.0, Sunlit(n), uShadowStrength) : 0.0;\n"
    "    vec3 ambient = uAmbient * mix(0.55, 1.0, n.y * 0.5 + 0.5);\n"
    "    vec3 color = base.rgb * (ambient + uLightColor * diffuse * sun);\n"
    "    fragColor = vec4(Fogged(color, vWorld), base.a);\n"
    "}\n";

// Computes the world position exactly as the mesh vertex shader does; a change to one must be made
// in the other, or shadows come away from their meshes.
const char* const kShadowVertex =
    "#version 330 core\n"
    "layout(location = 0) in vec3 aPosition;\n" SIEGE_INSTANCE_INPUTS
    "uniform mat4 uShadowViewProjection;\n"
    "void main() {\n"
    "    vec4 p = vec4(aPosition, 1.0);\n"
    "    vec3 world = vec3(dot(aRow0, p), dot(aRow1, p), dot(aRow2, p));\n"
    "    gl_Position = uShadowViewProjection * vec4(world, 1.0);\n"
    "}\n";

// Empty because depth is written without any shader output.
const char* const kShadowFragment =
    "#version 330 core\n"
    "void main() {}\n";

// Builds the quad in the plane of the camera's right and up vectors. The size is halved because
// corners at -1 and 1 are two units apart, so a w of 3 gives a sprite 3 wide.
const char* const kParticleVertex =
    "#version 330 core\n"
    "layout(location = 0) in vec2 aCorner;\n"
    "layout(location = 1) in vec4 aCentreSize;\n"
    "layout(location = 2) in vec4 aColor;\n"
    "uniform mat4 uViewProjection;\n"
    "uniform vec3 uCameraRight;\n"
    "uniform vec3 uCameraUp;\n"
    "out vec2 vCorner;\n"
    "out vec4 vColor;\n"
    "out vec3 vWorld;\n"
    "void main() {\n"
    "    vec3 offset = uCameraRight * aCorner.x + uCameraUp * aCorner.y;\n"
    "    vWorld = aCentreSize.xyz + offset * (0.5 * aCentreSize.w);\n"
    "    vCorner = aCorner;\n"
    "    vColor = aColor;\n"
    "    gl_Position = uViewProjection * vec4(vWorld, 1.0);\n"
    "}\n";

// Alpha is full up to 0.4 of the radius, half at 0.7 and zero from 1 on, which rounds off the
// quad's corners. What is discarded is fainter than one step of an 8-bit channel.
const char* const kParticleFragment =
    "#version 330 core\n"
    "in vec2 vCorner;\n"
    "in vec4 vColor;\n"
    "in vec3 vWorld;\n" SIEGE_FOG
    "out vec4 fragColor;\n"
    "void main() {\n"
    "    float alpha = vColor.a * (1.0 - smoothstep(0.4, 1.0, length(vCorner)));\n"
    "    if (alpha <= 0.003) discard;\n"
    "    fragColor = vec4(Fogged(vColor.rgb, vWorld), alpha);\n"
    "}\n";

// Positions are already in world space, so there is no model matrix.
const char* const kTrailVertex =
    "#version 330 core\n"
    "layout(location = 0) in vec3 aPosition;\n"
    "layout(location = 1) in vec4 aColor;\n"
    "uniform mat4 uViewProjection;\n"
    "out vec4 vColor;\n"
    "out vec3 vWorld;\n"
    "void main() {\n"
    "    vColor = aColor;\n"
    "    vWorld = aPosition;\n"
    "    gl_Position = uViewProjection * vec4(aPosition, 1.0);\n"
    "}\n";

const char* const kTrailFragment =
    "#version 330 core\n"
    "in vec4 vColor;\n"
    "in vec3 vWorld;\n" SIEGE_FOG
    "out vec4 fragColor;\n"
    "void main() {\n"
    "    fragColor = vec4(Fogged(vColor.rgb, vWorld), vColor.a);\n"
    "}\n";

#undef SIEGE_INSTANCE_INPUTS
#undef SIEGE_FOG

}  // namespace Platform::GlShaders
