#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/physics/Collision.h"
#include "platform/physics/Collision2D.h"
#include "platform/scene/SceneComponent.h"
#include "tests/support/recording/EventLog.h"
#include "tests/support/recording/Hook.h"

namespace Tests {

// Writes one entry per hook it hears: "<object>.<hook>", and " <other object>" after it for a
// contact. withFrame puts "<frame> " in front; without withObject "<object>." is left out, for
// a log that belongs to one object. The action, when set, runs inside the actOn hooks after their
// entry, so a test can act at that moment. Added to an active object, it has run Awake and
// OnEnable with the options it was made with.
class HookRecorder : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(HookRecorder, ::Platform::SceneComponent)

    // Where the entries go: the recorder's own log until WriteTo names another, which must
    // outlive the recorder's hooks.
    EventLog& Log() const { return *log_; }
    // What it wrote so far moves along, in order: a recorder added to an active object has heard
    // its Awake and OnEnable by the time it can be told where to write.
    HookRecorder& WriteTo(EventLog& log);

    Hook hears = kAllHooks;
    bool withFrame = false;
    bool withObject = true;
    Hook actOn = Hook::None;
    std::function<void(HookRecorder&)> action;

    // The records of the last 3D and 2D collision hooks, for their details.
    Platform::Collision lastCollision;
    std::optional<Platform::Collision2D> lastCollision2D;

protected:
    void Awake() override { Hear(Hook::Awake); }
    void OnEnable() override { Hear(Hook::OnEnable); }
    void Start() override { Hear(Hook::Start); }
    void FixedUpdate() override { Hear(Hook::FixedUpdate); }
    void Update() override { Hear(Hook::Update); }
    void LateUpdate() override { Hear(Hook::LateUpdate); }
    void OnDisable() override { Hear(Hook::OnDisable); }
    void OnDestroy() override { Hear(Hook::OnDestroy); }
    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerStay(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;
    void OnCollisionEnter(const Platform::Collision& collision) override;
    void OnCollisionStay(const Platform::Collision& collision) override;
    void OnCollisionExit(const Platform::Collision& collision) override;
    void OnTriggerEnter2D(Platform::Collider2D& other) override;
    void OnTriggerExit2D(Platform::Collider2D& other) override;
    void OnCollisionEnter2D(const Platform::Collision2D& collision) override;
    void OnCollisionStay2D(const Platform::Collision2D& collision) override;
    void OnCollisionExit2D(const Platform::Collision2D& collision) override;

private:
    // `other` names the other side of a contact; none for the other hooks.
    void Hear(Hook hook, const std::string* other = nullptr);
    void HearCollision(Hook hook, const Platform::Collision& collision);
    void HearCollision2D(Hook hook, const Platform::Collision2D& collision);

    EventLog ownLog_;
    EventLog* log_ = &ownLog_;
};

}  // namespace Tests
