#pragma once

#include "platform/core/Delegate.h"
#include "platform/core/Event.h"
#include "platform/physics/Collision2D.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"

// Relays the 2D collision contacts of its object (and of the colliders its object's body
// carries) to static events, with the object as sender, so code anywhere can listen.
class Collide2DEvents : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Collide2DEvents, ::Platform::SceneComponent)

    using CollisionEventhandler = Platform::Delegate<void(Platform::SceneObject& sender,
                                                          const Platform::Collision2D& collision)>;

    inline static Platform::Event<Platform::SceneObject&, const Platform::Collision2D&>
        OnOnCollisionEnter;
    inline static Platform::Event<Platform::SceneObject&, const Platform::Collision2D&>
        OnOnCollisionExit;
    inline static Platform::Event<Platform::SceneObject&, const Platform::Collision2D&>
        OnOnCollisionStay;

protected:
    void OnCollisionEnter2D(const Platform::Collision2D& collision) override;
    void OnCollisionExit2D(const Platform::Collision2D& collision) override;
    void OnCollisionStay2D(const Platform::Collision2D& collision) override;
};
