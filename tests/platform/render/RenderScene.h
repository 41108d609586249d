/*
 * Builds the few objects a render test needs, one function per kind. Each function returns a
 * reference to the component or asset it made, so that a test can adjust it further. Materials are
 * made first and handed to the shapes that use them.
 */
#pragma once

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

// Small scenes for the render tests: a camera, a sun and primitive-shaped objects.
namespace RenderTests {

inline Platform::Camera& MakeCamera(Platform::Vec3 position, Platform::Vec3 lookAt) {
    Platform::SceneObject& object = Platform::SceneObject::Create("Camera");
    object.GetTransform().Position(position);
    // LookAt comes after Position, since the direction to the target depends on where the camera
    // stands.
    object.GetTransform().LookAt(lookAt);
    auto& camera = object.AddComponent<Platform::Camera>();
    camera.isMain = true;
    return camera;
}

inline Platform::Light& MakeSun(Platform::Vec3 eulerDegrees) {
    Platform::SceneObject& object = Platform::SceneObject::Create("Sun");
    // The sun is aimed by its rotation alone; no position is set.
    object.GetTransform().Rotation(Platform::Quat::Euler(eulerDegrees));
    return object.AddComponent<Platform::Light>();
}

inline Platform::Material& MakeMaterial(Platform::Rgba color) {
    auto& material = Platform::DataAsset::CreateInstance<Platform::Material>();
    material.color = color;
    return material;
}

// The material is passed on by reference, so several shapes can share one. Scale multiplies the
// unit-sized primitive: a box scaled by 1.5 and placed at y = 0.75 stands exactly on y = 0.
inline Platform::MeshRenderer& MakeShape(Platform::PrimitiveShape shape, Platform::Vec3 position,
                                         Platform::Material& material,
                                         Platform::Vec3 scale = Platform::Vec3::One()) {
    Platform::SceneObject& object = Platform::SceneObject::Create("Shape");
    object.GetTransform().Position(position);
    object.GetTransform().LocalScale(scale);
    object.AddComponent<Platform::MeshFilter>().primitive = shape;
    auto& renderer = object.AddComponent<Platform::MeshRenderer>();
    renderer.SharedMaterial(material);
    return renderer;
}

}  // namespace RenderTests
