#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace App {

// A bar at the foot of a terminal, redrawn in place as a long run goes on:
//   [##############..........................]  35%
// Lines printed above it go through Print, which takes the bar away first and draws it again
// after. Where the output is not a terminal (a file, a pipe) nothing but the lines is written.
class ProgressBar {
public:
    ProgressBar(std::FILE* out, bool shown);

    void Print(const std::string& line) { Print(line, out_); }
    // A line to another stream on the same terminal (warnings to stderr), flushed.
    void Print(const std::string& line, std::FILE* to);
    bool Shown() const { return shown_; }
    // fraction of the run done, 0 to 1; drawn again at most ten times a second of wall time.
    void Update(double fraction);
    // Takes the bar away for good; what is printed after stands alone.
    void Finish();

private:
    void Draw();
    void Erase();

    std::FILE* out_;
    bool shown_;
    double fraction_ = 0.0;
    std::chrono::steady_clock::time_point drawn_{};
};

// Whether the stream is a terminal, so that a bar redrawn in place reads as one.
bool IsTerminal(std::FILE* out);

}  // namespace App
