/*
 * Starts an Xvfb child process, learns from it which display number it picked, and points DISPLAY
 * at it. The number comes back through a pipe, so its arrival also shows that the server is up.
 * The object then owns the process and the changed variable, and its destructor undoes both.
 * Windows using the display should be closed before that.
 */
#include "platform/render/gl/VirtualDisplay.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Platform {
namespace {

// The limit for each wait on the pipe, not for the whole start.
constexpr int kStartTimeoutMs = 15000;

// Returns the first executable match in PATH order, or an empty string. Empty PATH entries, which
// a shell takes as the current folder, are skipped.
std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::string candidate = folder + "/" + program;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

// Waiting after the signal reaps the child, so no zombie process is left; the call blocks until
// the server has exited.
void StopServer(pid_t server) {
    kill(server, SIGTERM);
    int status = 0;
    waitpid(server, &status, 0);
}

}  // namespace

std::unique_ptr<VirtualDisplay> VirtualDisplay::Start(std::string& error) {
    const std::string xvfb = FindOnPath("Xvfb");
    if (xvfb.empty()) {
        error = "Xvfb is not installed (Debian package xvfb)";
        return nullptr;
    }
    int channel[2];
    // Close-on-exec keeps both ends out of any program started from here; the child makes one
    // exception below.
    if (pipe2(channel, O_CLOEXEC) != 0) {
        error = "no pipe to Xvfb";
        return nullptr;
    }
    // The server writes the display number it chose to this descriptor; everything the child
    // needs is prepared before the fork.
    const int childEnd = 3;
    const std::string childEndText = std::to_string(childEnd);
    std::vector<std::string> args = {xvfb, "-displayfd",   childEndText, "-screen",
                                     "0",  "1280x1024x24", "-nolisten",  "tcp"};
    // These pointers lead into the strings of args, which must not change or go away before execv.
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        error = "Xvfb could not be started";
        return nullptr;
    }
    if (child == 0) {
        const int quiet = open("/dev/null", O_RDWR);
        dup2(quiet, STDIN_FILENO);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        // dup2 onto itself would keep close-on-exec set.
        if (channel[1] == childEnd) {
            fcntl(childEnd, F_SETFD, 0);
        } else {
            dup2(channel[1], childEnd);
        }
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and buffers copied from the
        // parent.
        _exit(127);
    }
    // With the parent's write end closed, a server that dies early gives end of file at once
    // instead of a full timeout.
    close(channel[1]);

    std::string number;
    pollfd wait{channel[0], POLLIN, 0};
    // The number may come in pieces, so reading goes on until its newline. "99\n" ends up as the
    // display name ":99".
    while (number.find('\n') == std::string::npos && poll(&wait, 1, kStartTimeoutMs) > 0) {
        char buffer[16];
        const ssize_t got = read(channel[0], buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        number.append(buffer, static_cast<size_t>(got));
    }
    close(channel[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) {
        number.pop_back();
    }
    if (number.empty()) {
        StopServer(child);
        error = "Xvfb did not report a display";
        return nullptr;
    }

    std::unique_ptr<VirtualDisplay> display(new VirtualDisplay());
    display->server_ = child;
    display->name_ = ":" + number;
    // Copied before setenv, which may invalidate the pointer getenv returned.
    if (const char* previous = std::getenv("DISPLAY")) {
        display->hadDisplay_ = true;
        display->previousDisplay_ = previous;
    }
    setenv("DISPLAY", display->name_.c_str(), 1);
    return display;
}

// A DISPLAY that was unset before is unset again, not left empty, as programs may tell the two
// apart.
VirtualDisplay::~VirtualDisplay() {
    StopServer(server_);
    if (hadDisplay_) {
        setenv("DISPLAY", previousDisplay_.c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}

}  // namespace Platform
