/*
 * Builds the balance report as one self-contained page and writes it to a file. ReportPage sends a
 * single Markup through the sections from top to bottom: the campaign's targets and table, then
 * for each location its plot, summary, targets and purchases. The helpers append to that page, so
 * the order of calls is the order of the content. TargetsTable leaves its elements open for the
 * caller to fill and close, while the other helpers close what they open. WriteReport has the
 * whole text ready before it asks for the file to be written.
 */
#include "app/report/ReportPage.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>

#include "app/report/LocationPlot.h"
#include "app/report/Markup.h"
#include "app/report/NumberText.h"
#include "platform/core/FileIo.h"

namespace Report {
namespace {

// Written into the page: it must stand alone. No '<' or '&' in it, so it is XML text as it is.
constexpr std::string_view kStyle = R"(
body { font: 14px/1.45 "DejaVu Sans", sans-serif; color: #1f2328; margin: 24px auto;
       max-width: 1060px; padding: 0 16px; }
h1 { font-size: 22px; margin: 0 0 4px; }
h2 { font-size: 18px; margin: 36px 0 8px; border-bottom: 1px solid #d0d7de; padding-bottom: 4px; }
h3 { font-size: 15px; margin: 12px 0 6px; }
p.run { color: #57606a; margin: 0 0 16px; }
table { border-collapse: collapse; margin: 0 0 12px; }
th, td { border: 1px solid #d0d7de; padding: 4px 10px; text-align: left; vertical-align: top; }
thead th, tbody th { background: #f6f8fa; font-weight: 600; }
.num { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
tfoot td { font-weight: bold; background: #f6f8fa; }
td.verdict { font-weight: bold; white-space: nowrap; }
span.level { white-space: nowrap; }
.pass { background: #dafbe1; color: #116329; }
.fail { background: #ffebe9; color: #a40e26; }
.tables { display: flex; flex-wrap: wrap; gap: 8px 28px; align-items: flex-start; }
svg.plot { display: block; max-width: 100%; height: auto; margin: 8px 0 12px; }
svg text { font: 12px "DejaVu Sans", sans-serif; fill: #1f2328; }
svg .tick { fill: #57606a; }
svg .value-tick, svg .row-title { text-anchor: end; }
svg .time-tick, svg .axis-title, svg .mark-number { text-anchor: middle; }
svg .panel-title, svg .row-title { font-weight: bold; }
svg .panel-title, svg .fall-label { paint-order: stroke; stroke: #ffffff; stroke-width: 4px; }
svg .panel-area { fill: #fcfcfd; stroke: #aab1ba; }
svg .grid { stroke: #e6e9ed; }
svg .axis-tick { stroke: #57606a; }
svg .series { fill: none; stroke-width: 2; stroke-linejoin: round; }
svg .health { stroke: #cf222e; }
svg .currency { stroke: #bf8700; }
svg .army { stroke: #0969da; }
svg .dps { stroke: #8250df; }
svg .swatch { stroke-width: 3; }
svg .purchase-line { stroke: #6e7781; stroke-dasharray: 4 3; }
svg .purchase-mark rect { fill: #ffffff; stroke: #6e7781; }
svg .mark-number { font-size: 11px; }
svg .fall-line { stroke: #1f2328; stroke-width: 2; }
svg .fall-label { font-weight: bold; }
svg .fall-label.end { text-anchor: end; }
)";

// Tests whether a time is present, not its value, so a fall at 0 s still counts as a fall.
std::string FellText(const LocationSummary& summary) {
    return summary.fellAfter ? SecondsText(*summary.fellAfter) : "did not fall";
}

// Each upgrade's name and level stay on one line.
void LevelsCell(Markup& page, const std::vector<UpgradeLevel>& levels) {
    page.Open("td", {{"class", "levels"}});
    if (levels.empty()) {
        page.Text("none bought");
    }
    for (size_t i = 0; i < levels.size(); ++i) {
        if (i > 0) {
            // The comma stays outside the spans, which lets the line break between two upgrades.
            // Markup ends no line after a span, so no space slips in before the comma.
            page.Text(", ");
        }
        page.Element("span", {{"class", "level"}},
                     levels[i].upgrade + " " + std::to_string(levels[i].level));
    }
    page.Close();
}

// A side that isn't finite is no bound. 45 and 150 give "45–150 s"; an infinite lower side with
// 900 gives "≤ 900 s".
std::string BoundText(const PacingTarget& target) {
    const bool floor = std::isfinite(target.atLeast);
    const bool ceiling = std::isfinite(target.atMost);
    if (floor && ceiling) {
        return AmountText(target.atLeast) + "\u2013" + AmountText(target.atMost) + " s";
    }
    if (ceiling) {
        return "\u2264 " + AmountText(target.atMost) + " s";
    }
    if (floor) {
        return "\u2265 " + AmountText(target.atLeast) + " s";
    }
    return "any";
}

// The row of a table that has nothing to list.
void NoneRow(Markup& page, const char* columns, const char* text) {
    // columns becomes the colspan and must equal the table's number of headings: 4 in
    // TargetsTable, 5 in PurchasesTable.
    page.Open("tr").Element("td", {{"colspan", columns}}, text).Close();
}

// Writes the headings and leaves table and tbody open. The caller adds its rows, or NoneRow, and
// then calls Close twice.
void TargetsTable(Markup& page, std::string_view id) {
    page.Open("table", {{"class", "targets"}, {"id", id}});
    page.Open("thead").Open("tr");
    page.Element("th", {}, "Pacing target");
    page.Element("th", {{"class", "num"}}, "Measured");
    page.Element("th", {{"class", "num"}}, "Bound");
    page.Element("th", {}, "Result");
    page.Close().Close();
    page.Open("tbody");
}

// The label comes apart from the target, since the campaign's table puts the location's name
// before it.
void TargetRow(Markup& page, const std::string& label, const PacingTarget& target) {
    const bool passed = target.Passed();
    page.Open("tr", {{"class", "target"}});
    page.Element("td", {{"class", "label"}}, label);
    // A missing measurement shows the target's own words, such as "did not fall"; the verdict
    // comes from Passed() either way.
    page.Element("td", {{"class", "measured num"}},
                 target.measured ? SecondsText(*target.measured) : target.whenMissing);
    page.Element("td", {{"class", "bound num"}}, BoundText(target));
    page.Element("td", {{"class", passed ? "verdict pass" : "verdict fail"}},
                 passed ? "\u2713 PASS" : "\u2717 FAIL");
    page.Close();
}

// Counts from 1, like the ids in Location, so "2. " belongs to the section location-2.
std::string Numbered(size_t index, const LocationRun& location) {
    return std::to_string(index + 1) + ". " + location.name;
}

void CampaignTable(Markup& page, const CampaignRun& run) {
    page.Open("table", {{"class", "locations"}, {"id", "campaign-table"}});
    page.Open("thead").Open("tr");
    page.Element("th", {}, "Location");
    for (const char* heading :
         {"Castle fell after", "Time played", "Money earned", "Money spent", "Purchases"}) {
        page.Element("th", {{"class", "num"}}, heading);
    }
    page.Element("th", {}, "Upgrade levels at the end");
    page.Close().Close();

    page.Open("tbody");
    // The totals are gathered while the rows are written, from the unrounded amounts, so the
    // footer may differ slightly from the sum of the amounts shown.
    double earned = 0.0;
    double spent = 0.0;
    size_t purchases = 0;
    size_t fell = 0;
    for (size_t i = 0; i < run.locations.size(); ++i) {
        const LocationRun& location = run.locations[i];
        const LocationSummary& summary = location.summary;
        earned += summary.moneyEarned;
        spent += summary.moneySpent;
        purchases += location.purchases.size();
        fell += summary.fellAfter ? 1 : 0;
        page.Open("tr", {{"class", "location"}});
        page.Element("td", {{"class", "name"}}, Numbered(i, location));
        page.Element("td", {{"class", "fell num"}}, FellText(summary));
        page.Element("td", {{"class", "played num"}}, SecondsText(location.duration));
        page.Element("td", {{"class", "earned num"}}, AmountText(summary.moneyEarned));
        page.Element("td", {{"class", "spent num"}}, AmountText(summary.moneySpent));
        page.Element("td", {{"class", "purchases num"}}, std::to_string(location.purchases.size()));
        LevelsCell(page, summary.upgradeLevels);
        page.Close();
    }
    // Ends tbody only; the table stays open for tfoot.
    page.Close();

    page.Open("tfoot").Open("tr", {{"class", "total"}});
    page.Element("td", {{"class", "name"}}, "Campaign");
    page.Element("td", {{"class", "fell num"}},
                 std::to_string(fell) + " of " + std::to_string(run.locations.size()) + " fell");
    page.Element("td", {{"class", "played num"}}, SecondsText(run.Duration()));
    page.Element("td", {{"class", "earned num"}}, AmountText(earned));
    page.Element("td", {{"class", "spent num"}}, AmountText(spent));
    page.Element("td", {{"class", "purchases num"}}, std::to_string(purchases));
    // Levels aren't added up: the footer repeats those of the last location. A run without
    // locations passes an empty list, which LevelsCell writes as "none bought".
    LevelsCell(page, run.locations.empty() ? std::vector<UpgradeLevel>()
                                           : run.locations.back().summary.upgradeLevels);
    page.Close().Close().Close();
}

void Campaign(Markup& page, const CampaignRun& run) {
    page.Open("section", {{"class", "campaign"}, {"id", "campaign"}});
    page.Element("h2", {}, "Campaign");
    page.Element("h3", {}, "Pacing targets");
    TargetsTable(page, "campaign-targets");
    // Counts the campaign's own targets and those of its locations, as both fill this one table;
    // NoneRow takes their place only when the sum is 0.
    size_t rows = run.targets.size();
    for (const PacingTarget& target : run.targets) {
        TargetRow(page, target.label, target);
    }
    for (size_t i = 0; i < run.locations.size(); ++i) {
        rows += run.locations[i].targets.size();
        for (const PacingTarget& target : run.locations[i].targets) {
            // Reads like "2. Name: Castle falls", which tells apart targets that share a label.
            TargetRow(page, Numbered(i, run.locations[i]) + ": " + target.label, target);
        }
    }
    if (rows == 0) {
        NoneRow(page, "4", "No targets");
    }
    // Ends the tbody and table that TargetsTable left open.
    page.Close().Close();
    page.Element("h3", {}, "Locations");
    CampaignTable(page, run);
    page.Close();
}

void SummaryRow(Markup& page, const char* heading, std::string_view cellClass,
                const std::string& text) {
    page.Open("tr");
    page.Element("th", {}, heading);
    page.Element("td", {{"class", cellClass}}, text);
    page.Close();
}

void PurchasesTable(Markup& page, const std::vector<Purchase>& purchases) {
    page.Open("table", {{"class", "purchases"}});
    page.Open("thead").Open("tr");
    page.Element("th", {{"class", "num"}}, "#");
    page.Element("th", {{"class", "num"}}, "Time");
    page.Element("th", {}, "Upgrade");
    page.Element("th", {{"class", "num"}}, "New level");
    page.Element("th", {{"class", "num"}}, "Price");
    page.Close().Close();
    page.Open("tbody");
    if (purchases.empty()) {
        NoneRow(page, "5", "No purchases");
    }
    for (size_t i = 0; i < purchases.size(); ++i) {
        const Purchase& purchase = purchases[i];
        page.Open("tr", {{"class", "purchase"}});
        // The same number as on the plot's marks, since both count the one list of purchases from
        // 1.
        page.Element("td", {{"class", "num"}}, std::to_string(i + 1));
        page.Element("td", {{"class", "time num"}}, SecondsText(purchase.time));
        page.Element("td", {{"class", "upgrade"}}, purchase.upgrade);
        page.Element("td", {{"class", "level num"}}, std::to_string(purchase.level));
        page.Element("td", {{"class", "price num"}}, AmountText(purchase.price));
        page.Close();
    }
    page.Close().Close();
}

void Location(Markup& page, size_t index, const LocationRun& location) {
    // Made from the index and not from the name, so it is unique even if names repeat. The plot
    // and the targets table build their own ids on it, as in location-1-plot and
    // location-1-targets.
    const std::string id = "location-" + std::to_string(index + 1);
    const LocationSummary& summary = location.summary;
    page.Open("section", {{"class", "location"}, {"id", id}});
    page.Element("h2", {}, Numbered(index, location));
    DrawLocationPlot(page, location, id);
    // The three blocks below are flex items of this div and wrap when the page is narrow.
    page.Open("div", {{"class", "tables"}});

    page.Open("div").Element("h3", {}, "Summary");
    page.Open("table", {{"class", "summary"}}).Open("tbody");
    SummaryRow(page, "Castle fell after", "fell num", FellText(summary));
    SummaryRow(page, "Time played", "played num", SecondsText(location.duration));
    SummaryRow(page, "Money earned", "earned num", AmountText(summary.moneyEarned));
    SummaryRow(page, "Money spent", "spent num", AmountText(summary.moneySpent));
    // Written out here because LevelsCell makes its own td, while SummaryRow takes plain text for
    // the cell.
    page.Open("tr").Element("th", {}, "Upgrade levels at the end");
    LevelsCell(page, summary.upgradeLevels);
    page.Close();
    // Ends tbody, table and this block's div. One Close too many or too few would misplace all
    // that follows, as Close takes whatever was opened last.
    page.Close().Close().Close();

    page.Open("div").Element("h3", {}, "Pacing");
    TargetsTable(page, id + "-targets");
    if (location.targets.empty()) {
        NoneRow(page, "4", "No targets");
    }
    for (const PacingTarget& target : location.targets) {
        TargetRow(page, target.label, target);
    }
    page.Close().Close().Close();

    page.Open("div").Element("h3", {}, "Purchases");
    PurchasesTable(page, location.purchases);
    page.Close();

    page.Close().Close();
}

}  // namespace

std::string ReportPage(const CampaignRun& run) {
    Markup page;
    // Raw, since Text would escape the angle brackets.
    page.Raw("<!DOCTYPE html>\n");
    // XML parsers need the namespace to take the elements for XHTML; HTML parsers do without it.
    page.Open("html", {{"xmlns", "http://www.w3.org/1999/xhtml"}, {"lang", "en"}});
    page.Open("head");
    page.Empty("meta", {{"charset", "utf-8"}});
    page.Element("title", {}, "Balance report: " + run.name);
    // Raw again: Text would turn the quotes round the font name into entities, which HTML doesn't
    // decode inside a style element.
    page.Open("style").Raw(kStyle).Close();
    page.Close();
    page.Open("body");
    page.Element("h1", {}, "Balance report");
    page.Element("p", {{"class", "run"}},
                 run.name + " \u00b7 " + std::to_string(run.locations.size()) +
                     (run.locations.size() == 1 ? " location" : " locations") + " \u00b7 " +
                     SecondsText(run.Duration()) + " of game time");
    Campaign(page, run);
    for (size_t i = 0; i < run.locations.size(); ++i) {
        Location(page, i, run.locations[i]);
    }
    // body and html are still open here, and Finished closes them. The text is copied out, as page
    // ends with this function.
    return page.Finished();
}

bool WriteReport(const std::string& path, const CampaignRun& run, std::string& error) {
    const std::string page = ReportPage(run);
    std::string problem;
    // The span views the page's characters as bytes without copying them, so page must stay alive
    // until the call returns.
    if (!Platform::WriteWholeFile(
            path,
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(page.data()), page.size()),
            problem)) {
        // Puts the path before the cause found in problem. On success error is left as it was, so
        // callers should go by the returned bool.
        error = "cannot write the balance report '" + path + "' (" + problem + ")";
        return false;
    }
    return true;
}

}  // namespace Report
