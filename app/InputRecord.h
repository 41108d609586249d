#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace App {

// One object on the way to a click's target: its name, and which of the objects of that name
// under the same parent (or among the scene's roots) it is, from 0 in their order.
struct PathStep {
    std::string name;
    int32_t nth = 0;

    bool operator==(const PathStep&) const = default;
};

// A clicked button by names, the same in every run of the same content: the scene, the path
// of objects from a root down to the button's, and the kind of widget the button drives (the
// type of the first component after the Button on its object that is not the platform's own;
// Platform.Button when there is none).
struct ClickTarget {
    std::string scene;
    std::vector<PathStep> path;
    std::string kind;

    bool operator==(const ClickTarget&) const = default;
};

// A click between two frames: frame is the number of frames run before it.
struct RecordedClick {
    int32_t frame = 0;
    ClickTarget target;

    bool operator==(const RecordedClick&) const = default;
};

// What a replay needs to run a run again: its seed, its length in frames and the player's
// clicks in the order they came.
struct InputRecord {
    uint64_t seed = 0;
    int32_t frames = 0;
    std::vector<RecordedClick> clicks;

    bool operator==(const InputRecord&) const = default;
};

}  // namespace App
