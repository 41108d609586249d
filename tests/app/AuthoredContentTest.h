#pragma once

#include "app/Setup.h"
#include "platform/audio/Audio.h"
#include "platform/content/Content.h"
#include "tests/support/World.h"

namespace AppTests {

// The game's own content folder and every type it names, with silent sound.
class AuthoredContentTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        App::RegisterAllTypes();
        App::StartAudio(false);
        Platform::Content::SetRoot(SIEGE_CONTENT_DIR);
    }
    void TearDown() override {
        WorldTest::TearDown();
        Platform::Audio::Shutdown();
    }
};

}  // namespace AppTests
