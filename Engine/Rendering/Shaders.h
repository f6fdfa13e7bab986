/*
 * GLSL ES 3.00 sources for two programs, one for lit meshes and one for textured quads; the out
 * names of a vertex stage must match the in names of its fragment stage. A column of matrixRows
 * holds one row of the matrix, hence the vector on its left. Dividing the normal by the squared
 * axis lengths allows for scaling while the axes are at right angles: an axis of length 2 leaves a
 * factor of 2 / 4.
 */
#pragma once

namespace Engine::Shaders {

// Faces are flat, so they are lit once a vertex. Only the haze changes across a face.
inline constexpr const char* MeshVertex = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 blendedPosition;
layout(location = 3) in vec3 blendedNormal;
layout(location = 4) in vec4 colorAndGlow;
layout(location = 5) in mat3x4 matrixRows;
layout(location = 8) in vec4 tintAndBlend;
layout(location = 9) in vec3 emission;
uniform mat4 toClip;
uniform vec3 toSun;
uniform vec4 sunColor, ambientAbove, ambientBelow;
uniform vec2 hazeRange;
flat out vec3 color;
out float haze;

void main() {
    vec3 world = vec4(mix(position, blendedPosition, tintAndBlend.w), 1.0) * matrixRows;
    mat3 axes = transpose(mat3(matrixRows));
    vec3 scaleSquared = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 facing = normalize(axes * (mix(normal, blendedNormal, tintAndBlend.w) / max(scaleSquared, 1e-8)));

    vec3 light = mix(ambientBelow.rgb, ambientAbove.rgb, facing.y * 0.5 + 0.5)
               + sunColor.rgb * max(dot(facing, toSun), 0.0);
    color = colorAndGlow.rgb * tintAndBlend.rgb * mix(light, vec3(1.0), colorAndGlow.a) + emission;
    gl_Position = toClip * vec4(world, 1.0);
    haze = (gl_Position.w - hazeRange.x) / (hazeRange.y - hazeRange.x);
})";

// Capped before the haze is mixed in, or a strong glow would outshine it. Halfway through
// hazeRange, a hazeColor.a of 0.8 gives the haze a share of 0.4.
inline constexpr const char* MeshFragment = R"(#version 300 es
precision highp float;
uniform vec4 hazeColor;
flat in vec3 color;
in float haze;
out vec4 pixel;

void main() {
    pixel = vec4(mix(min(color, 1.0), hazeColor.rgb, clamp(haze, 0.0, 1.0) * hazeColor.a), 1.0);
})";

// Under multisampling, centroid keeps uv from being extrapolated past the triangle's edge into
// neighbouring parts of the picture.
inline constexpr const char* QuadVertex = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 vertexEdge;
uniform mat4 toClip;
centroid out vec2 uv;
out vec4 color;
flat out vec2 edge;

void main() {
    uv = vertexUv;
    color = vertexColor;
    edge = vertexEdge;
    gl_Position = toClip * vec4(position, 1.0);
})";

inline constexpr const char* QuadFragment = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
centroid in vec2 uv;
in vec4 color;
flat in vec2 edge;
out vec4 pixel;

void main() {
    vec4 texel = texture(picture, uv);
    float ink = clamp((texel.a - edge.x) * edge.y + 0.5, 0.0, 1.0);
    pixel = color * (edge.y > 0.0 ? vec4(ink) : texel);
})";

}  // namespace Engine::Shaders
