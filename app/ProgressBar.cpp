/*
 * Keeps a progress bar on the terminal's current line by clearing and rewriting that line, so
 * other output can scroll above it. Erase and Draw both do nothing while the bar is not shown,
 * which leaves Print as plain line output.
 */
#include "app/ProgressBar.h"

#include <unistd.h>

#include <algorithm>

namespace App {
namespace {

constexpr int kWidth = 40;
constexpr std::chrono::milliseconds kRedraw{100};

}  // namespace

ProgressBar::ProgressBar(std::FILE* out, bool shown) : out_(out), shown_(shown) {}

void ProgressBar::Print(const std::string& line, std::FILE* to) {
    Erase();
    std::fputs(line.c_str(), to);
    std::fputc('\n', to);
    std::fflush(to);
    Draw();
}

void ProgressBar::Update(double fraction) {
    // Stored even when the redraw is skipped, so the next Print draws the latest value.
    fraction_ = std::clamp(fraction, 0.0, 1.0);
    if (shown_ && std::chrono::steady_clock::now() - drawn_ >= kRedraw) {
        Erase();
        Draw();
    }
}

void ProgressBar::Finish() {
    // Has to come before the flag drops, since Erase does nothing once shown_ is false.
    Erase();
    shown_ = false;
}

void ProgressBar::Draw() {
    if (!shown_) {
        return;
    }
    // Rounds down: 0.999 fills 39 of 40 cells and reads 99%, so a full bar means 1.0.
    const int done = static_cast<int>(fraction_ * kWidth);
    std::string bar(kWidth, '.');
    bar.replace(0, static_cast<size_t>(done), static_cast<size_t>(done), '#');
    std::fprintf(out_, "[%s] %3d%%", bar.c_str(), static_cast<int>(fraction_ * 100.0));
    std::fflush(out_);
    drawn_ = std::chrono::steady_clock::now();
}

// Back to the start of the line and clear it: the next line or bar takes its place.
void ProgressBar::Erase() {
    if (shown_) {
        std::fputs("\r\033[K", out_);
    }
}

bool IsTerminal(std::FILE* out) {
    return isatty(fileno(out)) != 0;
}

}  // namespace App
