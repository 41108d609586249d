/*
 * Converts between RGBA pixels in memory and PNG files, with the stb libraries doing the coding
 * and FileIo the disk access. ReadPng loads the bytes and passes them to DecodePng, which also
 * works alone on bytes from elsewhere. Buffers that stb allocates are freed here before returning.
 */
#include "platform/render/gl/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
// Must be defined before stb_image.h is included, which otherwise sets a much larger limit.
#define STBI_MAX_DIMENSIONS 4096
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "platform/core/FileIo.h"

namespace Platform {

bool WritePng(const std::string& path, const PixelImage& image, std::string& error) {
    const size_t expected =
        static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
    // The encoder trusts the sizes it is given and would read past a short buffer. A 2 x 3 image
    // must hold exactly 24 bytes.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        error = "the image has no pixels or the wrong number of them";
        return false;
    }
    // Encoded in memory and written here: the encoder's own file writing ignores a failed write.
    int length = 0;
    // The stride is width * 4, as rows are packed with no padding.
    unsigned char* encoded = stbi_write_png_to_mem(image.rgba.data(), image.width * 4, image.width,
                                                   image.height, 4, &length);
    if (encoded == nullptr) {
        error = "could not encode the picture for " + path;
        return false;
    }
    std::string problem;
    const bool written = WriteWholeFile(
        path, std::span<const uint8_t>(encoded, static_cast<size_t>(length)), problem);
    // Freed before the result is looked at, so both outcomes release it.
    STBIW_FREE(encoded);
    if (!written) {
        error = "could not write " + path + " (" + problem + ")";
        return false;
    }
    return true;
}

// On failure the image is left as it was, since it is filled only after decoding succeeds.
bool DecodePng(std::span<const uint8_t> bytes, PixelImage& image, std::string& error) {
    static_assert(STBI_MAX_DIMENSIONS == kMaxPngSide);
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA output; channels receives the file's own count, which is not used.
    stbi_uc* rgba = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                          &height, &channels, 4);
    if (rgba == nullptr) {
        error = stbi_failure_reason();
        return false;
    }
    image.width = width;
    image.height = height;
    image.rgba.assign(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(rgba);
    return true;
}

bool ReadPng(const std::string& path, PixelImage& image, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!ReadRegularFile(path, kMaxPngFileBytes, bytes, error)) {
        return false;
    }
    return DecodePng(bytes, image, error);
}

}  // namespace Platform
