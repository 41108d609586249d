/*
 * Turns the program's arguments into Options, or into one message about the first problem met. A
 * single pass reads and checks each option's own value, and the rules about which options go
 * together follow once all are read, so these do not depend on the order of the arguments. Options
 * that imply a headless run set that flag between those rules, which makes the order of the rules
 * matter. Usage and ContentFolder supply the help text and the folder to load from.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/scene/HeadlessDriver.h"

namespace App {
namespace {

// Up to 2^24 every whole number of seconds is exact as a float, and its frames at the fixed
// step stay below the end of the 32-bit frame counter; beyond that a run could not be the one
// asked for. Frames go as far as those seconds, in a round number.
constexpr float kMaxSeconds = kMaxRunSeconds;
constexpr int32_t kMaxFrames = 1'000'000'000;
// With the limit at 16777216 seconds this holds for frame steps longer than 1/128 s; a default
// step of that size or shorter stops the build.
static_assert(kMaxSeconds / Platform::HeadlessDriver::kDefaultFrameStep < INT32_MAX);

// The options whose value is a file name, which may not be empty.
bool NamesAFile(const std::string& arg) {
    // Being listed here also makes an option take a value and count as one that runs the game, as
    // the parser builds both tests on this function.
    return arg == "--record" || arg == "--screenshot" || arg == "--record-input" ||
           arg == "--replay" || arg == "--report";
}

// The number must fill the whole text: "12x" stops before the end and is refused, as are an empty
// text, a leading space or plus sign, and a value too large for the type.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

// The limits are written out here and again in the error messages, so a change to a constant has
// to be carried into both.
std::string Usage() {
    return "usage: siege [--headless] [--seconds N] [--locations N] [--seed S] [--content DIR]\n"
           "             [--record FILE] [--record-input FILE] [--report FILE]\n"
           "       siege --replay FILE [--headless] [--content DIR] [--record FILE]\n"
           "       siege --screenshot FILE [--frames N] [--seed S] [--content DIR]\n"
           "       siege --check-content [DIR]\n"
           "       siege --help\n"
           "\n"
           "  --headless         run without a window, as fast as the CPU allows (the default\n"
           "                     when there is no display)\n"
           "  --seconds N        simulated seconds to run headless (default 10, at most\n"
           "                     16777216); with a window, close it after N seconds (default:\n"
           "                     when the player closes it)\n"
           "  --locations N      play headless until N locations are won in a row (1 to\n"
           "                     1000000), after the last the first again; --seconds, when\n"
           "                     given, still ends the run first\n"
           "  --seed S           seed of the run's random source (default 1)\n"
           "  --content DIR      folder of the authored content (default: the built-in one)\n"
           "  --record FILE      headless: write what the run plays to a WAV file\n"
           "  --record-input FILE\n"
           "                     write the run's seed, its length and every click to a JSON\n"
           "                     file\n"
           "  --report FILE      headless: write the run's balance report, an HTML page\n"
           "  --replay FILE      play a run written by --record-input again: its seed, its\n"
           "                     clicks at their frames and its length\n"
           "  --screenshot FILE  draw frame N of the run to a PNG file and exit\n"
           "  --frames N         the frame to draw (default 60, at most 1000000000)\n"
           "  --check-content [DIR]\n"
           "                     load every scene, template and asset of the content folder\n"
           "                     (default: the one --content names, or the built-in one),\n"
           "                     print every problem found and exit, with status 1 if any\n"
           "                     is an error\n"
           "  --help             print this text\n";
}

std::string ContentFolder(const Options& options) {
    // An empty name given with --content counts as none, so it also leads to the built-in folder.
    return options.contentDir.empty() ? SIEGE_CONTENT_DIR : options.contentDir;
}

std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options options;
    // An option that only a run of the game takes, to refuse next to --check-content.
    std::string runOption;
    // Kept apart from contentDir until every argument is read, so that a --content before or after
    // it can be compared with it.
    std::string checkedFolder;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Every option that reads args[++i] below without a check of its own must be in this list,
        // because the test for a missing value is made once, here.
        const bool takesValue = arg == "--seconds" || arg == "--seed" || arg == "--content" ||
                                arg == "--frames" || arg == "--locations" || NamesAFile(arg);
        if (takesValue && i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        if (NamesAFile(arg) && args[i + 1].empty()) {
            error = arg + " needs a file name";
            return std::nullopt;
        }
        // Keeps the first such option for the message. --content is left out because the content
        // check uses it too.
        if ((takesValue || arg == "--headless") && arg != "--content" && runOption.empty()) {
            runOption = arg;
        }
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a faulty argument elsewhere is still reported.
            options.help = true;
        } else if (arg == "--check-content") {
            options.checkContent = true;
            // The folder is optional: what follows is one unless it is an option.
            if (i + 1 < args.size() && !args[i + 1].starts_with("-")) {
                checkedFolder = args[++i];
                // An empty argument does not start with "-", so it is taken as the folder and has
                // to be refused here.
                if (checkedFolder.empty()) {
                    error = "--check-content needs a folder name, not ''";
                    return std::nullopt;
                }
            }
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--seconds") {
            const std::string& value = args[++i];
            // Read exactly first: the float it is kept in may round it into range.
            double seconds = 0.0;
            // from_chars also accepts "inf" and "nan", and a NaN would pass both range
            // comparisons, hence the finite test. As a double 16777216.5 is over the limit, while
            // as a float it would become 16777216 and pass.
            if (!ParseNumber(value, seconds) || !std::isfinite(seconds) || seconds < 0.0 ||
                seconds > kMaxSeconds) {
                error =
                    "--seconds needs a number of seconds from 0 to 16777216, not '" + value + "'";
                return std::nullopt;
            }
            options.seconds = static_cast<float>(seconds);
            // The frames run must be the nearest to what was asked (either one at a tie).
            const Platform::HeadlessDriver driver;
            // Long runs have more digits than a float holds, so the covered time is worked out in
            // double.
            const auto step = static_cast<double>(driver.FrameStep());
            const double covered = driver.FramesFor(options.seconds) * step;
            // Up to half a step off is the nearest frame; the extra millionth lets a tie through
            // despite rounding. With a step of 0.02 s, 1.01 s may run as 1.00 or 1.02 s. But
            // 10000000.4 is held by a float as 10000000, which is 0.4 s off, and is refused.
            if (std::abs(covered - seconds) > step * 0.5 * (1.0 + 1e-6)) {
                char held[32];
                // Nine significant digits are enough to tell any two floats apart, so the message
                // shows the value really held.
                std::snprintf(held, sizeof held, "%.9g", static_cast<double>(options.seconds));
                error = "--seconds " + value +
                        " cannot be run exactly: the run's clock holds it as " + held;
                return std::nullopt;
            }
            options.secondsGiven = true;
        } else if (arg == "--locations") {
            const std::string& value = args[++i];
            // Zero is refused as a value because the checks below take a count above zero to mean
            // that the option was given.
            if (!ParseNumber(value, options.locations) || options.locations < 1 ||
                options.locations > kMaxLocations) {
                error = "--locations needs a number of locations from 1 to 1000000, not '" + value +
                        "'";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            const std::string& value = args[++i];
            if (!ParseNumber(value, options.seed)) {
                error = "--seed needs a whole number, not '" + value + "'";
                return std::nullopt;
            }
            // The value alone cannot tell a given seed from the default when the two are equal,
            // and --replay has to refuse any given one.
            options.seedGiven = true;
        } else if (arg == "--content") {
            options.contentDir = args[++i];
        } else if (arg == "--record") {
            options.recordFile = args[++i];
        } else if (arg == "--report") {
            options.reportFile = args[++i];
        } else if (arg == "--record-input") {
            options.recordInputFile = args[++i];
        } else if (arg == "--replay") {
            options.replayFile = args[++i];
        } else if (arg == "--screenshot") {
            options.screenshotFile = args[++i];
        } else if (arg == "--frames") {
            const std::string& value = args[++i];
            if (!ParseNumber(value, options.frames) || options.frames < 1 ||
                options.frames > kMaxFrames) {
                error = "--frames needs a frame number from 1 to 1000000000, not '" + value + "'";
                return std::nullopt;
            }
            options.framesGiven = true;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    if (options.checkContent && !runOption.empty()) {
        error = "--check-content runs nothing, so it cannot go with " + runOption;
        return std::nullopt;
    }
    if (!checkedFolder.empty()) {
        // The names are compared as text, so the same folder named twice is accepted, but "data"
        // and "data/" count as two.
        if (!options.contentDir.empty() && options.contentDir != checkedFolder) {
            error = "--check-content " + checkedFolder + " and --content " + options.contentDir +
                    " name two folders";
            return std::nullopt;
        }
        options.contentDir = checkedFolder;
    }
    if (options.framesGiven && options.screenshotFile.empty()) {
        error = "--frames goes with --screenshot";
        return std::nullopt;
    }
    // Has to come before headless is set below, or this pair would get the more general message
    // about --headless.
    if (!options.screenshotFile.empty() && options.locations > 0) {
        error = "--locations plays headless, so it cannot go with --screenshot";
        return std::nullopt;
    }
    // Only a headless run plays by itself.
    if (options.locations > 0 || !options.reportFile.empty()) {
        options.headless = true;
    }
    if (!options.screenshotFile.empty() && options.headless) {
        error = "--screenshot draws frames, so it cannot be --headless";
        return std::nullopt;
    }
    const bool playsInput = !options.recordInputFile.empty() || !options.replayFile.empty();
    if (!options.screenshotFile.empty() && playsInput) {
        error = "--screenshot takes no clicks, so it neither records nor replays them";
        return std::nullopt;
    }
    // What the recording itself fixes cannot be given again. --locations and --report are not
    // refused here, and both make the replay headless.
    if (!options.replayFile.empty() &&
        (options.seedGiven || options.secondsGiven || !options.recordInputFile.empty())) {
        error =
            "--replay takes its seed, its length and its clicks from the file, so it goes "
            "without --seed, --seconds and --record-input";
        return std::nullopt;
    }
    return options;
}

}  // namespace App
