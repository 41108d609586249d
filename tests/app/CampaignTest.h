/*
 * Sets up and tears down a campaign for tests that play it, and offers short ways to its locations
 * and their castles. Setup goes from the world to the types, the audio and then the folder; a test
 * loads the campaign itself with LoadCampaign.
 */
#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/Setup.h"
#include "framework/units/HealthComponent.h"
#include "game/castle/Castle.h"
#include "game/locations/Location.h"
#include "platform/audio/Audio.h"
#include "platform/content/Content.h"
#include "platform/scene/Scene.h"
#include "tests/support/World.h"
#include "tests/support/campaign/CampaignFolder.h"
#include "tests/support/content/FindObject.h"

namespace AppTests {

// The campaign of small sieges (Tests::CampaignFolder) on the game's own content, every type
// named, silent sound; Spec() says which sieges.
class CampaignTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        App::RegisterAllTypes();
        App::StartAudio(false);
        // Spec() is called here and not in a constructor, so a derived fixture's override takes
        // effect. The folder is named after the running test.
        folder_.emplace(::testing::UnitTest::GetInstance()->current_test_info()->name(), Spec());
    }
    void TearDown() override {
        WorldTest::TearDown();
        Platform::Audio::Shutdown();
        // The folder goes last, after the world and the audio that may still be using its content.
        folder_.reset();
    }

    virtual Tests::CampaignSpec Spec() const { return {}; }
    const Tests::CampaignFolder& Folder() const { return *folder_; }

    static Platform::Scene& LoadCampaign() { return Platform::Content::LoadScene("scenes/Main"); }
    // Location n, from 1, in scene order.
    static Location& LocationNumber(int n) {
        return *Tests::GetObject("Location " + std::to_string(n)).GetComponent<Location>();
    }
    static VORKEngine::HealthComponent& CastleOf(const Location& location) {
        return *location.Castle()->Health();
    }

private:
    std::optional<Tests::CampaignFolder> folder_;
};

}  // namespace AppTests
