#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

// An image of 8-bit RGBA pixels, rows from the top. Named apart from the interface's Image
// component: two classes of one name would share their inline functions and break each other.
struct PixelImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgba;
};

// Writes the image as a PNG file; false, with the reason in error, when it cannot.
bool WritePng(const std::string& path, const PixelImage& image, std::string& error);

// Reads a PNG file as RGBA whatever its own channels; false, with the decoder's reason in error,
// when it cannot.
bool ReadPng(const std::string& path, PixelImage& image, std::string& error);

}  // namespace Platform
