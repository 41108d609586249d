#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content/Content.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/SceneManager.h"
#include "tests/platform/content/ContentTestTypes.h"
#include "tests/support/ContentWorld.h"

namespace ContentTests {

// A fresh platform and an empty content folder of its own for each test.
class ContentTest : public Tests::ContentWorld {
protected:
    void SetUp() override {
        ContentWorld::SetUp();
        RegisterTypes();
        Recorder::Heard().Clear();
        Recorder::OnAwake() = nullptr;
    }

    void TearDown() override {
        Recorder::OnAwake() = nullptr;
        ContentWorld::TearDown();
    }

    static std::vector<std::string> TakeEvents() { return Recorder::Heard().Take(); }
};

}  // namespace ContentTests
