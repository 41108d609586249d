#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/presentation/SpecialEffect.h"
#include "framework/presentation/ui/PopUpWindow.h"
#include "game/flow/King.h"
#include "game/flow/UnitEnterTrigger.h"
#include "game/ui/UIManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Time.h"
#include "tests/game/flow/LevelWorld.h"

namespace FlowTests {
namespace {

// When the first entry into the castle was heard, and when the door's effect, the king's throw
// and the victory window were first seen after it, frame by frame.
struct Timeline {
    std::optional<float> entry;
    std::optional<float> door;
    std::optional<float> king;
    std::optional<float> victory;
    int entries = 0;

    void Entered(UnitEnterTrigger& /*trigger*/) {
        ++entries;
        if (!entry) {
            entry = Platform::Time::Now();
        }
    }
};

class WinSceneTest : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        Load();
        Frame();
        UnitEnterTrigger::OnUnitEntry.Add<&Timeline::Entered>(&timeline);
        doorEffect = Get("Door Effect").GetComponent<VORKEngine::SpecialEffect>();
        king = Get("King").GetComponent<King>();
        victory = Get("Victory").GetComponent<VORKEngine::UI::PopUpWindow>();
    }
    void TearDown() override {
        UnitEnterTrigger::OnUnitEntry.Remove<&Timeline::Entered>(&timeline);
        LevelWorld::TearDown();
    }

    // A body that appears inside the castle's entry trigger.
    static void Visit(const std::string& name) {
        SceneObject& visitor = SceneObject::Create(name);
        visitor.GetTransform().Position({0, 1, 23});
        auto& body = visitor.AddComponent<Platform::Rigidbody>();
        body.IsKinematic(true);
        visitor.AddComponent<Platform::SphereCollider>();
    }

    void Watch(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            const float now = Platform::Time::Now();
            if (!timeline.door && doorEffect->GetSceneObject().ActiveSelf()) {
                timeline.door = now;
            }
            if (!timeline.king && king->Throwed()) {
                timeline.king = now;
            }
            if (!timeline.victory && victory->IsOpened()) {
                timeline.victory = now;
            }
        }
    }

    Timeline timeline;
    VORKEngine::SpecialEffect* doorEffect = nullptr;
    King* king = nullptr;
    VORKEngine::UI::PopUpWindow* victory = nullptr;
};

// Three units in one step and one more a second later: the first entry starts the scene at
// once, the king flies 2 s after it and the window opens 8 s after it; the later entries start
// nothing, so the window, once closed, stays closed.
TEST_F(WinSceneTest, TheFirstEntryIntoTheCastlePlaysTheWinSceneOnce) {
    Visit("Visitor 1");
    Visit("Visitor 2");
    Visit("Visitor 3");
    Watch(60);
    Visit("Visitor 4");
    Watch(60 * 8);
    ASSERT_TRUE(timeline.entry && timeline.door && timeline.king && timeline.victory);
    EXPECT_EQ(timeline.entries, 4);
    // The door effect shows in the frame of the entry; the waits end within a frame of their
    // time.
    const float frame = 1.0F / 60;
    EXPECT_NEAR(*timeline.door, *timeline.entry + frame / 2, frame / 2 + 1e-4F);
    EXPECT_TRUE(doorEffect->isPermanent);
    EXPECT_NEAR(*timeline.king, *timeline.entry + 2 + frame / 2, frame / 2 + 1e-4F);
    EXPECT_NEAR(*timeline.victory, *timeline.entry + 8 + frame / 2, frame / 2 + 1e-4F);
    EXPECT_NE(king->rigidbody->Velocity().y, 0.0F);

    UIManager::Instance().StartHUD();
    Watch(60 * 2);
    EXPECT_FALSE(victory->IsOpened());
}

}  // namespace
}  // namespace FlowTests
