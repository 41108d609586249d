#pragma once

#include <string>

#include "app/InputRecord.h"

namespace Platform {
class Button;
}

namespace App {

// Where the button is, by names (see ClickTarget).
ClickTarget TargetOf(const Platform::Button& button);

// "HUD/Upgrades/Speed", with "[n]" after a name shared with earlier siblings, for messages.
std::string PathText(const ClickTarget& target);

// The button a target names, found by names only (so ".." is a name like any other), or null
// with what is missing: place is the part of the target that does not hold (as a JSON pointer
// into the target: "/scene", "/path/2", "/kind") and problem what was expected there and when
// ("after frame 12").
struct FoundTarget {
    Platform::Button* button = nullptr;
    std::string place;
    std::string problem;
};
FoundTarget FindTarget(const ClickTarget& target, const std::string& when);

}  // namespace App
