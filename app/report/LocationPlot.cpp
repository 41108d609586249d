/*
 * Draws one location's run as an SVG picture, written straight into the page's markup.
 * DrawLocationPlot first builds a Layout, which fixes the time axis and a value axis for each
 * panel, then hands it to the helpers so that grid, lines, marks and labels agree on where a
 * second or a value lies. The helpers append to the same Markup and close the groups they open.
 * The index into kSeries is the panel number, from top to bottom. Colours and text alignment come
 * from the page's style sheet, through the class names.
 */
#include "app/report/LocationPlot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "app/report/NumberText.h"
#include "app/report/PurchaseMarks.h"
#include "app/report/Ticks.h"

namespace Report {
namespace {

constexpr double kWidth = 1040.0;
constexpr double kLeft = 84.0;
constexpr double kRight = 24.0;
// The space between the margins, 1040 - 84 - 24 = 932; X() spreads the time axis over it.
constexpr double kPlotWidth = kWidth - kLeft - kRight;
constexpr double kLegendBaseline = 16.0;
constexpr double kMarkerRowTop = 30.0;
// 30 + 18 + 32 = 80. The 32 px under the mark row leave room for the first panel's title, whose
// baseline is 8 px above the panel.
constexpr double kFirstPanelTop = kMarkerRowTop + kPurchaseMarkSize + 32.0;
constexpr double kPanelHeight = 104.0;
// The 38 px between panels hold the next panel's title, so the panels start at 80, 222, 364 and
// 506.
constexpr double kPanelPitch = kPanelHeight + 38.0;
// The lower edge of the last panel, 80 + 3 * 142 + 104 = 610. The 3 is one less than the number of
// series, so another series needs it raised too, or the vertical lines and time labels would stop
// a panel short.
constexpr double kBottom = kFirstPanelTop + 3 * kPanelPitch + kPanelHeight;
// The 46 px below the panels hold the time ticks, their labels and the axis title.
constexpr double kHeight = kBottom + 46.0;
// About 80 px between time ticks, 26 px between value ticks.
constexpr int32_t kTimeIntervals = 12;
constexpr int32_t kValueIntervals = 4;
constexpr const char* kPlotTitle =
    ": castle health, currency, army size and damage per second over game time";
// Sans-serif at 12 px, for laying out the legend.
constexpr double kCharWidth = 6.8;

struct Series {
    std::string_view key;
    const char* title;
    // Counts step from one whole value to the next.
    bool counts;
    // A plain function pointer, which the captureless lambdas below convert to, so the table can
    // be constexpr.
    double (*value)(const Sample&);
};

// Each entry must take the key at its own index, since ValueAxis knows castle health by
// kSeriesKeys[0].
constexpr std::array<Series, 4> kSeries{{
    {kSeriesKeys[0], "Castle health (%)", false,
     [](const Sample& s) { return static_cast<double>(s.castleHealthPercent); }},
    {kSeriesKeys[1], "Currency", false, [](const Sample& s) { return s.currency; }},
    {kSeriesKeys[2], "Army size (units)", true,
     [](const Sample& s) { return static_cast<double>(s.armySize); }},
    {kSeriesKeys[3], "Damage per second", false, [](const Sample& s) { return s.damagePerSecond; }},
}};

// Castle health reads against the same 0 to 100 % everywhere.
constexpr Axis kHealthAxis{100.0, 20.0};

double PanelTop(size_t panel) {
    return kFirstPanelTop + static_cast<double>(panel) * kPanelPitch;
}

Axis ValueAxis(const Series& series, const std::vector<Sample>& samples) {
    if (series.key == kSeriesKeys[0]) {
        return kHealthAxis;
    }
    // Starting from 0 gives AxisFor a value even when there are no samples. A NaN sample is passed
    // over, as std::max keeps its first argument when the comparison is false.
    double max = 0.0;
    for (const Sample& sample : samples) {
        max = std::max(max, series.value(sample));
    }
    return AxisFor(max, kValueIntervals, series.counts);
}

int32_t TickCount(const Axis& axis) {
    // Rounded, since top / step may come out a hair under a whole number, and cutting that off
    // would lose the top tick. One more for the tick at 0: castle health has 100 / 20 + 1 = 6.
    return static_cast<int32_t>(std::lround(axis.top / axis.step)) + 1;
}

// Where things go: the time axis is the location's, each panel has its series' value axis.
class Layout {
public:
    // The axes are set here once and stay as they are. X and Y divide by their tops, which
    // therefore must be above 0.
    explicit Layout(const LocationRun& location)
        : time_(AxisFor(location.duration, kTimeIntervals)) {
        for (size_t panel = 0; panel < kSeries.size(); ++panel) {
            values_[panel] = ValueAxis(kSeries[panel], location.samples);
        }
    }

