#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App {

struct Options {
    bool help = false;
    bool headless = false;
    float seconds = 10.0F;
    uint64_t seed = 1;
    std::string contentDir;
};

// Parses the arguments after the program name; nullopt (with the reason in error) when they
// do not make sense.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

std::string Usage();

}  // namespace App
