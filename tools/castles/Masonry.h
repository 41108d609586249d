#pragma once

#include <cstdint>
#include <vector>

namespace Castles {

// Building blocks for castles laid out by code: axis-aligned boxes in metres, y up, the castle's
// front towards -z.

struct Vec {
    double x = 0;
    double y = 0;
    double z = 0;
};

struct Box {
    Vec center;
    Vec size;

    double Bottom() const { return center.y - size.y / 2; }
    double Top() const { return center.y + size.y / 2; }
};

// A stretch of a line, from < to.
struct Span {
    double from = 0;
    double to = 0;

    double Length() const { return to - from; }
};

// What is left of span once the holes are taken out, in order; bits shorter than minimum go.
std::vector<Span> Subtract(Span span, const std::vector<Span>& holes, double minimum);

// Cuts a course of masonry into stones about length long, the first cut offset past the start
// (half a stone on every other course, so the joints never line up). An end stone shorter than
// a third of a stone joins its neighbour.
std::vector<Span> CutCourse(Span span, double length, double offset);

// The same value for the same three numbers, in [0, 1): small differences between stones that
// must come out the same on every run.
double Hash(int64_t a, int64_t b, int64_t c);

// Rounds to millimetres, so the written numbers stay short.
double Round(double metres);

}  // namespace Castles
