/*
 * Does the arithmetic under the castle layout: cutting spans, drawing repeatable pseudo-random
 * numbers and rounding for output. The functions hold no state, so a result depends only on the
 * arguments. Plan.cpp takes openings out of a run with Subtract, then cuts what is left into
 * stones with CutCourse.
 */
#include "tools/castles/Masonry.h"

#include <algorithm>
#include <cmath>

namespace Castles {

std::vector<Span> Subtract(Span span, const std::vector<Span>& holes, double minimum) {
    std::vector<Span> sorted = holes;
    std::sort(sorted.begin(), sorted.end(),
              [](const Span& a, const Span& b) { return a.from < b.from; });
    std::vector<Span> left;
    double from = span.from;
    for (const Span& hole : sorted) {
        if (hole.to <= from || hole.from >= span.to) {
            continue;
        }
        if (hole.from - from >= minimum) {
            left.push_back({from, hole.from});
        }
        // max keeps the position from moving back when a hole lies inside an earlier one.
        from = std::max(from, hole.to);
    }
    if (span.to - from >= minimum) {
        left.push_back({from, span.to});
    }
    return left;
}

// With length and offset 2, a span from 0 to 4.5 is cut at 2 and 4; the last 0.5 is under 2/3, so
// that cut goes and the stones are 2 and 2.5 long. length must be above zero for the loop to end.
std::vector<Span> CutCourse(Span span, double length, double offset) {
    std::vector<double> cuts{span.from};
    for (double at = span.from + offset; at < span.to - 1e-9; at += length) {
        if (at > span.from + 1e-9) {
            cuts.push_back(at);
        }
    }
    cuts.push_back(span.to);
    const double shortest = length / 3;
    if (cuts.size() > 2 && cuts[1] - cuts[0] < shortest) {
        cuts.erase(cuts.begin() + 1);
    }
    if (cuts.size() > 2 && cuts[cuts.size() - 1] - cuts[cuts.size() - 2] < shortest) {
        cuts.erase(cuts.end() - 2);
    }
    std::vector<Span> stones;
    for (size_t i = 1; i < cuts.size(); ++i) {
        stones.push_back({cuts[i - 1], cuts[i]});
    }
    return stones;
}

double Hash(int64_t a, int64_t b, int64_t c) {
    // splitmix64 over the three numbers in turn.
    uint64_t h = 0x9E3779B97F4A7C15ULL;
    for (const int64_t v : {a, b, c}) {
        h ^= static_cast<uint64_t>(v) + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
        h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ULL;
        h = (h ^ (h >> 27)) * 0x94D049BB133111EBULL;
        h ^= h >> 31;
    }
    // Keeping the top 53 bits, which a double holds exactly, keeps the result below 1.
    return static_cast<double>(h >> 11) / static_cast<double>(1ULL << 53);
}

double Round(double metres) {
    const double rounded = std::round(metres * 1000.0) / 1000.0;
    // No "-0" in the files.
    return rounded == 0.0 ? 0.0 : rounded;
}

}  // namespace Castles
