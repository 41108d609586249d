/*
 * Rebuilds the list of canvases by walking the loaded scenes depth first, then sorting what it
 * found. Painting in list order puts later canvases on top, and PointerRouter reads the list
 * backwards to meet the topmost first. The returned reference is to a member that the next Gather
 * overwrites.
 */
#include "platform/uidraw/ActiveCanvases.h"

#include <algorithm>

#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"

namespace Platform {

const std::vector<Canvas*>& ActiveCanvases::Gather() {
    entries_.clear();
    for (size_t s = 0; s < SceneManager::SceneCount(); ++s) {
        const Scene& scene = SceneManager::SceneAt(s);
        if (!scene.IsLoaded()) {
            continue;
        }
        for (size_t r = 0; r < scene.RootCount(); ++r) {
            Visit(scene.RootAt(r));
        }
    }
    // std::sort, unlike std::stable_sort, needs no scratch memory; the scene order keeps ties
    // stable.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortOrder != b.canvas->sortOrder) {
            return a.canvas->sortOrder < b.canvas->sortOrder;
        }
        // Canvases met in the order A, B, C with sortOrder 5, 0, 0 come out as B, C, A.
        return a.sceneOrder < b.sceneOrder;
    });
    canvases_.clear();
    for (const Entry& entry : entries_) {
        canvases_.push_back(entry.canvas);
    }
    return canvases_;
}

void ActiveCanvases::Visit(const SceneObject& object) {
    // An inactive object cuts off its whole subtree, while a disabled canvas leaves out just
    // itself and its children are still visited.
    if (!object.ActiveInHierarchy()) {
        return;
    }
    Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas != nullptr && canvas->IsActiveAndEnabled()) {
        // The size before the push is the canvas's position in the walk, so the first gets 0 and
        // the next 1.
        entries_.push_back({canvas, entries_.size()});
    }
    for (size_t i = 0; i < object.ChildObjectCount(); ++i) {
        Visit(object.ChildObject(i));
    }
}

}  // namespace Platform
