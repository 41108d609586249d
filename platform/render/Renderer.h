#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/FrameBuilder.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/RenderOverlay.h"
#include "platform/scene/FrameLoop.h"

namespace Platform {

struct RenderStats {
    uint32_t drawCalls = 0;
    // Mesh copies drawn for the camera, and again into the shadow map.
    uint32_t instances = 0;
    uint32_t shadowInstances = 0;
    uint32_t particles = 0;
    uint32_t trailVertices = 0;
};

// How much of each frame a renderer gathers.
enum class FrameGathering {
    // All of it, for the backend to draw (or for a test to read).
    Full,
    // Only what gathering changes in the run, for frames no one looks at: the run goes on
    // exactly as with full gathering, and nothing reaches the backend.
    RunStateOnly,
};

// Draws what the main camera sees at the render point of every frame: the 3D scene through its
// backend, then the overlays in the order they were added. The platform's reset drops its
// hook; EnsureAttached, called before each frame, puts it back (and keeps the renderer the last
// render hook, after whatever else moves things at that point).
class Renderer final : public FrameHook {
public:
    explicit Renderer(std::unique_ptr<RenderBackend> backend,
                      FrameGathering gathering = FrameGathering::Full);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void EnsureAttached();

    void AddOverlay(RenderOverlay& overlay);
    void RemoveOverlay(RenderOverlay& overlay);

    RenderBackend& Backend() const { return *backend_; }
    // From the next frame on: a window's frames that nobody looks at need not be drawn.
    void Gathering(FrameGathering gathering) { gathering_ = gathering; }
    // All zero while gathering RunStateOnly.
    const RenderStats& LastFrame() const { return stats_; }

    void Run(float deltaTime) override;

private:
    std::unique_ptr<RenderBackend> backend_;
    FrameGathering gathering_;
    FrameBuilder builder_;
    RenderFrame frame_;
    std::vector<RenderOverlay*> overlays_;
    RenderStats stats_;
};

}  // namespace Platform
