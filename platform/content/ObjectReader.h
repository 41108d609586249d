#pragma once

#include "platform/content/JsonFile.h"
#include "platform/content/LoadContext.h"

namespace Platform {

class Scene;
class SceneObject;
class Transform;

// Builds one authored object, with its components and children, into an inert scene (under
// parent when given). References are left pending in the context.
SceneObject& ReadObject(const Json& json, Scene& scene, Transform* parent, LoadContext& context);

}  // namespace Platform
