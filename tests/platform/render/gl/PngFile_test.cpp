/*
 * Checks PNG writing and reading through real files, and decoding from memory. A small generated
 * image makes the round trip, while the failing cases check both the result and the exact error
 * text. The fixture gives each process its own temporary folder and removes it afterwards.
 */
#include "platform/render/gl/PngFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class PngFileTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }

    const fs::path folder =
        fs::temp_directory_path() / "siege-tests" / ("PngFile." + std::to_string(::getpid()));
};

// Even indices are opaque red and odd ones opaque blue. With a width of 4 both rows read red,
// blue, red, blue. Unequal red and blue values let a swap of those channels show up.
Platform::PixelImage Checkers() {
    Platform::PixelImage image{4, 2, {}};
    for (int i = 0; i < image.width * image.height; ++i) {
        const uint8_t v = i % 2 == 0 ? 255 : 0;
        image.rgba.insert(image.rgba.end(), {v, 0, static_cast<uint8_t>(255 - v), 255});
    }
    return image;
}

TEST_F(PngFileTest, WhatIsWrittenReadsBackTheSame) {
    const std::string path = (folder / "a.png").string();
    std::string error;
    ASSERT_TRUE(Platform::WritePng(path, Checkers(), error)) << error;
    Platform::PixelImage read;
    ASSERT_TRUE(Platform::ReadPng(path, read, error)) << error;
    EXPECT_EQ(read.width, 4);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(read.rgba, Checkers().rgba);
}

TEST_F(PngFileTest, AWriteThatDoesNotReachTheDiskIsAnError) {
    std::string error;
    // The target is the folder itself, which cannot be opened as a file for writing.
    EXPECT_FALSE(Platform::WritePng(folder.string(), Checkers(), error));
    EXPECT_EQ(error, "could not write " + folder.string() + " (Is a directory)");
    // On Linux this device opens normally and fails writes with "no space", so the error appears
    // only once data is written out. Systems without it skip this part.
    if (fs::exists("/dev/full")) {
        EXPECT_FALSE(Platform::WritePng("/dev/full", Checkers(), error));
        EXPECT_EQ(error, "could not write /dev/full (No space left on device)");
    }
}

// A few bytes that claim a picture of 100000 by 100000 pixels, 40 GB of memory.
TEST_F(PngFileTest, APictureLargerThanTheCapIsRefusedBeforeItIsDecoded) {
    const std::vector<uint8_t> bytes = {
        0x89, 'P', 'N',  'G',  '\r', '\n', 0x1a, '\n', 0,    0,   0,   13, 'I', 'H', 'D',
        'R',  0,   0x01, 0x86, 0xa0, 0,    0x01, 0x86, 0xa0, 8,   6,   0,  0,   0,   0,
        0,    0,   0,    0,    0,    0,    0,    'I',  'E',  'N', 'D', 0,  0,   0,   0};
    Platform::PixelImage image;
    std::string error;
    EXPECT_FALSE(Platform::DecodePng(bytes, image, error));
    EXPECT_EQ(error, "too large");
    // The output image must stay empty, showing that no pixel memory was filled for the refused
    // picture.
    EXPECT_TRUE(image.rgba.empty());
}

}  // namespace
