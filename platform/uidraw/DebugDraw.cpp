#include "platform/uidraw/DebugDraw.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/RunState.h"
#include "platform/scene/Time.h"

namespace Platform {
namespace {

struct Stored {
    DebugDraw::Kind kind;
    ::Platform::Rect rect;
    Rgba colour;
    float size;
    size_t textBegin;
    size_t textLength;
};

struct Queue {
    int32_t frame = -1;
    std::vector<Stored> items;
    // Every queued text, one after another; items hold offsets, as the buffer may move.
    std::string texts;

    Rgba tint = Rgba::White();

    // A part of the run: frame numbers and the tint start again after the platform's reset.
    static Queue& Get() { return RunState::Part<Queue>(); }

    void Clear() {
        items.clear();
        texts.clear();
    }

    // Forgets an earlier frame's items before the first of this one.
    Queue& ForThisFrame() {
        if (frame != Time::FrameCount()) {
            frame = Time::FrameCount();
            Clear();
        }
        return *this;
    }
};

}  // namespace

Rgba DebugDraw::Colour() {
    return Queue::Get().tint;
}

void DebugDraw::Colour(Rgba tint) {
    Queue::Get().tint = tint;
}

void DebugDraw::Text(Vec2 position, std::string_view text, Rgba colour, float size) {
    Queue& queue = Queue::Get().ForThisFrame();
    queue.items.push_back({Kind::Text,
                           {position.x, position.y, 0, 0},
                           colour * queue.tint,
                           size,
                           queue.texts.size(),
                           text.size()});
    queue.texts.append(text);
}

void DebugDraw::Rect(const ::Platform::Rect& rect, Rgba colour, float outlineWidth) {
    Queue& queue = Queue::Get().ForThisFrame();
    queue.items.push_back({Kind::Rect, rect, colour * queue.tint, outlineWidth, 0, 0});
}

size_t DebugDraw::Count() {
    return Queue::Get().ForThisFrame().items.size();
}

DebugDraw::Item DebugDraw::At(size_t index) {
    const Queue& queue = Queue::Get().ForThisFrame();
    const Stored& stored = queue.items.at(index);
    return {stored.kind, stored.rect, stored.colour, stored.size,
            std::string_view(queue.texts).substr(stored.textBegin, stored.textLength)};
}

void DebugDraw::Clear() {
    Queue::Get().Clear();
}

}  // namespace Platform
