#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "tools/castles/ContentFile.h"

namespace CastleTests {

// Each file as the content folder holds it, byte for byte. Run `castles`
// (build/default/tools/castles/castles) after changing a recipe, and commit what it writes.
inline void ExpectCommitted(const std::vector<Castles::ContentFile>& files) {
    for (const Castles::ContentFile& file : files) {
        const std::filesystem::path path = std::filesystem::path(SIEGE_CONTENT_DIR) / file.path;
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        std::ifstream stream(path, std::ios::binary);
        std::stringstream text;
        text << stream.rdbuf();
        EXPECT_TRUE(text.str() == file.text) << path << " differs from its recipe";
    }
}

}  // namespace CastleTests
