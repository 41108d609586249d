#pragma once

#include <cstddef>
#include <vector>

namespace Platform {

class Canvas;
class SceneObject;

// The enabled canvases on objects active in the hierarchy, in drawing order: rising sortOrder,
// and scene order (scenes as the scene manager lists them, roots in order, depth first) among
// equals. Each call gathers them afresh into storage that is kept; the list is valid until the
// scene changes.
class ActiveCanvases {
public:
    const std::vector<Canvas*>& Gather();

private:
    struct Entry {
        Canvas* canvas;
        size_t sceneOrder;
    };

    void Visit(const SceneObject& object);

    std::vector<Entry> entries_;
    std::vector<Canvas*> canvases_;
};

}  // namespace Platform
