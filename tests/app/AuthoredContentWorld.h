#pragma once

#include "app/Setup.h"
#include "platform/content/Content.h"
#include "platform/scene/FrameLoop.h"
#include "tests/support/World.h"

namespace Tests {

// A fresh world that reads the game's own content folder, with every type the game knows.
class AuthoredContentWorld : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        App::RegisterAllTypes();
        Platform::Content::Reset();
        Platform::Content::SetRoot(SIEGE_CONTENT_DIR);
    }
    void TearDown() override {
        Platform::FrameLoop::Reset();
        Platform::Content::Reset();
        WorldTest::TearDown();
    }
};

}  // namespace Tests
