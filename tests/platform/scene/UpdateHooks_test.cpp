#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/content/Instantiate.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "tests/support/World.h"
#include "tests/support/content/FindObject.h"
#include "tests/support/recording/EventLog.h"

using Platform::SceneObject;
using Tests::Events;

namespace {

Tests::EventLog& Heard() {
    static Tests::EventLog log;
    return log;
}

class Noted : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Noted, ::Platform::SceneComponent)

protected:
    void Note(const char* hook) const { Heard().Add(GetSceneObject().Name() + "." + hook); }
};

// Overrides Update only.
class Ticker : public Noted {
public:
    VORK_REFLECT_OBJECT(Ticker, Noted)

protected:
    void Update() override { Note("Update"); }
};

// Hears its creation but no update hook.
class Quiet : public Noted {
public:
    VORK_REFLECT_OBJECT(Quiet, Noted)

protected:
    void Awake() override { Note("Awake"); }
};

// Overrides nothing: it has its base's Update.
class InheritedTicker : public Ticker {
public:
    VORK_REFLECT_OBJECT(InheritedTicker, Ticker)
};

// Adds LateUpdate to its base's Update.
class LateTicker : public Ticker {
public:
    VORK_REFLECT_OBJECT(LateTicker, Ticker)

protected:
    void LateUpdate() override { Note("LateUpdate"); }
};

// Overrides FixedUpdate only.
class Stepper : public Noted {
public:
    VORK_REFLECT_OBJECT(Stepper, Noted)

protected:
    void FixedUpdate() override { Note("FixedUpdate"); }
};

// An unreflected type of code only: it is called what its reflected base overrides.
class CodeOnlyTicker : public InheritedTicker {};

}  // namespace

void Noted::Describe(Platform::TypeBuilder<Noted>& t) {
    t.Name("Tests.Hooks.Noted");
}
void Ticker::Describe(Platform::TypeBuilder<Ticker>& t) {
    t.Name("Tests.Hooks.Ticker");
}
void Quiet::Describe(Platform::TypeBuilder<Quiet>& t) {
    t.Name("Tests.Hooks.Quiet");
}
void InheritedTicker::Describe(Platform::TypeBuilder<InheritedTicker>& t) {
    t.Name("Tests.Hooks.InheritedTicker");
}
void LateTicker::Describe(Platform::TypeBuilder<LateTicker>& t) {
    t.Name("Tests.Hooks.LateTicker");
}
void Stepper::Describe(Platform::TypeBuilder<Stepper>& t) {
    t.Name("Tests.Hooks.Stepper");
}

namespace {

// How a row's components come to be; each adds T to a new object of the given name.
using Maker = std::function<void(const char* name, const Platform::TypeInfo& type,
                                 const std::function<void(SceneObject&)>& byCode)>;

struct Path {
    const char* name;
    Maker make;
};

void PrintTo(const Path& p, std::ostream* os) {
    *os << p.name;
}

template <class T>
void Make(const Maker& make, const char* name) {
    make(name, Platform::TypeOf<T>(), [](SceneObject& o) { o.AddComponent<T>(); });
}

// Objects a..f in this order, each with one component, whatever path made them.
void BuildRow(const Maker& make) {
    Make<Ticker>(make, "a");
    Make<Quiet>(make, "b");
    Make<InheritedTicker>(make, "c");
    Make<Stepper>(make, "d");
    Make<LateTicker>(make, "e");
    Make<Ticker>(make, "f");
}

class UpdateHooks : public Tests::WorldTest, public ::testing::WithParamInterface<Path> {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Two frames of 1/60 s hold one step of 1/50 s, at the start of the second frame.
        Platform::Time::FixedDeltaTime(0.02F);
        Heard().Clear();
    }
};

// Every path gives the same calls: only the hooks each type has, inherited ones included, in
// the order the components were made; a type without update hooks is left out of the frame.
TEST_P(UpdateHooks, EachComponentHearsTheHooksOfItsTypeInCreationOrder) {
    BuildRow(GetParam().make);
    EXPECT_EQ(Heard().Take(), (Events{"b.Awake"}));
    Frame();
    EXPECT_EQ(Heard().Take(),
              (Events{"a.Update", "c.Update", "e.Update", "f.Update", "e.LateUpdate"}));
    Frame();
    EXPECT_EQ(Heard().Take(), (Events{"d.FixedUpdate", "a.Update", "c.Update", "e.Update",
                                      "f.Update", "e.LateUpdate"}));

    // A component gone leaves the others' order; a new one comes after them all.
    Platform::Destroy(*Tests::FindObject("c"));
    Make<InheritedTicker>(GetParam().make, "g");
    Make<Stepper>(GetParam().make, "h");
    Frames(2);
    EXPECT_EQ(Heard().Take(),
              (Events{"d.FixedUpdate", "a.Update", "e.Update", "f.Update", "g.Update",
                      "e.LateUpdate", "d.FixedUpdate", "h.FixedUpdate", "a.Update", "e.Update",
                      "f.Update", "g.Update", "e.LateUpdate"}));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, UpdateHooks,
    ::testing::Values(Path{"ByCode",
                           [](const char* name, const Platform::TypeInfo&,
                              const std::function<void(SceneObject&)>& byCode) {
                               byCode(SceneObject::Create(name));
                           }},
                      Path{"ByType",
                           [](const char* name, const Platform::TypeInfo& type,
                              const std::function<void(SceneObject&)>&) {
                               SceneObject::Create(name).AddComponent(type);
                           }},
                      // The clone is made from an inactive original, which itself never runs.
                      Path{"Cloned",
                           [](const char* name, const Platform::TypeInfo& type,
                              const std::function<void(SceneObject&)>&) {
                               SceneObject& original =
                                   SceneObject::Create(std::string(name) + "-original");
                               original.SetActive(false);
                               original.AddComponent(type);
                               SceneObject& clone = Platform::Instantiate(original);
                               clone.Name(name);
                               clone.SetActive(true);
                           }}),
    [](const ::testing::TestParamInfo<Path>& info) { return std::string(info.param.name); });

TEST_F(UpdateHooks, ATypeOfCodeOnlyHearsTheHooksItInherits) {
    SceneObject::Create("a").AddComponent<CodeOnlyTicker>();
    Frame();
    EXPECT_EQ(Heard().Take(), (Events{"a.Update"}));
}

}  // namespace
