/*
 * Checks an RGBA image and writes it as a PNG through stb_image_write. The library's
 * implementation is compiled here, so defining its macro in another source file too would
 * duplicate its symbols.
 */
#include "platform/render/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace Platform {

bool WritePng(const std::string& path, const PixelImage& image, std::string& error) {
    // Four bytes per pixel: 4 by 2 pixels need 32.
    const size_t expected =
        static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        error = "the image has no pixels or the wrong number of them";
        return false;
    }
    // The last argument is the row length in bytes, so rows must be packed without padding.
    if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                       image.width * 4) == 0) {
        error = "could not write " + path;
        return false;
    }
    return true;
}

}  // namespace Platform
