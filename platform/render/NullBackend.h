#pragma once

#include "platform/render/RenderBackend.h"

namespace Platform {

// The backend of headless runs: frames are gathered as usual (so the same work is measured and
// checked) and then dropped. No window, no GL.
class NullBackend final : public RenderBackend {
public:
    explicit NullBackend(RenderViewport viewport = {}) : viewport_(viewport) {}

    RenderViewport Viewport() const override { return viewport_; }
    void Draw(const RenderFrame&) override {}
    bool DrawsPixels() const override { return false; }

private:
    RenderViewport viewport_;
};

}  // namespace Platform
