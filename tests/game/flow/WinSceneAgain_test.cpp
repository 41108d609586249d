#include <gtest/gtest.h>

#include <string>

#include "framework/presentation/ui/PopUpWindow.h"
#include "game/flow/King.h"
#include "game/ui/UIManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/Transform.h"
#include "tests/game/flow/LevelWorld.h"

namespace FlowTests {
namespace {

class WinSceneAgainTest : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        Load();
        Frame();
        king = Get("King").GetComponent<King>();
        victory = Get("Victory").GetComponent<VORKEngine::UI::PopUpWindow>();
        kingAt = king->GetTransform().Position();
    }

    // A body that appears inside the castle's entry trigger.
    static SceneObject& Visit(const std::string& name) {
        SceneObject& visitor = SceneObject::Create(name);
        visitor.GetTransform().Position({0, 1, 23});
        visitor.AddComponent<Platform::Rigidbody>().IsKinematic(true);
        visitor.AddComponent<Platform::SphereCollider>();
        return visitor;
    }

    static void StartAgain() {
        LocationManager& locations = LocationManager::Instance();
        locations.StartLocation(*locations.Current());
    }

    King* king = nullptr;
    VORKEngine::UI::PopUpWindow* victory = nullptr;
    Platform::Vec3 kingAt;
};

// Won and started again, the location plays its win scene again at the next entry: the king
// waits hidden where he stood, is thrown again, and the victory window opens again. (The
// visitors go before a start, as the army does: one still inside would enter again.)
TEST_F(WinSceneAgainTest, ALocationStartedAgainPlaysItsWinSceneAgain) {
    SceneObject& first = Visit("Visitor 1");
    Frames(60 * 9);
    ASSERT_TRUE(king->Throwed());
    ASSERT_TRUE(victory->IsOpened());

    Platform::Destroy(first);
    StartAgain();
    EXPECT_FALSE(victory->IsOpened());
    EXPECT_FALSE(king->Throwed());
    EXPECT_FALSE(king->GetSceneObject().ActiveSelf());
    EXPECT_EQ(king->GetTransform().Position(), kingAt);
    EXPECT_EQ(king->rigidbody->Velocity(), Platform::Vec3::Zero());
    Frames(60 * 3);
    EXPECT_FALSE(king->Throwed());

    Visit("Visitor 2");
    Frames(60 * 9);
    EXPECT_TRUE(king->Throwed());
    EXPECT_TRUE(victory->IsOpened());
}

// A location started while the last win scene still waits for its king ends that scene: no
// king flies and no window opens for a siege that is over.
TEST_F(WinSceneAgainTest, ALocationStartedDuringTheWinSceneEndsIt) {
    SceneObject& visitor = Visit("Visitor");
    Frames(60);
    Platform::Destroy(visitor);
    StartAgain();
    Frames(60 * 9);
    EXPECT_FALSE(king->Throwed());
    EXPECT_FALSE(victory->IsOpened());
}

}  // namespace
}  // namespace FlowTests
