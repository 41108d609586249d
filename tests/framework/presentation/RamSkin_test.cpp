/*
 * Checks a ram model whose shape follows a length and whose materials and meshes follow a level.
 * SetLength sets a target that frames ease toward, while SetLengthEditor shows the result at once;
 * both stretch the body, move the heads and lay out the decorations. SetLevel picks a tier by
 * comparing the level with the change points, and listed upgrades drive the same level through
 * their sessions. The fixture wires up the parts by hand, so the tests can also shorten its lists
 * and see where they are read.
 */
#include "framework/presentation/RamSkin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/economy/CurrencyType.h"
#include "framework/economy/Upgrade.h"
#include "framework/economy/UpgradeSession.h"
#include "platform/content/Content.h"
#include "platform/content/DataAsset.h"
#include "platform/core/Errors.h"
#include "platform/math/Vec3.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/World.h"

namespace {

using Platform::Material;
using Platform::Mesh;
using Platform::MeshFilter;
using Platform::MeshRenderer;
using Platform::SceneObject;
using Platform::Vec3;
using VORKEngine::RamSkin;

// The number of decorations in the fixture; the layout cases list one z value for each of them.
constexpr int kDetails = 5;

// Makes three separate assets, so comparing addresses is enough to tell which tier was applied.
template <class T>
std::vector<Platform::Ref<T>> Three() {
    std::vector<Platform::Ref<T>> made;
    for (int i = 0; i < 3; ++i) {
        made.emplace_back(Platform::DataAsset::CreateInstance<T>());
    }
    return made;
}

// A ram built in code: a body, two heads off the centre line, and five decorations under a
// parent that starts hidden; three materials and meshes per tier, tiers changing at levels 3
// and 6. Heads sit 2 from the centre whatever the length, unless a test says otherwise.
class RamSkinTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Platform::Content::Reset();
        SceneObject& root = SceneObject::Create("Ram skin");
        // The root stays inactive until every field is set, so that activation at the end finds
        // the component fully wired.
        root.SetActive(false);
        ramSkin = &root.AddComponent<RamSkin>();
        ramSkin->ram = Part("Body", root, {0, 0, 0});
        ramSkin->ram->GetTransform().LocalScale({0.8F, 0.9F, 1});
        ramSkin->chestMeshRender = ramSkin->ram->GetComponent<MeshRenderer>();
        ramSkin->headForward = Part("Head front", root, {0.1F, 0.2F, 0});
        ramSkin->headBack = Part("Head back", root, {0.7F, 0.7F, 0});
        // The front head's renderer goes in first, so headMeshRenders[0] belongs to it.
        for (const auto& head : {ramSkin->headForward, ramSkin->headBack}) {
            ramSkin->headMeshRenders.emplace_back(head->GetComponent<MeshRenderer>());
        }
        ramSkin->headForwardMeshFilter = ramSkin->headForward->GetComponent<MeshFilter>();
        ramSkin->headBackMeshFilter = ramSkin->headBack->GetComponent<MeshFilter>();
        SceneObject& parent = SceneObject::Create("Details");
        parent.GetTransform().SetParent(&root.GetTransform(), false);
        // Hidden on purpose: the tier test expects the skin itself to have switched this parent
        // on.
        parent.SetActive(false);
        ramSkin->detailsParent = parent.GetTransform();
        for (int i = 0; i < kDetails; ++i) {
            // The z of 9 lies outside every expected place, so a decoration that was not laid out
            // shows up. The x and y of 0.3 and 0.4 must be left as they are.
            ramSkin->details.emplace_back(
                Part("Detail " + std::to_string(i), parent, {0.3F, 0.4F, 9}));
        }
        ramSkin->headDistanceOffset = 2;
        ramSkin->changePoint = {3, 6};
        ramSkin->chestMaterials = Three<Material>();
        ramSkin->headMaterials = Three<Material>();
        ramSkin->detailMaterials = Three<Material>();
        ramSkin->headMeshs = Three<Mesh>();
        root.SetActive(true);
    }
    void TearDown() override {
        WorldTest::TearDown();
        Platform::Content::Reset();
    }

    static SceneObject& Part(const std::string& name, SceneObject& parent, Vec3 position) {
        SceneObject& part = SceneObject::Create(name);
        part.GetTransform().SetParent(&parent.GetTransform(), false);
        part.GetTransform().LocalPosition(position);
        part.AddComponent<MeshFilter>();
        part.AddComponent<MeshRenderer>();
        return part;
    }

    // The body's z scale is its length times lengthFactor, so this equals the plain length only
    // while the factor is 1.
    float BodyLength() const { return ramSkin->ram->GetTransform().LocalScale().z; }
    Vec3 At(const Platform::Ref<SceneObject>& object) const {
        return object->GetTransform().LocalPosition();
    }

    RamSkin* ramSkin = nullptr;
};

