#include "framework/behaviour/LayerData.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

using VORKEngine::StateSystem::LayerData;

namespace {

enum Field { kCurrent, kNext, kOld };

std::string_view Read(const LayerData& layer, int field) {
    switch (field) {
        case kCurrent:
            return layer.CurrentState();
        case kNext:
            return layer.NextState();
        default:
            return layer.OldState();
    }
}

void Write(LayerData& layer, int field, std::string_view state) {
    switch (field) {
        case kCurrent:
            layer.CurrentState(state);
            break;
        case kNext:
            layer.NextState(state);
            break;
        default:
            layer.OldState(state);
            break;
    }
}

TEST(LayerDataTest, StartsAndStoresMissingNamesAsNone) {
    LayerData layer;
    EXPECT_EQ(layer.CurrentState(), "None");
    EXPECT_EQ(layer.NextState(), "None");
    EXPECT_EQ(layer.OldState(), "None");
    layer.CurrentState("Idle");
    layer.CurrentState("");
    EXPECT_EQ(layer.CurrentState(), "None");
}

// The fields pass texts among themselves rather than copying them, so a field set from another
// one's view, or from part of it, must keep reading what it was given whatever happens to the
// other afterwards. Checked against three plain strings over many random steps.
TEST(LayerDataTest, EveryFieldReadsWhatItWasLastGivenHoweverTheTextsAreShared) {
    const std::array<std::string, 6> names = {
        "Idle", "Move", "Attack", "None", "Base.MoveToAttackPosition", "Base.AttackReadyState"};
    std::mt19937 random(7);
    auto pick = [&random](int count) {
        return std::uniform_int_distribution<int>(0, count - 1)(random);
    };
    LayerData layer;
    std::array<std::string, 3> expected = {"None", "None", "None"};
    auto write = [&](int field, std::string_view state) {
        // The model copies first: the view may be into the field being written.
        expected[static_cast<size_t>(field)] = state.empty() ? "None" : std::string(state);
        Write(layer, field, state);
    };
    for (int step = 0; step < 5000; ++step) {
        const int field = pick(3);
        const int source = pick(3);
        switch (pick(5)) {
            case 0:
                write(field, names[static_cast<size_t>(pick(6))]);
                break;
            case 1:
                write(field, Read(layer, source));
                break;
            case 2:
                // Part of a field's own text or of another's: its end, or its start.
                write(field, pick(2) == 0 ? Read(layer, source).substr(1)
                                          : Read(layer, source).substr(0, 2));
                break;
            case 3:
                write(field, {});
                break;
            default:
                expected[kOld] = expected[kCurrent];
                expected[kCurrent] = expected[kNext];
                layer.EnterNext();
                break;
        }
        const LayerData copy = layer;
        for (int f = 0; f < 3; ++f) {
            ASSERT_EQ(Read(layer, f), expected[static_cast<size_t>(f)]) << "step " << step;
            ASSERT_EQ(Read(copy, f), expected[static_cast<size_t>(f)]) << "step " << step;
        }
    }
}

}  // namespace
