#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/SceneComponent.h"

namespace Tests {

// Appends "<object>.<hook>" for every hook it hears, so a test can compare the order with a
// table. An optional action runs inside a chosen hook.
class Recorder : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Recorder, ::Platform::SceneComponent)

    static std::vector<std::string>& Events();

    std::string label;
    std::string actOn;
    std::function<void(Recorder&)> action;

protected:
    void Awake() override { Hear("Awake"); }
    void OnEnable() override { Hear("OnEnable"); }
    void Start() override { Hear("Start"); }
    void FixedUpdate() override { Hear("FixedUpdate"); }
    void Update() override { Hear("Update"); }
    void LateUpdate() override { Hear("LateUpdate"); }
    void OnDisable() override { Hear("OnDisable"); }
    void OnDestroy() override { Hear("OnDestroy"); }

private:
    void Hear(const char* hook);
};

}  // namespace Tests
