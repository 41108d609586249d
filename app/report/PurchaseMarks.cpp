#include "app/report/PurchaseMarks.h"

#include <algorithm>

namespace Report {
namespace {

constexpr double kGap = 2.0;
// Digits at the marks' 11 px, with room on both sides.
constexpr double kCharWidth = 6.5;
constexpr double kPadding = 5.5;

void Fit(PurchaseMark& mark, const std::vector<double>& xs) {
    mark.label = std::to_string(mark.first + 1);
    // The dash is one character wide but three bytes long.
    size_t characters = mark.label.size();
    if (mark.last != mark.first) {
        const std::string last = std::to_string(mark.last + 1);
        mark.label += "\u2013" + last;
        characters += 1 + last.size();
    }
    const double span = xs[mark.last] - xs[mark.first];
    const double width = std::max({kPurchaseMarkSize, span + kPurchaseMarkSize,
                                   static_cast<double>(characters) * kCharWidth + 2.0 * kPadding});
    const double centre = (xs[mark.first] + xs[mark.last]) / 2.0;
    mark.left = centre - width / 2.0;
    mark.right = centre + width / 2.0;
}

}  // namespace

std::vector<PurchaseMark> PlaceMarks(const std::vector<double>& xs) {
    std::vector<PurchaseMark> marks;
    for (size_t i = 0; i < xs.size(); ++i) {
        if (!marks.empty() && xs[i] - kPurchaseMarkSize / 2.0 < marks.back().right + kGap) {
            marks.back().last = i;
        } else {
            marks.push_back({i, i, 0.0, 0.0, {}});
        }
        Fit(marks.back(), xs);
        // A mark that grew to the left may now crowd the one before it.
        while (marks.size() > 1 && marks.back().left < marks[marks.size() - 2].right + kGap) {
            const size_t last = marks.back().last;
            marks.pop_back();
            marks.back().last = last;
            Fit(marks.back(), xs);
        }
    }
    return marks;
}

}  // namespace Report