    const Axis& Time() const { return time_; }
    const Axis& Values(size_t panel) const { return values_[panel]; }
    double X(double seconds) const {
        // Times outside the axis stick to its ends instead of leaving the panel. With a top of
        // 120, 30 s gives 84 + 0.25 * 932 = 317.
        return kLeft + std::clamp(seconds / time_.top, 0.0, 1.0) * kPlotWidth;
    }
    // SVG's y grows downwards, so the share is taken from 1: a health of 75 in panel 0 gives 80 +
    // 104 * 0.25 = 106, and 0 lies on the lower edge at 184.
    double Y(size_t panel, double value) const {
        return PanelTop(panel) +
               kPanelHeight * (1.0 - std::clamp(value / values_[panel].top, 0.0, 1.0));
    }

private:
    Axis time_;
    std::array<Axis, kSeries.size()> values_;
};

void Line(Markup& svg, std::string_view lineClass, double x1, double y1, double x2, double y2) {
    svg.Empty("line", {{"class", lineClass},
                       {"x1", Coordinate(x1)},
                       {"y1", Coordinate(y1)},
                       {"x2", Coordinate(x2)},
                       {"y2", Coordinate(y2)}});
}

void Label(Markup& svg, std::string_view labelClass, double x, double y, std::string_view text) {
    svg.Element("text", {{"class", labelClass}, {"x", Coordinate(x)}, {"y", Coordinate(y)}}, text);
}

void Legend(Markup& svg) {
    double x = kLeft;
    const auto item = [&](const std::string& swatchClass, std::string_view text) {
        Line(svg, swatchClass, x, kLegendBaseline - 4.0, x + 20.0, kLegendBaseline - 4.0);
        Label(svg, "legend-text", x + 26.0, kLegendBaseline, text);
        // Moves on by the swatch, the estimated text width and a gap: the 8 characters of
        // "Currency" take 26 + 54.4 + 22 = 102.4 px. size() counts bytes, so a text outside ASCII
        // would get too much room.
        x += 26.0 + kCharWidth * static_cast<double>(text.size()) + 22.0;
    };
    svg.Open("g", {{"class", "legend"}});
    for (const Series& series : kSeries) {
        item("swatch " + std::string(series.key), series.title);
    }
    item("swatch purchase-line", "Purchase (numbered above)");
    item("swatch fall-line", "Castle fell");
    svg.Close();
}

// The panels' ground and grid, under everything else.
void Grounds(Markup& svg, const Layout& layout) {
    svg.Open("g", {{"class", "grounds"}});
    const Axis& time = layout.Time();
    for (size_t panel = 0; panel < kSeries.size(); ++panel) {
        const double top = PanelTop(panel);
        svg.Empty("rect", {{"class", "panel-area"},
                           {"x", Coordinate(kLeft)},
                           {"y", Coordinate(top)},
                           {"width", Coordinate(kPlotWidth)},
                           {"height", Coordinate(kPanelHeight)}});
        // From 1, as a line at 0 would fall on the panel's own border.
        for (int32_t i = 1; i < TickCount(time); ++i) {
            const double x = layout.X(i * time.step);
            Line(svg, "grid", x, top, x, top + kPanelHeight);
        }
        const Axis& values = layout.Values(panel);
        for (int32_t i = 1; i < TickCount(values); ++i) {
            const double y = layout.Y(panel, i * values.step);
            Line(svg, "grid", kLeft, y, kLeft + kPlotWidth, y);
        }
    }
    svg.Close();
}

void SeriesLines(Markup& svg, const Layout& layout, const std::vector<Sample>& samples,
                 const std::string& idPrefix) {
    for (size_t panel = 0; panel < kSeries.size(); ++panel) {
        const Series& series = kSeries[panel];
        std::string points;
        const auto point = [&](double seconds, double value) {
            if (!points.empty()) {
                points += ' ';
            }
            points += Coordinate(layout.X(seconds));
            points += ',';
            points += Coordinate(layout.Y(panel, value));
        };
        for (size_t i = 0; i < samples.size(); ++i) {
            // The old count holds until the new sample's time, then jumps: 3 units at 10 s and 4
            // at 11 s give (10, 3), (11, 3), (11, 4), a step and not a slope.
            if (series.counts && i > 0) {
                point(samples[i].time, series.value(samples[i - 1]));
            }
            point(samples[i].time, series.value(samples[i]));
        }
        // With no samples the polyline is still written, with an empty list of points, so its id
        // exists in the page either way.
        svg.Empty("polyline", {{"id", idPrefix + "-" + std::string(series.key)},
                               {"class", "series " + std::string(series.key)},
                               {"points", points}});
    }
}

// Titles and tick labels over the lines that cross them, on a halo of the page's colour.
void AxisLabels(Markup& svg, const Layout& layout) {
    svg.Open("g", {{"class", "axis-labels"}});
    for (size_t panel = 0; panel < kSeries.size(); ++panel) {
        Label(svg, "panel-title", kLeft, PanelTop(panel) - 8.0, kSeries[panel].title);
        const Axis& values = layout.Values(panel);
        // One scale for the whole axis, chosen by its top, so that its labels don't mix units.
        const TickScale scale = ScaleFor(values.top);
        for (int32_t i = 0; i < TickCount(values); ++i) {
            Label(svg, "tick value-tick", kLeft - 6.0, layout.Y(panel, i * values.step) + 4.0,
                  TickText(i * values.step, values.step, scale));
        }
    }
    const Axis& time = layout.Time();
    for (int32_t i = 0; i < TickCount(time); ++i) {
        const double x = layout.X(i * time.step);
        Line(svg, "axis-tick", x, kBottom, x, kBottom + 5.0);
        // The default TickScale divides by 1 and adds no suffix, so times stay in plain seconds
        // however long the axis is.
        Label(svg, "tick time-tick", x, kBottom + 18.0, TickText(i * time.step, time.step, {}));
    }
    Label(svg, "axis-title", kLeft + kPlotWidth / 2.0, kBottom + 38.0,
          "Game time since the location began (s)");
    svg.Close();
}

// Numbers from 1, as the marks do: index 2 begins with "3. ".
std::string Described(size_t index, const Purchase& purchase) {
    return std::to_string(index + 1) + ". " + purchase.upgrade + " to level " +
           std::to_string(purchase.level) + " for " + AmountText(purchase.price) + " at " +
           SecondsText(purchase.time);
}

// A dashed line a purchase, from the row of marks down through the panels.
void PurchaseLines(Markup& svg, const Layout& layout, const std::vector<Purchase>& purchases) {
    for (size_t i = 0; i < purchases.size(); ++i) {
        const double x = layout.X(purchases[i].time);
        svg.Open("g", {{"class", "purchase"}});
        // Browsers show a group's title as a tooltip over it.
        svg.Element("title", {}, Described(i, purchases[i]));
        Line(svg, "purchase-line", x, kMarkerRowTop + kPurchaseMarkSize, x, kBottom);
        svg.Close();
    }
}

// The numbered marks over the purchase lines.
void PurchaseMarks(Markup& svg, const Layout& layout, const std::vector<Purchase>& purchases) {
    const double textY = kMarkerRowTop + kPurchaseMarkSize / 2.0 + 4.0;
    Label(svg, "row-title", kLeft - 6.0, textY, "Purchases");
    std::vector<double> xs;
    xs.reserve(purchases.size());
    for (const Purchase& purchase : purchases) {
        xs.push_back(layout.X(purchase.time));
    }
    // The positions are in the order of the purchases, so a mark's first and last index both lists
    // alike. PlaceMarks needs them sorted by time.
    for (const PurchaseMark& mark : PlaceMarks(xs)) {
        std::string description;
        // last is included. A mark shared by several purchases lists them one to a line.
        for (size_t i = mark.first; i <= mark.last; ++i) {
            description += (i > mark.first ? "\n" : "") + Described(i, purchases[i]);
        }
        svg.Open("g", {{"class", "purchase-mark"}});
        svg.Element("title", {}, description);
        svg.Empty("rect", {{"x", Coordinate(mark.left)},
                           {"y", Coordinate(kMarkerRowTop)},
                           {"width", Coordinate(mark.right - mark.left)},
                           {"height", Coordinate(kPurchaseMarkSize)},
                           {"rx", Coordinate(kPurchaseMarkSize / 2.0)}});
        Label(svg, "mark-number", (mark.left + mark.right) / 2.0, textY, mark.label);
        svg.Close();
    }
}

void Fall(Markup& svg, const Layout& layout, double fellAfter) {
    const double x = layout.X(fellAfter);
    const double top = PanelTop(0);
    // Near the right edge the label goes to the line's left.
    const bool leftOfLine = x > kLeft + kPlotWidth - 160.0;
    svg.Open("g", {{"class", "fall"}});
    Line(svg, "fall-line", x, top, x, kBottom);
    // The "end" class anchors the text at its end, so x is then the label's right edge.
    Label(svg, leftOfLine ? "fall-label end" : "fall-label", leftOfLine ? x - 5.0 : x + 5.0,
          top + 14.0, "castle fell at " + SecondsText(fellAfter));
    svg.Close();
}

}  // namespace

void DrawLocationPlot(Markup& page, const LocationRun& location, std::string_view idPrefix) {
    const Layout layout(location);
    const std::string id(idPrefix);
    page.Open("svg", {{"xmlns", "http://www.w3.org/2000/svg"},
                      {"id", id + "-plot"},
                      {"class", "plot"},
                      {"width", Coordinate(kWidth)},
                      {"height", Coordinate(kHeight)},
                      {"viewBox", "0 0 " + Coordinate(kWidth) + " " + Coordinate(kHeight)},
                      {"role", "img"}});
    page.Element("title", {}, location.name + kPlotTitle);
    // SVG paints in document order, so the order of these calls is the stacking: the grid lies
    // under the purchase lines, those under the series and the fall, and the axis labels and marks
    // come on top.
    Legend(page);
    Grounds(page, layout);
    PurchaseLines(page, layout, location.purchases);
    SeriesLines(page, layout, location.samples, id);
    // A castle that stood gets no line, though the legend still names it.
    if (location.summary.fellAfter) {
        Fall(page, layout, *location.summary.fellAfter);
    }
    AxisLabels(page, layout);
    PurchaseMarks(page, layout, location.purchases);
    page.Close();
}

}  // namespace Report
