#pragma once

#include <gtest/gtest.h>

#include <string>

#include "framework/units/ISpawner.h"
#include "framework/units/RegisterUnitsTypes.h"
#include "platform/content/Content.h"
#include "platform/math/Vec3.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

namespace UnitsTests {

// A spawner that always gives its authored point.
class FixedSpawner : public VORKEngine::ISpawner {
public:
    VORK_REFLECT_OBJECT(FixedSpawner, ::VORKEngine::ISpawner)

    Platform::Vec3 GetRandomPoint() override { return point; }

    Platform::Vec3 point;
};

inline void FixedSpawner::Describe(Platform::TypeBuilder<FixedSpawner>& t) {
    t.Name("UnitsTests.FixedSpawner").Field<&FixedSpawner::point>("point");
}

// A fresh platform whose scenes come from JSON text naming the units library's types.
class UnitsWorld : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        VORKEngine::RegisterUnitsTypes();
        Platform::TypeRegistry::Instance().RegisterTypes<FixedSpawner>();
    }

    // Loads a scene of the given root objects (JSON, comma separated), replacing the last one.
    static Platform::Scene& Load(const std::string& objects) {
        return Platform::Content::LoadSceneFromText(R"({"objects": [)" + objects + "]}",
                                                    "scenes/Units");
    }
    // Loads a scene of one object and returns it.
    static Platform::SceneObject& LoadObject(const std::string& object) {
        return Load(object).RootAt(0);
    }
    // A root object named name with the given components (JSON, comma separated).
    static std::string Object(const std::string& name, const std::string& components = "") {
        return R"({"name": ")" + name + R"(", "components": [)" + components + "]}";
    }
    // A component of the named type with its authored fields (a JSON object).
    static std::string Component(const std::string& type, const std::string& fields = "{}") {
        return R"({"type": ")" + type + R"(", "fields": )" + fields + "}";
    }
};

}  // namespace UnitsTests
