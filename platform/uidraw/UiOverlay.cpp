#include "platform/uidraw/UiOverlay.h"

#include <algorithm>
#include <fstream>

#include <SDL2/SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/Window.h"
#include "platform/ui/Canvas.h"
#include "platform/uidraw/CanvasFit.h"
#include "platform/uidraw/CanvasPainter.h"
#include "platform/uidraw/DebugDraw.h"
#include "platform/uidraw/ImGuiColour.h"
#include "platform/uidraw/SpriteTextures.h"

namespace Platform {
namespace {

// Glyphs are rasterised once at this height and scaled to each label's size; large enough that
// headings stay sharp, since shrinking blurs less than enlarging.
constexpr float kFontPixels = 48.0F;

ImFont* LoadFont(const std::string& fontFile) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // ImGui stops the program on a font file it cannot open, so it is tried here first.
    if (std::ifstream(fontFile, std::ios::binary).good()) {
        return atlas.AddFontFromFileTTF(fontFile.c_str(), kFontPixels, nullptr,
                                        atlas.GetGlyphRangesCyrillic());
    }
    Log::Warning("Interface font " + fontFile + " cannot be read; using the built-in font");
    return atlas.AddFontDefault();
}

}  // namespace

UiOverlay::UiOverlay(Window& window, Renderer& renderer, const std::string& fontFile)
    : window_(window), renderer_(renderer), textures_(std::make_unique<SpriteTextures>()) {
    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // No settings or log files, and the game's cursor stays as the game sets it.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    // The window keeps its context current for its whole life.
    ImGui_ImplSDL2_InitForOpenGL(SDL_GL_GetCurrentWindow(), SDL_GL_GetCurrentContext());
    ImGui_ImplOpenGL3_Init("#version 330 core");
    font_ = LoadFont(fontFile);
    painter_ = std::make_unique<CanvasPainter>(*font_, *textures_, pointers_);
    window_.OnEvent.Add<&UiOverlay::OnWindowEvent>(this);
    renderer_.AddOverlay(*this);
}

UiOverlay::~UiOverlay() {
    renderer_.RemoveOverlay(*this);
    window_.OnEvent.Remove<&UiOverlay::OnWindowEvent>(this);
    ImGui::SetCurrentContext(context_);
    textures_.reset();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context_);
}

void UiOverlay::Draw(const RenderViewport& viewport) {
    ImGui::SetCurrentContext(context_);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The frame may be an off-screen image rather than the window, so the surface is the
    // viewport's, in window points.
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 points = CanvasFit::WindowPoints(viewport);
    io.DisplaySize = ImVec2(points.x, points.y);
    const float pixelsPerPoint = CanvasFit::PixelsPerPoint(viewport);
    io.DisplayFramebufferScale = ImVec2(pixelsPerPoint, pixelsPerPoint);
    // The backend's clock may not move between two frames drawn back to back, and ImGui
    // refuses a zero step.
    io.DeltaTime = std::max(io.DeltaTime, 1e-6F);
    ImGui::NewFrame();

    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    for (const Canvas* canvas : canvases_.Gather()) {
        painter_->Paint(*canvas, CanvasFit::For(canvas->referenceResolution, viewport), list);
    }
    DrawDebugItems();

    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void UiOverlay::OnWindowEvent(const SDL_Event& event) {
    ImGui::SetCurrentContext(context_);
    ImGui_ImplSDL2_ProcessEvent(&event);
    pointers_.Handle(event, window_.Viewport());
}

void UiOverlay::DrawDebugItems() const {
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    const float height = ImGui::GetIO().DisplaySize.y;
    for (size_t i = 0; i < DebugDraw::Count(); ++i) {
        const DebugDraw::Item item = DebugDraw::At(i);
        const ImU32 colour = ImGuiColour(item.colour);
        // Items count up from the bottom edge; ImGui counts down from the top.
        const ImVec2 upperLeft(item.rect.x, height - item.rect.y - item.rect.height);
        if (item.kind == DebugDraw::Kind::Text) {
            list.AddText(font_, item.size, upperLeft, colour, item.text.data(),
                         item.text.data() + item.text.size());
            continue;
        }
        const ImVec2 lowerRight(item.rect.x + item.rect.width, height - item.rect.y);
        if (item.size > 0.0F) {
            list.AddRect(upperLeft, lowerRight, colour, 0.0F, 0, item.size);
        } else {
            list.AddRectFilled(upperLeft, lowerRight, colour);
        }
    }
    DebugDraw::Clear();
}

}  // namespace Platform
