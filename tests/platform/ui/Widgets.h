#pragma once

#include <ostream>
#include <string>

#include "platform/math/Vec2.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{x " << r.x << ", y " << r.y << ", w " << r.width << ", h " << r.height << "}";
}

}  // namespace Platform

namespace UiTests {

// The authored values of a RectTransform, in the order people think of them.
struct Layout {
    Platform::Vec2 anchorMin{0.5F, 0.5F};
    Platform::Vec2 anchorMax{0.5F, 0.5F};
    Platform::Vec2 pivot{0.5F, 0.5F};
    Platform::Vec2 anchoredPosition;
    Platform::Vec2 sizeDelta{100.0F, 100.0F};
};

inline void Apply(Platform::RectTransform& rect, const Layout& layout) {
    rect.anchorMin = layout.anchorMin;
    rect.anchorMax = layout.anchorMax;
    rect.pivot = layout.pivot;
    rect.anchoredPosition = layout.anchoredPosition;
    rect.sizeDelta = layout.sizeDelta;
}

// A new object under parent (or a root when parent is null).
inline Platform::SceneObject& Child(Platform::SceneObject* parent, const std::string& name) {
    Platform::SceneObject& object = Platform::SceneObject::Create(name);
    if (parent != nullptr) {
        object.GetTransform().SetParent(&parent->GetTransform(), false);
    }
    return object;
}

// A new object under parent with a RectTransform laid out as given.
inline Platform::RectTransform& Widget(Platform::SceneObject& parent, const std::string& name,
                                       const Layout& layout) {
    auto& rect = Child(&parent, name).AddComponent<Platform::RectTransform>();
    Apply(rect, layout);
    return rect;
}

}  // namespace UiTests
