/*
 * Runs a frame hook at the render point. Each full frame goes one way: the builder fills frame_,
 * the backend draws it, the overlays draw on top, and the counts are taken from the same frame_.
 * With RunStateOnly the run stops after the builder. Both frame_ and builder_ are kept between
 * frames.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

namespace Platform {

Renderer::Renderer(std::unique_ptr<RenderBackend> backend, FrameGathering gathering)
    : backend_(std::move(backend)), gathering_(gathering) {
    FrameLoop::AddHook(FrameHookPoint::Render, *this);
}

Renderer::~Renderer() {
    FrameLoop::RemoveHook(FrameHookPoint::Render, *this);
}

// Must run outside the frame loop's own walk over its hooks only if that walk cannot bear a change
// of list; the header has it called before each frame.
void Renderer::EnsureAttached() {
    // The loop cannot say whether a reset dropped the hook, so it goes in afresh: one copy, last
    // among the render hooks, and without allocating once the list has its size.
    FrameLoop::RemoveHook(FrameHookPoint::Render, *this);
    FrameLoop::AddHook(FrameHookPoint::Render, *this);
}

void Renderer::AddOverlay(RenderOverlay& overlay) {
    overlays_.push_back(&overlay);
}

void Renderer::RemoveOverlay(RenderOverlay& overlay) {
    std::erase(overlays_, &overlay);
}

void Renderer::Run(float) {
    if (gathering_ == FrameGathering::RunStateOnly) {
        builder_.BuildRunStateOnly();
        return;
    }
    const RenderViewport viewport = backend_->Viewport();
    builder_.Build(viewport, frame_);
    backend_->Draw(frame_);
    if (backend_->DrawsPixels()) {
        // Indexing stays valid if an overlay's Draw adds another, which is then drawn in this same
        // frame.
        for (size_t i = 0; i < overlays_.size(); ++i) {
            overlays_[i]->Draw(viewport);
        }
    }
    stats_.drawCalls = frame_.DrawCalls();
    // The sums start at zero because stats_ lives on from the frame before.
    stats_.instances = 0;
    for (const auto* batches : {&frame_.opaqueBatches, &frame_.transparentBatches}) {
        for (const DrawBatch& batch : *batches) {
            stats_.instances += batch.instanceCount;
        }
    }
    stats_.shadowInstances = 0;
    for (const DrawBatch& batch : frame_.shadowBatches) {
        stats_.shadowInstances += batch.instanceCount;
    }
    stats_.particles = static_cast<uint32_t>(frame_.particles.size());
    stats_.trailVertices = static_cast<uint32_t>(frame_.trailVertices.size());
}

}  // namespace Platform
