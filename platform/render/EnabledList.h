#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Ref.h"

namespace Platform {

// The enabled components of one kind, in the order they were enabled, for the systems that walk
// them every frame. Components add themselves on enable and remove themselves on disable; the
// entries are handles, so one that is gone without a word reads as none and is skipped.
template <class T>
class EnabledList {
public:
    void Add(T& component) { items_.emplace_back(component); }
    void Remove(T& component) {
        const auto found = std::find(items_.begin(), items_.end(), Ref<T>(component));
        if (found != items_.end()) {
            items_.erase(found);
        }
    }

    // No entries at all, not even ones that are gone.
    bool Empty() const { return items_.empty(); }

    template <class F>
    void ForEach(F&& visit) const {
        for (const Ref<T>& item : items_) {
            if (T* component = item.Get()) {
                visit(*component);
            }
        }
    }

    // The first entry that passes the test, or nullptr.
    template <class F>
    T* FindFirst(F&& test) const {
        for (const Ref<T>& item : items_) {
            T* component = item.Get();
            if (component != nullptr && test(*component)) {
                return component;
            }
        }
        return nullptr;
    }

private:
    std::vector<Ref<T>> items_;
};

}  // namespace Platform
