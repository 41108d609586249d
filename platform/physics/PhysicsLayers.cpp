/*
 * Describes the layer list for reflection and, on waking, writes each entry into the physics
 * settings as one ignore rule per layer.
 */
#include "platform/physics/PhysicsLayers.h"

#include "platform/physics/Physics.h"
#include "platform/reflection/Attributes.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

void PhysicsLayers::Layer::Describe(TypeBuilder<Layer>& t) {
    t.Name("Platform.PhysicsLayers.Layer")
        .Module("Platform")
        .Serializable()
        .Field<&Layer::layer>("layer", Visibility::Public, Within(0, SceneObject::kLayerCount - 1))
        .Field<&Layer::collidesWith>("collidesWith");
}

void PhysicsLayers::Describe(TypeBuilder<PhysicsLayers>& t) {
    t.Name("Platform.PhysicsLayers").Module("Platform").Field<&PhysicsLayers::layers>("layers");
}

void PhysicsLayers::Awake() {
    for (const Layer& entry : layers) {
        // Unsigned, so that testing the top bit is well defined; -1 becomes a mask with every bit
        // set.
        const auto touched = static_cast<uint32_t>(entry.collidesWith);
        for (int32_t other = 0; other < SceneObject::kLayerCount; ++other) {
            // With collidesWith 5, bits 0 and 2 are set: those layers touch and the others are
            // ignored. Both outcomes are written, so an entry can also undo an earlier ignore.
            const bool touches = (touched & (1U << static_cast<uint32_t>(other))) != 0;
            Physics::IgnoreLayerCollision(entry.layer, other, !touches);
        }
    }
}

}  // namespace Platform
