/*
 * Validates clips and describes them for serialization. Check tests the clip's own data and throws
 * at the first problem, giving its place as a path such as /tracks/0/curves. OnAfterDeserialize
 * runs Check first and then looks up the event methods in the type registry, so the types that own
 * those methods must be registered before a clip is loaded.
 */
#include "platform/animation/AnimationClip.h"

#include <cmath>
#include <string>

#include "platform/animation/AssetError.h"
#include "platform/reflection/TypeRegistry.h"

namespace Platform {
namespace {

// Compares names only, over every registered type: a match does not mean that the animator's
// object carries a component with the method.
bool SomeTypeHasMethod(const std::string& name) {
    for (const TypeInfo* type : TypeRegistry::Instance().Types()) {
        for (const MethodInfo& method : type->Methods()) {
            if (method.Name() == name) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void AnimationClip::Check() const {
    // Negated so that a NaN length fails as well; the second test rejects infinity. Playback
    // divides by the length, so zero must not pass.
    if (!(length > 0) || !std::isfinite(length)) {
        ThrowAssetError(*this, "/length",
                        "expected a length of more than 0 seconds, got " + FormatNumber(length));
    }
    for (size_t i = 0; i < tracks.size(); ++i) {
        const AnimationTrack& track = tracks[i];
        const std::string place = "/tracks/" + std::to_string(i) + "/curves";
        const size_t expected = CurveCount(track.property);
        // A LocalRotation track with three curves fails here, as it needs four.
        if (track.curves.size() != expected) {
            ThrowAssetError(*this, place,
                            "expected " + std::to_string(expected) + " curves for " +
                                PropertyName(track.property) + ", got " +
                                std::to_string(track.curves.size()));
        }
        for (size_t c = 0; c < track.curves.size(); ++c) {
            const std::vector<Keyframe>& keys = track.curves[c].keys;
            const std::string keysPlace = place + "/" + std::to_string(c) + "/keys";
            if (keys.empty()) {
                ThrowAssetError(*this, keysPlace, "expected at least one key");
            }
            // Runs before the order check, because comparisons with NaN are false and a NaN time
            // would pass as ordered.
            for (size_t k = 0; k < keys.size(); ++k) {
                const Keyframe& key = keys[k];
                if (!std::isfinite(key.time) || !std::isfinite(key.value) ||
                    !std::isfinite(key.inTangent) || !std::isfinite(key.outTangent)) {
                    ThrowAssetError(*this, keysPlace + "/" + std::to_string(k),
                                    "expected finite time, value and tangents");
                }
            }
            for (size_t k = 1; k < keys.size(); ++k) {
                // Equal times are allowed and make a jump: with keys at 0, 1, 1 and 2, the value
                // changes at once at time 1.
                if (keys[k].time < keys[k - 1].time) {
                    ThrowAssetError(*this, keysPlace + "/" + std::to_string(k),
                                    "expected keys in time order, but " +
                                        FormatNumber(keys[k].time) + " comes after " +
                                        FormatNumber(keys[k - 1].time));
                }
            }
        }
    }
    for (size_t i = 0; i < events.size(); ++i) {
        const AnimationEvent& event = events[i];
        const std::string place = "/events/" + std::to_string(i);
        // Both ends are valid, so an event may sit exactly at the clip's length. The negated form
        // also rejects NaN.
        if (!(event.time >= 0 && event.time <= length)) {
            ThrowAssetError(*this, place + "/time",
                            "expected a time from 0 to the clip's length " + FormatNumber(length) +
                                ", got " + FormatNumber(event.time));
        }
        // Several events may share one time; they then fire in list order.
        if (i > 0 && event.time < events[i - 1].time) {
            ThrowAssetError(*this, place + "/time",
                            "expected events in time order, but " + FormatNumber(event.time) +
                                " comes after " + FormatNumber(events[i - 1].time));
        }
        if (event.method.empty()) {
            ThrowAssetError(*this, place + "/method", "expected the name of a method");
        }
    }
}

void AnimationClip::OnAfterDeserialize() {
    Check();
    for (size_t i = 0; i < events.size(); ++i) {
        // Kept out of Check, which therefore does not depend on what has been registered.
        if (!SomeTypeHasMethod(events[i].method)) {
            ThrowAssetError(*this, "/events/" + std::to_string(i) + "/method",
                            "expected a method some registered type has, but none has '" +
                                events[i].method + "'");
        }
    }
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& t) {
    t.Name("Platform.AnimationClip")
        .Module("Platform")
        .Field<&AnimationClip::length>("length")
        .Field<&AnimationClip::loop>("loop")
        .Field<&AnimationClip::tracks>("tracks")
        .Field<&AnimationClip::events>("events");
}

}  // namespace Platform
