/*
 * Defines the hooks as single bits, so that one value can hold a set of them and one mask test can
 * tell whether a hook is in it. The named sets are built from the flags and from each other at
 * compile time. HookName depends on the bit positions, so the flags and its table have to change
 * together.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Tests {

// The hooks of a scene component that a HookRecorder can hear, as flags to combine.
enum class Hook : uint32_t {
    // The empty set: as the set to search it holds no hook, while as the hook asked for it is held
    // by any set, since no bit is required.
    None = 0,
    Awake = 1U << 0,
    OnEnable = 1U << 1,
    Start = 1U << 2,
    FixedUpdate = 1U << 3,
    Update = 1U << 4,
    LateUpdate = 1U << 5,
    OnDisable = 1U << 6,
    OnDestroy = 1U << 7,
    TriggerEnter = 1U << 8,
    TriggerStay = 1U << 9,
    TriggerExit = 1U << 10,
    CollisionEnter = 1U << 11,
    CollisionStay = 1U << 12,
    CollisionExit = 1U << 13,
    TriggerEnter2D = 1U << 14,
    TriggerExit2D = 1U << 15,
    CollisionEnter2D = 1U << 16,
    CollisionStay2D = 1U << 17,
    // A new flag takes the next free bit, a name at the same index in HookName's table and a place
    // in one of the sets below, or kAllHooks will lack it.
    CollisionExit2D = 1U << 18,
};

// A scoped enum has no bitwise operators of its own, hence the casts.
constexpr Hook operator|(Hook a, Hook b) {
    return static_cast<Hook>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

// Whether `hooks` holds every flag of `hook`.
constexpr bool Holds(Hook hooks, Hook hook) {
    return (static_cast<uint32_t>(hooks) & static_cast<uint32_t>(hook)) ==
           static_cast<uint32_t>(hook);
}

inline constexpr Hook kCreationHooks = Hook::Awake | Hook::OnEnable;
inline constexpr Hook kTeardownHooks = Hook::OnDisable | Hook::OnDestroy;
inline constexpr Hook kLifecycleHooks = kCreationHooks | Hook::Start | Hook::FixedUpdate |
                                        Hook::Update | Hook::LateUpdate | kTeardownHooks;
inline constexpr Hook kContactHooks = Hook::TriggerEnter | Hook::TriggerStay | Hook::TriggerExit |
                                      Hook::CollisionEnter | Hook::CollisionStay |
                                      Hook::CollisionExit;
// Has five flags to the six of the 3D set, as there is no stay flag for 2D triggers.
inline constexpr Hook kContact2DHooks = Hook::TriggerEnter2D | Hook::TriggerExit2D |
                                        Hook::CollisionEnter2D | Hook::CollisionStay2D |
                                        Hook::CollisionExit2D;
inline constexpr Hook kAllHooks = kLifecycleHooks | kContactHooks | kContact2DHooks;

// The name of one hook, as entries write it: "Awake", "TriggerEnter", "CollisionExit2D".
std::string_view HookName(Hook hook);

}  // namespace Tests
