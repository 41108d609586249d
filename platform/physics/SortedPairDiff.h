#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Platform {

// The key of an unordered pair of ids: the lower id in the high half.
inline uint64_t PairKey(uint32_t a, uint32_t b) {
    const uint64_t low = a < b ? a : b;
    const uint64_t high = a < b ? b : a;
    return (low << 32U) | high;
}

// Walks two lists sorted by their .key and reports, in key order, each pair that appears only in
// current (enter), in both (stay) or only in previous (exit).
template <class Previous, class Current, class Enter, class Stay, class Exit>
void DiffSortedPairs(const std::vector<Previous>& previous, const std::vector<Current>& current,
                     Enter&& enter, Stay&& stay, Exit&& exit) {
    size_t p = 0;
    size_t c = 0;
    while (p < previous.size() || c < current.size()) {
        if (c == current.size() || (p < previous.size() && previous[p].key < current[c].key)) {
            exit(previous[p++]);
        } else if (p == previous.size() || current[c].key < previous[p].key) {
            enter(current[c++]);
        } else {
            stay(previous[p++], current[c++]);
        }
    }
}

}  // namespace Platform
