/*
 * Enters the 3D and 2D physics components and the layer settings into the type registry.
 */
#include "platform/physics/RegisterPhysicsTypes.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reflection/TypeRegistry.h"

namespace Platform {

void RegisterPhysicsTypes() {
    // A new physics component has to be added to this list before content can name it. The nested
    // Layer type is listed separately from PhysicsLayers.
    TypeRegistry::Instance()
        .RegisterTypes<Rigidbody, Collider, BoxCollider, SphereCollider, CapsuleCollider,
                       Rigidbody2D, Collider2D, BoxCollider2D, CircleCollider2D, PhysicsLayers,
                       PhysicsLayers::Layer>();
}

}  // namespace Platform
