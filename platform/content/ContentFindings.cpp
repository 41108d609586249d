/*
 * Turns what a type's check reports into records that last beyond the call: errors and warnings go
 * to the load report, names defined or used go to the shared name tables. Names are only gathered
 * here, so a name may be used before its definition has been recorded.
 */
#include "platform/content/ContentFindings.h"

#include <utility>

namespace Platform {

ContentFindings::ContentFindings(LoadReport& report, size_t file, std::string place,
                                 ContentNames& names)
    : report_(report), file_(file), place_(std::move(place)), names_(names) {}

void ContentFindings::Error(std::string_view place, const std::string& problem) {
    report_.Add({report_.file, PlaceOf(place), problem, false});
}

void ContentFindings::Warning(std::string_view place, const std::string& problem) {
    report_.Add({report_.file, PlaceOf(place), problem, true});
}

void ContentFindings::Defines(const std::string& kind, const std::string& name) {
    names_.defined[kind].insert(name);
}

void ContentFindings::Uses(const std::string& kind, const std::string& name,
                           std::string_view place) {
    names_.uses.push_back({kind, name, file_, PlaceOf(place)});
}

// "/objects/0" and "/fields/values" join as they stand, to "/objects/0/fields/values"; two empty
// parts give "/".
std::string ContentFindings::PlaceOf(std::string_view inner) const {
    const std::string place = place_ + std::string(inner);
    return place.empty() ? "/" : place;
}

}  // namespace Platform
