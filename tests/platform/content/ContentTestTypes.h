/*
 * Supplies the components, structs, enums and assets that content tests load, clone and check,
 * with the means to see what loading did to them. The types describe their authored fields by
 * name; members left out of the description, such as the load counters, are set only by code and
 * record when OnAfterDeserialize and Awake ran. Recorder writes its hooks to one log and lets a
 * test look in during Awake, so the log and the observer have to be reset between tests, as
 * ContentTest does. RegisterTypes must run before content names one of the types.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/content/DataAsset.h"
#include "platform/core/Errors.h"
#include "platform/core/Ref.h"
#include "platform/math/Quat.h"
#include "platform/math/Rgba.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/reflection/Attributes.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/recording/EventLog.h"
#include "tests/support/recording/HookRecorder.h"

// Component, struct and asset types that content test files name. Defined inline so that every
// test file of the folder can use them on its own.
namespace ContentTests {

using Platform::Ref;
using Platform::SceneObject;

enum class Faction { Neutral, Red, Blue };
// Each named trait is a single bit, so that they can be combined as Flags() declares: Fast and
// Flying together are 1 + 4 = 5, which has no name of its own.
enum class Trait { None = 0, Fast = 1, Armoured = 2, Flying = 4 };
VORK_REFLECT_ENUM(Faction)
VORK_REFLECT_ENUM(Trait)

inline void DescribeEnum(Platform::EnumBuilder<Faction>& e) {
    e.Name("ContentTests.Faction")
        .Value("Neutral", Faction::Neutral)
        .Value("Red", Faction::Red)
        .Value("Blue", Faction::Blue);
}

inline void DescribeEnum(Platform::EnumBuilder<Trait>& e) {
    e.Name("ContentTests.Trait")
        .Flags()
        .Value("None", Trait::None)
        .Value("Fast", Trait::Fast)
        .Value("Armoured", Trait::Armoured)
        .Value("Flying", Trait::Flying);
}

// Counts the load notifications it hears; the count is not authored, so a clone starts at 0.
struct Limits {
    VORK_REFLECT_STRUCT(Limits)
    float low = 0;
    float high = 0;
    int afterLoads = 0;
    void OnAfterDeserialize() { ++afterLoads; }
};

// Inline because several test files include this header; a plain definition would exist once in
// each of them and fail to link. The same goes for the other Describe functions here, except
// Twin's, which is a template.
inline void Limits::Describe(Platform::TypeBuilder<Limits>& t) {
    t.Name("ContentTests.Limits")
        .Serializable()
        .Field<&Limits::low>("low")
        .Field<&Limits::high>("high");
}

struct Waypoint {
    VORK_REFLECT_STRUCT(Waypoint)
    std::string label;
    Platform::Vec3 at;
    Ref<SceneObject> marker;
    int afterLoads = 0;
    void OnAfterDeserialize() { ++afterLoads; }
};

inline void Waypoint::Describe(Platform::TypeBuilder<Waypoint>& t) {
    t.Name("ContentTests.Waypoint")
        .Serializable()
        .Field<&Waypoint::label>("label")
        .Field<&Waypoint::at>("at")
        .Field<&Waypoint::marker>("marker");
}

class Config : public Platform::DataAsset {
public:
    VORK_REFLECT_OBJECT(Config, ::Platform::DataAsset)
    int32_t health = 0;
    std::string title;
    Ref<Config> next;
    Ref<SceneObject> templateRoot;
    int afterLoads = 0;
    void OnAfterDeserialize() { ++afterLoads; }
};

inline void Config::Describe(Platform::TypeBuilder<Config>& t) {
    t.Name("ContentTests.Config")
        .Field<&Config::health>("health")
        .Field<&Config::title>("title")
        .Field<&Config::next>("next")
        .Field<&Config::templateRoot>("templateRoot");
}

class Palette : public Platform::DataAsset {
public:
    VORK_REFLECT_OBJECT(Palette, ::Platform::DataAsset)
    Platform::Rgba main;
};

inline void Palette::Describe(Platform::TypeBuilder<Palette>& t) {
    t.Name("ContentTests.Palette").Field<&Palette::main>("main");
}

// Writes "<object>.<hook>" for the creation and teardown hooks into one shared log, so a test
// can compare the order with a table.
class Recorder : public Tests::HookRecorder {
public:
    VORK_REFLECT_OBJECT(Recorder, ::Tests::HookRecorder)

    static Tests::EventLog& Heard() {
        // One log for the whole program: the static of an inline function is shared by all files
        // that include it. Events therefore outlast a test unless they are taken or cleared.
        static Tests::EventLog log;
        return log;
    }
    // Runs inside every Awake, so a test can look at the world as the hook sees it.
    static std::function<void(Recorder&)>& OnAwake() {
        // Empty means that nobody looks. An observer may hold references to a test's local
        // variables, so it must be gone before an Awake can run after that test; ContentTest
        // clears it in SetUp and TearDown.
        static std::function<void(Recorder&)> observer;
        return observer;
    }

    Recorder() {
        WriteTo(Heard());
        hears = Tests::kCreationHooks | Tests::kTeardownHooks;
        actOn = Tests::Hook::Awake;
        // A Recorder's own constructor sets this action, so self is a Recorder and the cast holds.
        // OnAwake() is read at each Awake and not here, so an observer set after the Recorder was
        // made is still called.
        action = [](HookRecorder& self) {
            if (OnAwake()) {
                OnAwake()(static_cast<Recorder&>(self));
            }
        };
    }

    int32_t value = 0;
    Ref<SceneObject> partner;
};

inline void Recorder::Describe(Platform::TypeBuilder<Recorder>& t) {
    t.Name("ContentTests.Recorder")
        .Field<&Recorder::value>("value")
        .Field<&Recorder::partner>("partner");
}

// A field of every kind the loader reads, and what Awake saw of them.
class Kitchen : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Kitchen, ::Platform::SceneComponent)

    bool flag = false;
    int32_t count = 0;
    int64_t big = 0;
    float ratio = 0;
    double precise = 0;
    std::string text;
    Faction faction = Faction::Neutral;
    Trait traits = Trait::None;
    Platform::Vec2 v2;
    Platform::Vec3 v3;
    Platform::Quat turn;
    Platform::Rgba tint;
    Limits limits;
    std::vector<int32_t> numbers;
    std::vector<Waypoint> route;
    Ref<SceneObject> target;
    Ref<Recorder> recorder;
    Ref<Platform::Transform> anchor;
    Ref<Config> config;
    Ref<SceneObject> other;
    Ref<Recorder> otherRecorder;
    std::vector<Ref<SceneObject>> group;
    // Public but marked NonSerialized in Describe: a clone has 0 here whatever the original holds.
    // secret_ is the reverse, private but marked SerializeField, and is loaded and cloned under
    // the key "secret".
    int32_t scratch = 0;

    // From here on the members are left out of Describe and hold what was observed. Those that
    // start at -1 keep it if their hook never ran, which 0 could not tell apart from a count of
    // zero.
    int afterLoads = 0;
    int limitsAfterLoadsSeenByOwnAfterLoad = -1;
    SceneObject* targetAtAwake = nullptr;
    int afterLoadsAtAwake = -1;
    size_t rootsAtAwake = 0;

    int32_t Secret() const { return secret_; }
    void Secret(int32_t secret) { secret_ = secret; }

    void OnAfterDeserialize() {
        ++afterLoads;
        // Limits counts its own notification, so after one load this reads 1 if the nested struct
        // was told before its owner and 0 if after.
        limitsAfterLoadsSeenByOwnAfterLoad = limits.afterLoads;
    }

protected:
    void Awake() override {
        targetAtAwake = target.Get();
        afterLoadsAtAwake = afterLoads;
        // Shows how many root objects already existed when this hook ran. GetScene() must not be
        // null here: Awake may run only for an object that is in a scene.
        rootsAtAwake = GetSceneObject().GetScene()->RootCount();
    }

private:
    int32_t secret_ = 0;
};

inline void Kitchen::Describe(Platform::TypeBuilder<Kitchen>& t) {
    t.Name("ContentTests.Kitchen")
        .Field<&Kitchen::flag>("flag")
        .Field<&Kitchen::count>("count")
        .Field<&Kitchen::big>("big")
        .Field<&Kitchen::ratio>("ratio")
        .Field<&Kitchen::precise>("precise")
        .Field<&Kitchen::text>("text")
        .Field<&Kitchen::faction>("faction")
        .Field<&Kitchen::traits>("traits")
        .Field<&Kitchen::v2>("v2")
        .Field<&Kitchen::v3>("v3")
        .Field<&Kitchen::turn>("turn")
        .Field<&Kitchen::tint>("tint")
        .Field<&Kitchen::limits>("limits")
        .Field<&Kitchen::numbers>("numbers")
        .Field<&Kitchen::route>("route")
        .Field<&Kitchen::target>("target")
        .Field<&Kitchen::recorder>("recorder")
        .Field<&Kitchen::anchor>("anchor")
        .Field<&Kitchen::config>("config")
        .Field<&Kitchen::other>("other")
        .Field<&Kitchen::otherRecorder>("otherRecorder")
        .Field<&Kitchen::group>("group")
        .Field<&Kitchen::scratch>("scratch", Platform::Visibility::Public,
                                  Platform::NonSerialized())
        .Field<&Kitchen::secret_>("secret", Platform::Visibility::Private,
                                  Platform::SerializeField());
}

// Refuses a negative limit once loaded, the way a value checks what it was given.
class Picky : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Picky, ::Platform::SceneComponent)

    int32_t limit = 0;

    void OnAfterDeserialize() {
        // 0 passes. For -1 the exception's text ends up in the line of the content check,
        // "expected values a Picky accepts (limit must not be negative)", placed at the component
        // and not at the field.
        if (limit < 0) {
            throw Platform::ArgumentOutOfRangeException("limit must not be negative");
        }
    }
};

inline void Picky::Describe(Platform::TypeBuilder<Picky>& t) {
    t.Name("ContentTests.Picky").Field<&Picky::limit>("limit");
}

// Cannot work without its leader, its route and its call sign.
class Squad : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Squad, ::Platform::SceneComponent)

    Platform::Ref<Recorder> leader;
    std::vector<Waypoint> route;
    std::string callSign;
    int32_t size = 0;
};

inline void Squad::Describe(Platform::TypeBuilder<Squad>& t) {
    t.Name("ContentTests.Squad")
        .Field<&Squad::leader>("leader", Platform::Visibility::Public, Platform::NotEmpty())
        .Field<&Squad::route>("route", Platform::Visibility::Public, Platform::NotEmpty())
        .Field<&Squad::callSign>("callSign", Platform::Visibility::Public, Platform::NotEmpty())
        .Field<&Squad::size>("size");
}

// Two components of one short name, told apart only by their qualified names.
template <int N>
class Twin : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Twin, ::Platform::SceneComponent)
};

template <int N>
void Twin<N>::Describe(Platform::TypeBuilder<Twin>& t) {
    // Gives ContentTests.Side1.Twin for Twin<1> and ContentTests.Side2.Twin for Twin<2>; N serves
    // only to make separate classes with separate names.
    t.Name("ContentTests.Side" + std::to_string(N) + ".Twin");
}

inline void RegisterTypes() {
    // ContentTest::SetUp calls this for each test. The list holds components and assets; Limits
    // and Waypoint are not in it, as they occur here only inside the fields of other types.
    Platform::TypeRegistry::Instance()
        .RegisterTypes<Recorder, Kitchen, Config, Palette, Picky, Squad, Twin<1>, Twin<2>>();
}

}  // namespace ContentTests
