#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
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

// The largest PNG file read, and the largest width or height decoded: a small file cannot claim
// a picture too large for memory.
constexpr size_t kMaxPngFileBytes = size_t{16} << 20;
constexpr int32_t kMaxPngSide = 4096;

// Writes the image as a PNG file; false, with the reason in error, when it cannot, a full disk
// included.
bool WritePng(const std::string& path, const PixelImage& image, std::string& error);

// Reads a PNG file, a regular one of at most kMaxPngFileBytes, as RGBA whatever its own
// channels; false, with the reason in error, when it cannot.
bool ReadPng(const std::string& path, PixelImage& image, std::string& error);
// The same from the file's bytes.
bool DecodePng(std::span<const uint8_t> bytes, PixelImage& image, std::string& error);

}  // namespace Platform
