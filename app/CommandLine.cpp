#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace App {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::string Usage() {
    return "usage: siege [--headless] [--seconds N] [--seed S] [--content DIR]\n"
           "       siege --help\n"
           "\n"
           "  --headless     run without a window, as fast as the CPU allows\n"
           "  --seconds N    simulated seconds to run headless (default 10)\n"
           "  --seed S       seed of the run's random source (default 1)\n"
           "  --content DIR  folder of the authored content (default: the built-in one)\n"
           "  --help         print this text\n";
}

std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool takesValue = arg == "--seconds" || arg == "--seed" || arg == "--content";
        if (takesValue && i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--seconds") {
            const std::string& value = args[++i];
            if (!ParseNumber(value, options.seconds) || !std::isfinite(options.seconds) ||
                options.seconds < 0.0F) {
                error = "--seconds needs a number of seconds, not '" + value + "'";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            const std::string& value = args[++i];
            if (!ParseNumber(value, options.seed)) {
                error = "--seed needs a whole number, not '" + value + "'";
                return std::nullopt;
            }
        } else if (arg == "--content") {
            options.contentDir = args[++i];
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace App