TEST_F(RamSkinTest, TheLookEasesTowardTheTargetAndSettlesOnIt) {
    ramSkin->SetLength(10);
    EXPECT_FLOAT_EQ(ramSkin->Length(), 10);
    // Each frame closes a fifth of the remaining gap to 10, starting from 0: 0 + 2 = 2, 2 + 1.6 =
    // 3.6, 3.6 + 1.28 = 4.88, 4.88 + 1.024 = 5.904.
    for (const float shown : {2.0F, 3.6F, 4.88F, 5.904F}) {
        Frame();
        EXPECT_NEAR(BodyLength(), shown, 1e-4F);
    }
    // Easing alone would still be about 0.005 short after 34 frames, so the exact comparison
    // requires the look to snap onto the target.
    Frames(30);
    EXPECT_EQ(BodyLength(), 10);
    // Settled: a frame moves nothing any more.
    ramSkin->ram->GetTransform().LocalScale({0.8F, 0.9F, 7});
    Frame();
    EXPECT_EQ(BodyLength(), 7);

    // The minimum applies to the target itself, so Length reports 4 and not the requested 1.
    ramSkin->minLength = 4;
    ramSkin->SetLength(1);
    EXPECT_FLOAT_EQ(ramSkin->Length(), 4);
}

// Shaped for the length just short of the target, the ram would keep three decorations here.
TEST_F(RamSkinTest, OnceSettledTheDecorationCountIsTheTargetsOwn) {
    // The count rounds up, so 3.02 asks for four decorations. A look that stopped at 3.00 would
    // ask for three, although the two lengths can hardly be told apart by eye.
    ramSkin->SetLength(3.02F);
    Frames(40);
    EXPECT_FLOAT_EQ(BodyLength(), 3.02F);
    int shown = 0;
    for (const auto& detail : ramSkin->details) {
        shown += detail->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 4);
}

TEST_F(RamSkinTest, TheBodyStretchesAndTheHeadsSitAtItsEnds) {
    // The body's z becomes 4 * 2 = 8. The heads then sit at 8 * 0.25 + 0.5 = 2.5 on either side of
    // the centre.
    ramSkin->lengthFactor = 2;
    ramSkin->headDistance = 0.25F;
    ramSkin->headDistanceOffset = 0.5F;
    ramSkin->SetLengthEditor(4);
    const Vec3 scale = ramSkin->ram->GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(scale.x, 0.8F);
    EXPECT_FLOAT_EQ(scale.y, 0.9F);
    EXPECT_FLOAT_EQ(scale.z, 8);
    const Vec3 front = At(ramSkin->headForward);
    const Vec3 back = At(ramSkin->headBack);
    EXPECT_FLOAT_EQ(front.x, 0.1F);
    EXPECT_FLOAT_EQ(front.y, 0.2F);
    EXPECT_FLOAT_EQ(front.z, 2.5F);
    // The back head takes x and y from the front one, giving up its own 0.7 and 0.7, so the two
    // stay in line.
    EXPECT_FLOAT_EQ(back.x, 0.1F);
    EXPECT_FLOAT_EQ(back.y, 0.2F);
    EXPECT_FLOAT_EQ(back.z, -2.5F);
    // Shown at once, and kept while the target is the same.
    Frame();
    EXPECT_FLOAT_EQ(BodyLength(), 8);
}

TEST_F(RamSkinTest, DecorationsSitOnTheHeadsAndEvenlyBetweenThem) {
    struct Case {
        float length;
        // Local z of each decoration; NAN for a hidden one.
        std::vector<float> z;
    };
    // NAN equals nothing, itself included, so hidden entries have to be recognised with isnan.
    const float hidden = NAN;
    // The heads are at 2 and -2, and n decorations are spaced 4 / (n - 1) apart. Five are 1 apart,
    // four are 4/3 apart. For length 8 the step is 4/7 and only the first five places are filled,
    // the last at -2 + 16/7. Up to length 2 there is just one on each head, and there the front
    // one comes first.
    const Case cases[] = {
        {0, {2, -2, hidden, hidden, hidden}},
        {1, {2, -2, hidden, hidden, hidden}},
        {2, {2, -2, hidden, hidden, hidden}},
        {5, {-2, -1, 0, 1, 2}},
        {4, {-2, -2.0F / 3, 2.0F / 3, 2, hidden}},
        // More than there are: the ones that exist take their places.
        {8, {-2, -2 + 4.0F / 7, -2 + 8.0F / 7, -2 + 12.0F / 7, -2 + 16.0F / 7}},
    };
    // One skin runs through all the cases, so going from 2 to 5 also shows that hidden decorations
    // come back, and going from 5 to 4 that a surplus one is hidden.
    for (const Case& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length));
        ramSkin->SetLengthEditor(c.length);
        for (int i = 0; i < kDetails; ++i) {
            const SceneObject& detail = *ramSkin->details[static_cast<size_t>(i)];
            const bool shownHere = !std::isnan(c.z[static_cast<size_t>(i)]);
            EXPECT_EQ(detail.ActiveSelf(), shownHere) << "decoration " << i;
            if (shownHere) {
                const Vec3 at = detail.GetTransform().LocalPosition();
                EXPECT_NEAR(at.z, c.z[static_cast<size_t>(i)], 1e-5F) << "decoration " << i;
                EXPECT_FLOAT_EQ(at.x, 0.3F);
                EXPECT_FLOAT_EQ(at.y, 0.4F);
            }
        }
    }
}

