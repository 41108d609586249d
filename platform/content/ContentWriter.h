#pragma once

#include "platform/content/JsonFile.h"

namespace Platform {

class DataAsset;
class Scene;
class SceneObject;

// Writes objects and assets back in the format the loader reads, so that what is written loads
// again to the same values. Every value that wants it hears OnBeforeSerialize first. References
// inside the written tree get ids; references to loaded assets and templates become their
// paths; anything else cannot be expressed in a file and is written as null with a warning.
Json WriteScene(const Scene& scene);
Json WriteObjectTree(const SceneObject& root);
Json WriteAsset(const DataAsset& asset);

}  // namespace Platform
