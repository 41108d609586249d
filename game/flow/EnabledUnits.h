#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"

// Keeps a list of the enabled objects whose ObjectID identifier is listed, in the order they
// were enabled, from the lifecycle events every object announces while it follows them. The
// identifiers and the list belong to the owner, which must outlive the following.
class EnabledUnits {
public:
    using Units = std::vector<Platform::Ref<Platform::SceneObject>>;

    EnabledUnits(const std::vector<int32_t>& ids, Units& units) : ids_(ids), units_(units) {}
    EnabledUnits(const EnabledUnits&) = delete;
    EnabledUnits& operator=(const EnabledUnits&) = delete;

    void Follow();
    void Stop();

private:
    void OnEnabled(Platform::SceneObject& object);
    void OnDisabled(Platform::SceneObject& object);
    // -1, for an object without an identifier, is listed like any other.
    bool IsListed(const Platform::SceneObject& object) const;

    const std::vector<int32_t>& ids_;
    Units& units_;
};