TEST_F(RamSkinTest, TheTierFollowsTheChangePoints) {
    EXPECT_TRUE(ramSkin->detailsParent->GetSceneObject().ActiveSelf());
    for (int32_t level = 0; level <= 8; ++level) {
        // A change point belongs to the tier it opens: levels 0 to 2 use the first entries, 3 to 5
        // the second, and 6 upward the third.
        const size_t tier = level < 3 ? 0 : level < 6 ? 1 : 2;
        SCOPED_TRACE("level " + std::to_string(level));
        ramSkin->SetLevel(level);
        EXPECT_EQ(ramSkin->GetLevel(), level);
        EXPECT_EQ(ramSkin->chestMeshRender->SharedMaterial(), ramSkin->chestMaterials[tier].Get());
        for (const auto& renderer : ramSkin->headMeshRenders) {
            EXPECT_EQ(renderer->SharedMaterial(), ramSkin->headMaterials[tier].Get());
        }
        for (const auto* filter : {&ramSkin->headForwardMeshFilter, &ramSkin->headBackMeshFilter}) {
            EXPECT_EQ((*filter)->SharedMesh(), ramSkin->headMeshs[tier].Get());
        }
        for (const auto& detail : ramSkin->details) {
            EXPECT_EQ(detail->GetComponent<MeshRenderer>()->SharedMaterial(),
                      ramSkin->detailMaterials[tier].Get());
        }
    }
}

TEST_F(RamSkinTest, HeadMaterialsStayWhenTheyAreNotToChange) {
    Material* before = ramSkin->headMeshRenders[0]->SharedMaterial();
    ASSERT_EQ(before, ramSkin->headMaterials[0].Get());
    // Level 7 would select the third tier. The chest must follow it while the heads keep what they
    // have.
    ramSkin->isChangeHadMaterial = false;
    // Not even read.
    ramSkin->headMaterials.clear();
    ramSkin->SetLevel(7);
    EXPECT_EQ(ramSkin->chestMeshRender->SharedMaterial(), ramSkin->chestMaterials[2].Get());
    EXPECT_EQ(ramSkin->headMeshRenders[0]->SharedMaterial(), before);
}

TEST_F(RamSkinTest, TheLevelFollowsTheListedUpgradesOnly) {
    auto& gold = Platform::DataAsset::CreateInstance<VORKEngine::CurrencyType>();
    // Ten values and ten prices leave room for the highest level used here, 8.
    auto upgrade = [&gold] {
        auto& made = Platform::DataAsset::CreateInstance<VORKEngine::Upgrade>();
        made.currency = gold;
        made.values = std::vector<float>(10, 1.0F);
        made.prices = std::vector<float>(10, 1.0F);
        return &made;
    };
    VORKEngine::Upgrade* strength = upgrade();
    VORKEngine::Upgrade* speed = upgrade();
    // Filled in after the skin is already active, so the list has to be consulted when a level
    // changes, not just at creation.
    ramSkin->upgrades = {strength};
    VORKEngine::UpgradeSession strengthSession(*strength);
    VORKEngine::UpgradeSession speedSession(*speed);

    strengthSession.SetLevel(4);
    EXPECT_EQ(ramSkin->GetLevel(), 4);
    EXPECT_EQ(ramSkin->chestMeshRender->SharedMaterial(), ramSkin->chestMaterials[1].Get());
    // The session of an unlisted upgrade reports its change too, and the skin has to ignore it.
    speedSession.SetLevel(7);
    EXPECT_EQ(ramSkin->GetLevel(), 4);

    // Gone, it is no longer called.
    Platform::Destroy(ramSkin->GetSceneObject());
    // Nothing is asserted after this call; it passes if raising the level works with the skin
    // destroyed.
    strengthSession.SetLevel(8);
}

TEST_F(RamSkinTest, AListTooShortFailsWhenItIsReached) {
    // With two chest materials left, level 5 uses index 1 and works; level 6 needs index 2 and
    // throws.
    ramSkin->chestMaterials.pop_back();
    ramSkin->SetLevel(5);
    EXPECT_THROW(ramSkin->SetLevel(6), Platform::ArgumentOutOfRangeException);

    // The full list is put back so that the next exception can come only from the change points.
    // Level 2 is below the first entry and stops there, while level 3 has to read a second entry.
    ramSkin->chestMaterials = Three<Material>();
    ramSkin->changePoint = {3};
    ramSkin->SetLevel(2);
    EXPECT_THROW(ramSkin->SetLevel(3), Platform::ArgumentOutOfRangeException);

    // Length 5 fills the places of the decorations that exist and accepts a short list. Length 2
    // needs one decoration for each head, so a list of one throws.
    ramSkin->details.resize(1);
    ramSkin->SetLengthEditor(5);
    EXPECT_THROW(ramSkin->SetLengthEditor(2), Platform::ArgumentOutOfRangeException);
}

}  // namespace
