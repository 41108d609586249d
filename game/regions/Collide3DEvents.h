#pragma once

#include "platform/core/Delegate.h"
#include "platform/core/Event.h"
#include "platform/physics/Collision.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"

// Relays the 3D collision contacts of its object (and of the colliders its object's body
// carries) to static events, with the object as sender, so code anywhere can listen.
class Collide3DEvents : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Collide3DEvents, ::Platform::SceneComponent)

    using CollisionEventhandler = Platform::Delegate<void(Platform::SceneObject& sender,
                                                          const Platform::Collision& collision)>;

    inline static Platform::Event<Platform::SceneObject&, const Platform::Collision&>
        OnOnCollisionEnter;
    inline static Platform::Event<Platform::SceneObject&, const Platform::Collision&>
        OnOnCollisionExit;
    inline static Platform::Event<Platform::SceneObject&, const Platform::Collision&>
        OnOnCollisionStay;

protected:
    void OnCollisionEnter(const Platform::Collision& collision) override;
    void OnCollisionExit(const Platform::Collision& collision) override;
    void OnCollisionStay(const Platform::Collision& collision) override;
};
