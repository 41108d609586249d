#pragma once

namespace Platform {
class SceneObject;
}

namespace VORKEngine::Extensions {

// Shortcuts on scene objects.
class SceneObjectExtension {
public:
    SceneObjectExtension() = delete;

    // Calls the reset listeners registered under go, with go.
    static void Reset(Platform::SceneObject& go);
};

}  // namespace VORKEngine::Extensions
