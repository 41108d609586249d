#pragma once

#include <memory>
#include <string>

#include <sys/types.h>

namespace Platform {

// A private virtual X server (Xvfb) for this process, so windows and GL contexts can be made on
// a machine with no display: screenshots, tests and benchmarks. DISPLAY names it while it runs.
class VirtualDisplay {
public:
    // Nullptr, with the reason in error, when Xvfb is not installed or does not come up.
    static std::unique_ptr<VirtualDisplay> Start(std::string& error);

    // Stops the server and gives DISPLAY back its earlier value.
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& Name() const { return name_; }

private:
    VirtualDisplay() = default;

    pid_t server_ = -1;
    std::string name_;
    std::string previousDisplay_;
    bool hadDisplay_ = false;
};

}  // namespace Platform
