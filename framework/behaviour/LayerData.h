#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/behaviour/Consts.h"

namespace VORKEngine::StateSystem {

// The states of one layer of a text-keyed machine. Every field starts as "None", and a missing
// (empty) name is stored as "None", so no field ever holds no text.
//
// A change hands texts from field to field (the current state becomes the old one, the next
// state the current one), so the fields share three texts instead of copying them: a field set
// from another field's view takes that field's text, "None" needs no text at all, and only a
// name from outside is copied, into a text no other field uses.
class LayerData {
public:
    // The state now in force.
    std::string_view CurrentState() const { return Read(current_); }
    void CurrentState(std::string_view state) { current_ = Keep(state, current_, next_, old_); }

    // The state being entered; "None" unless a change is in progress.
    std::string_view NextState() const { return Read(next_); }
    void NextState(std::string_view state) { next_ = Keep(state, next_, current_, old_); }

    // The state the most recent change left.
    std::string_view OldState() const { return Read(old_); }
    void OldState(std::string_view state) { old_ = Keep(state, old_, current_, next_); }

    // The step of a change: the current state becomes the old one and the next state the
    // current one, which it stays as well until NextState is set again.
    void EnterNext() {
        old_ = current_;
        current_ = next_;
    }

private:
    // A text whose storage only grows, so that setting it copies its characters and no more.
    struct Slot {
        std::string storage;
        size_t size = 0;

        std::string_view View() const { return {storage.data(), size}; }
        void Set(std::string_view text) {
            if (text.size() > storage.size()) {
                storage.resize(text.size());
            }
            // Moved, not copied: the text may be part of this one.
            std::char_traits<char>::move(storage.data(), text.data(), text.size());
            size = text.size();
        }
    };

    static constexpr int kTexts = 3;
    // Where a field reads "None".
    static constexpr uint8_t kNone = kTexts;

    std::string_view Read(uint8_t at) const {
        return at == kNone ? Consts::nullState : texts_[at].View();
    }

    // Where the field now at `own` finds `state` from now on; `a` and `b` are the other two.
    uint8_t Keep(std::string_view state, uint8_t own, uint8_t a, uint8_t b) {
        if (state.empty() || (state.data() == Consts::nullState.data() &&
                              state.size() == Consts::nullState.size())) {
            return kNone;
        }
        for (uint8_t i = 0; i < kTexts; ++i) {
            if (state.data() == texts_[i].storage.data() && state.size() == texts_[i].size) {
                return i;
            }
        }
        uint8_t free = own;
        if (free == kNone || free == a || free == b) {
            free = 0;
            while (free == a || free == b) {
                ++free;
            }
        }
        texts_[free].Set(state);
        return free;
    }

    Slot texts_[kTexts];
    uint8_t current_ = kNone;
    uint8_t next_ = kNone;
    uint8_t old_ = kNone;
};

}  // namespace VORKEngine::StateSystem
