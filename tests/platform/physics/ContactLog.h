#pragma once

#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace PhysicsTests {

// Writes down every contact call its object gets: "<frame> <hook> <other object>".
class ContactLog : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(ContactLog, ::Platform::SceneComponent)

    std::vector<std::string> calls;
    // The last collision record seen, for its details.
    Platform::Collision lastCollision;

    // The hook names alone, in order.
    std::vector<std::string> Hooks() const {
        std::vector<std::string> hooks;
        for (const std::string& call : calls) {
            const size_t start = call.find(' ') + 1;
            hooks.push_back(call.substr(start, call.find(' ', start) - start));
        }
        return hooks;
    }

protected:
    void OnTriggerEnter(Platform::Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Platform::Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Platform::Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Platform::Collision& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay(const Platform::Collision& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const Platform::Collision& c) override { Note("CollisionExit", c); }

private:
    void Note(const char* hook, const Platform::Collider& other) {
        calls.push_back(std::to_string(Platform::Time::FrameCount()) + " " + hook + " " +
                        other.GetSceneObject().Name());
    }

    void Note(const char* hook, const Platform::Collision& collision) {
        lastCollision = collision;
        const Platform::Collider* other = collision.Collider();
        calls.push_back(std::to_string(Platform::Time::FrameCount()) + " " + hook + " " +
                        (other != nullptr ? other->GetSceneObject().Name() : "?"));
    }
};

inline void ContactLog::Describe(Platform::TypeBuilder<ContactLog>& t) {
    t.Name("PhysicsTests.ContactLog");
}

}  // namespace PhysicsTests
