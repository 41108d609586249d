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
    // Whether --seconds was given: a window then closes after that many seconds.
    bool secondsGiven = false;
    uint64_t seed = 1;
    bool seedGiven = false;
    std::string contentDir;
    // Set for a headless run that records its sound to this WAV file.
    std::string recordFile;
    // Set for a run that writes its seed, its length and the player's clicks to this file.
    std::string recordInputFile;
    // Set for a run that plays such a file back: its seed, its clicks, its length.
    std::string replayFile;
    // Set for a headless run that writes its balance report to this HTML file.
    std::string reportFile;
    // Set for a screenshot run: the PNG to write after `frames` frames.
    std::string screenshotFile;
    int32_t frames = 60;
    bool framesGiven = false;
    // Locations a headless run plays in a row before it ends; 0 for no such end.
    int32_t locations = 0;
    // Set to check the content folder instead of running the game.
    bool checkContent = false;
};

// The longest run --seconds asks for; a replay file may not ask for more frames than it makes.
constexpr float kMaxRunSeconds = 16777216.0F;
// The most locations --locations plays in a row.
constexpr int32_t kMaxLocations = 1'000'000;

// Parses the arguments after the program name; nullopt (with the reason in error) when they
// do not make sense or ask for a run that cannot be made exactly (more seconds or frames than
// the run's clock and frame counter hold).
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

std::string Usage();

// The content folder of the options: --content's, or the one of this checkout.
std::string ContentFolder(const Options& options);

}  // namespace App
