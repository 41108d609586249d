#pragma once

#include <memory>
#include <string>

#include "platform/render/RenderOverlay.h"
#include "platform/uidraw/ActiveCanvases.h"
#include "platform/uidraw/PointerRouter.h"

struct ImFont;
struct ImGuiContext;
union SDL_Event;

namespace Platform {

class CanvasPainter;
class Renderer;
class SpriteTextures;
class Window;

// The interface on screen, through Dear ImGui: each frame it draws every active canvas, lowest
// sortOrder first, scaled to fit the window, then what DebugDraw queued for the frame; and it
// routes the window's pointer events to the canvases' buttons. It adds itself to the renderer's
// overlays and takes the window's events for as long as it lives, so it must go before either
// of them. Needs the window's GL context current.
class UiOverlay final : public RenderOverlay {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // A font file that cannot be read leaves ImGui's built-in font, with a warning.
    UiOverlay(Window& window, Renderer& renderer, const std::string& fontFile = kDefaultFont);
    ~UiOverlay() override;
    UiOverlay(const UiOverlay&) = delete;
    UiOverlay& operator=(const UiOverlay&) = delete;

    void Draw(const RenderViewport& viewport) override;

private:
    void OnWindowEvent(const SDL_Event& event);
    void DrawDebugItems() const;

    Window& window_;
    Renderer& renderer_;
    ImGuiContext* context_ = nullptr;
    ImFont* font_ = nullptr;
    PointerRouter pointers_;
    ActiveCanvases canvases_;
    std::unique_ptr<SpriteTextures> textures_;
    std::unique_ptr<CanvasPainter> painter_;
};

}  // namespace Platform
