/*
 * Checks that an authored event, a list of calls each made of a target component, a method name
 * and a text argument, finds its methods by reflected name and runs them in list order. The probe
 * component writes each call to one static list that the fixture empties before a test, so
 * expected lists show both order and target. Tests build the call list in code or load it from
 * scene JSON, then call Invoke and compare the list and the warnings.
 */
#include "platform/ui/AuthoredEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/content/Content.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RegisterUiTypes.h"
#include "tests/support/World.h"

// Writes what it is called with; Fail throws.
class CallProbe : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(CallProbe, ::Platform::SceneComponent)

    void Say(const std::string& text) { heard.push_back(GetSceneObject().Name() + " " + text); }
    void Ping() { heard.push_back(GetSceneObject().Name() + " ping"); }
    void Fail() { throw std::runtime_error("broken"); }

    // Static, so probes on different objects share one ordered record; it outlives each test,
    // which is why SetUp clears it.
    inline static std::vector<std::string> heard;
};

void CallProbe::Describe(Platform::TypeBuilder<CallProbe>& t) {
    // Calls find their method by these strings, and warnings print the type name, so renaming
    // either changes what the tests expect.
    t.Name("Tests.CallProbe")
        .Method<&CallProbe::Say>("Say")
        .Method<&CallProbe::Ping>("Ping")
        .Method<&CallProbe::Fail>("Fail");
}

// An event held as a field, the way widgets hold theirs.
class CallHolder : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(CallHolder, ::Platform::SceneComponent)

    Platform::AuthoredEvent OnDone;
};

void CallHolder::Describe(Platform::TypeBuilder<CallHolder>& t) {
    t.Name("Tests.CallHolder").Field<&CallHolder::OnDone>("OnDone");
}

namespace {

using Platform::AuthoredEvent;
using Platform::SceneObject;

class AuthoredEventTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Platform::RegisterUiTypes();
        (void)Platform::TypeOf<CallProbe>();
        Platform::Content::Reset();
        CallProbe::heard.clear();
    }
    void TearDown() override {
        Platform::Content::Reset();
        WorldTest::TearDown();
    }

    static CallProbe& Probe(const std::string& name) {
        return SceneObject::Create(name).AddComponent<CallProbe>();
    }
};

TEST_F(AuthoredEventTest, CallsItsMethodsInOrderWithTheirArguments) {
    CallProbe& a = Probe("A");
    CallProbe& b = Probe("B");
    AuthoredEvent event;
    // B is called before A although A was created first, so list order decides. Ping takes no
    // parameter, and the text given to it is dropped.
    event.calls = {{b, "Say", "hello"}, {a, "Ping", "ignored"}, {b, "Ping", ""}};
    event.Invoke();
    EXPECT_EQ(CallProbe::heard, (std::vector<std::string>{"B hello", "A ping", "B ping"}));
}

TEST_F(AuthoredEventTest, AGoneTargetOrAnUnknownMethodIsAWarningAndTheRestStillRun) {
    CallProbe& gone = Probe("Gone");
    CallProbe& b = Probe("B");
    AuthoredEvent event;
    event.calls = {{gone, "Ping", ""}, {b, "Shout", ""}, {b, "Ping", ""}};
    // The target is destroyed after the list was filled, so the event still holds a call whose
    // target no longer exists when Invoke reaches it.
    Platform::Destroy(gone.GetSceneObject());
    event.Invoke();
    EXPECT_EQ(CallProbe::heard, std::vector<std::string>{"B ping"});
    EXPECT_EQ(TakeWarnings(),
              (std::vector<std::string>{"Authored call Ping has no target",
                                        "Authored call Shout: Tests.CallProbe of 'B' has no "
                                        "such method"}));
}

TEST_F(AuthoredEventTest, AThrowingMethodEndsTheDispatch) {
    CallProbe& b = Probe("B");
    AuthoredEvent event;
    // Ping stands after Fail, so the empty record proves that the exception stopped the loop as
    // well as reaching the caller.
    event.calls = {{b, "Fail", ""}, {b, "Ping", ""}};
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_TRUE(CallProbe::heard.empty());
}

TEST_F(AuthoredEventTest, ContentNamesTheTargetByItsId) {
    (void)Platform::TypeOf<CallHolder>();
    // The holder comes first in the text, so its reference to the id probe points forward to a
    // component on a later object.
    Platform::Scene& scene = Platform::Content::LoadSceneFromText(R"({"objects": [
        {"name": "Holder", "components": [{"type": "Tests.CallHolder", "fields": {"OnDone": {
            "calls": [{"target": {"ref": "probe"}, "method": "Say", "argument": "done"}]}}}]},
        {"name": "Listener", "components": [{"type": "Tests.CallProbe", "id": "probe"}]}]})",
                                                                  "scenes/Calls");
    scene.RootAt(0).GetComponent<CallHolder>()->OnDone.Invoke();
    EXPECT_EQ(CallProbe::heard, std::vector<std::string>{"Listener done"});
}

}  // namespace
