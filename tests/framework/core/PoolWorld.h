#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/core/LifeCycleEvents.h"
#include "framework/core/Pool.h"
#include "framework/core/PoolObjectHalper.h"
#include "framework/core/SceneObjectResetor.h"
#include "platform/content/Content.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/ContentWorld.h"
#include "tests/support/recording/EventLog.h"

namespace PoolTests {

using Platform::Ref;
using Platform::SceneObject;
using VORKEngine::LifeCycleEvents;
using VORKEngine::PoolSystem::Pool;
using VORKEngine::PoolSystem::PoolObjectHalper;

// What the probes and the lifecycle listener heard, in order.
inline Tests::EventLog& Heard() {
    static Tests::EventLog log;
    return log;
}

inline Tests::Events TakeHeard() {
    return Heard().Take();
}

// Stands for a unit's own state: it gets dirty in use and is cleaned by its reset listener,
// which it registers under its own object, as pooled components do.
class Probe : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Probe, ::Platform::SceneComponent)

    int32_t damageTaken = 0;

protected:
    void Awake() override {
        VORKEngine::SceneObjectResetor::OnReset.AddListener(GetSceneObject(), Listener());
    }
    void OnDestroy() override {
        VORKEngine::SceneObjectResetor::OnReset.RemoveListener(GetSceneObject(), Listener());
    }

private:
    using Resetor = decltype(VORKEngine::SceneObjectResetor::OnReset);

    Resetor::SortedEventHandler Listener() {
        return Resetor::SortedEventHandler::Bind<&Probe::Reset>(this);
    }
    void Reset(const Ref<SceneObject>& object) {
        Heard().Add(object->Name() + " reset" +
                    (object->ActiveInHierarchy() ? " while active" : ""));
        damageTaken = 0;
    }
};

inline void Probe::Describe(Platform::TypeBuilder<Probe>& t) {
    t.Name("PoolTests.Probe");
}

// Hears every lifecycle announcement.
struct LifeCycleListener {
    static void Created(SceneObject& o) { Heard().Add(o.Name() + " created"); }
    static void Destroyed(SceneObject& o) { Heard().Add(o.Name() + " destroyed"); }
    static void Enabled(SceneObject& o) { Heard().Add(o.Name() + " enabled"); }
    static void Disabled(SceneObject& o) { Heard().Add(o.Name() + " disabled"); }
    static void Taken(SceneObject& o) { Heard().Add(o.Name() + " taken"); }
    static void Put(SceneObject& o) { Heard().Add(o.Name() + " put"); }

    template <class Change>
    static void Each(Change change) {
        change(LifeCycleEvents::OnCreated, &Created);
        change(LifeCycleEvents::OnDestroyed, &Destroyed);
        change(LifeCycleEvents::OnEnabled, &Enabled);
        change(LifeCycleEvents::OnDisabled, &Disabled);
        change(LifeCycleEvents::OnTakeFromPool, &Taken);
        change(LifeCycleEvents::OnPuToPool, &Put);
    }
};

// A fresh platform with a content folder holding the "templates/Unit" template: a poolable
// unit of the "Units" pool, with lifecycle announcements and a probe.
class PoolWorld : public Tests::ContentWorld {
protected:
    void SetUp() override {
        ContentWorld::SetUp();
        Platform::TypeRegistry::Instance()
            .RegisterTypes<Pool, PoolObjectHalper, LifeCycleEvents, Probe>();
        WriteTemplate("Unit", R"({"poolName": "Units"})");
        Heard().Clear();
        LifeCycleListener::Each([](auto& event, auto handler) {
            event.Add(LifeCycleEvents::LifeCycleEvent::Handler(handler));
        });
    }

    void TearDown() override {
        LifeCycleListener::Each([](auto& event, auto handler) {
            event.Remove(LifeCycleEvents::LifeCycleEvent::Handler(handler));
        });
        ContentWorld::TearDown();
    }

    // Writes "templates/<name>": a unit whose pool helper has the given authored fields.
    void WriteTemplate(const std::string& name, const std::string& helperFields) const {
        Write("templates/" + name, R"({"object": {
            "name": "Unit", "components": [
                {"type": "VORKEngine.PoolSystem.PoolObjectHalper", "fields": )" +
                                       helperFields + R"(},
                {"type": "VORKEngine.LifeCycleEvents"},
                {"type": "PoolTests.Probe"}]}})");
    }

    // Loads a scene of root objects given as JSON, one after another.
    static void Load(const std::string& objects) {
        Platform::Content::LoadSceneFromText(R"({"objects": [)" + objects + "]}", "pools");
    }

    // A pool object named "Units" that grows from the unit template up to max objects.
    static std::string UnitPool(int max, const std::string& templateName = "Unit") {
        return R"({"name": "Units", "components": [{"type": "VORKEngine.PoolSystem.Pool",
                   "fields": {"max": )" +
               std::to_string(max) + R"(, "template": {"asset": "templates/)" + templateName +
               R"("}}}]})";
    }

    // An object of the scene that joins the named pool, in it from the start or not.
    static std::string Member(const std::string& name, const std::string& poolName, bool inPool) {
        return R"({"name": ")" + name + R"(", "components": [
                   {"type": "VORKEngine.PoolSystem.PoolObjectHalper",
                    "fields": {"poolName": ")" +
               poolName + R"(", "isInPool": )" + (inPool ? "true" : "false") + R"(}},
                   {"type": "VORKEngine.LifeCycleEvents"}, {"type": "PoolTests.Probe"}]})";
    }

    // Takes a unit and names it, so that the trace tells units apart.
    static PoolObjectHalper& TakeNamed(Pool& pool, const std::string& name) {
        PoolObjectHalper* taken = pool.TakeObject();
        if (taken == nullptr) {
            throw std::runtime_error("the pool gave nothing for " + name);
        }
        taken->GetSceneObject().Name(name);
        return *taken;
    }

    static void ExpectCounts(const Pool& pool, int32_t in, int32_t associated) {
        EXPECT_EQ(pool.InPoolCount(), in);
        EXPECT_EQ(pool.Count(), in);
        EXPECT_EQ(pool.AssociatedCount(), associated);
        EXPECT_EQ(pool.OutPoolCount(), associated - in);
    }
};

}  // namespace PoolTests
