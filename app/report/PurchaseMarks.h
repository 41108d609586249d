#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Report {

// A mark in the row above a plot, over one purchase or over several that would crowd each other:
// then it spans them all and is labelled with their numbers' range ("3–6"). In plot units (px).
struct PurchaseMark {
    // The purchases under it, by index.
    size_t first = 0;
    size_t last = 0;
    double left = 0.0;
    double right = 0.0;
    std::string label;
};

// A round mark's diameter, and the height of every mark.
inline constexpr double kPurchaseMarkSize = 18.0;

// The marks for purchases at these x positions, in time order: one row of marks at least 2 px
// apart, each at least as wide as its label and centred on its purchases.
std::vector<PurchaseMark> PlaceMarks(const std::vector<double>& xs);

}  // namespace Report
