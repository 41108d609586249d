#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Platform {

// Reads a whole file that is a regular one of at most maxBytes. Anything else fails with the
// reason in problem ("there is no such file", "it is a FIFO, not a regular file", "it is larger
// than 64 MiB", ...): opening never blocks and reading never runs past the cap, whatever the
// path names.
bool ReadRegularFile(const std::string& path, size_t maxBytes, std::string& bytes,
                     std::string& problem);
bool ReadRegularFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes,
                     std::string& problem);

// Creates or replaces the file with these bytes; every write and the close are checked, so a full
// disk or an unwritable path fails with the reason in problem.
bool WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes, std::string& problem);

// "64 MiB", "12 KiB" or "100 bytes", for messages about sizes.
std::string ByteCount(size_t bytes);

}  // namespace Platform
