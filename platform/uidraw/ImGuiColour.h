#pragma once

#include <imgui.h>

#include "platform/math/Rgba.h"

namespace Platform {

// ImGui's packed 8-bit colour; channels outside 0..1 are clamped.
inline ImU32 ImGuiColour(Rgba c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

}  // namespace Platform
