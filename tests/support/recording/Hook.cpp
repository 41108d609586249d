/*
 * Turns a single hook flag into its text by using the position of its bit as a table index.
 */
#include "tests/support/recording/Hook.h"

#include <array>
#include <bit>

namespace Tests {

std::string_view HookName(Hook hook) {
    // Must keep the order of the enum's bits: TriggerEnter is 1 << 8, which has eight trailing
    // zeros and so picks entry 8.
    static constexpr std::array<std::string_view, 19> kNames = {
        "Awake",         "OnEnable",         "Start",           "FixedUpdate",    "Update",
        "LateUpdate",    "OnDisable",        "OnDestroy",       "TriggerEnter",   "TriggerStay",
        "TriggerExit",   "CollisionEnter",   "CollisionStay",   "CollisionExit",  "TriggerEnter2D",
        "TriggerExit2D", "CollisionEnter2D", "CollisionStay2D", "CollisionExit2D"};
    // None has 32 trailing zeros, past the 19 entries, so at() throws std::out_of_range; a
    // combination yields the name of its lowest flag.
    return kNames.at(static_cast<size_t>(std::countr_zero(static_cast<uint32_t>(hook))));
}

}  // namespace Tests
