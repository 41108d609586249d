/*
 * Turns an input record into JSON text and back. Writing joins the strings by hand, which keeps
 * each click on one line. Reading parses the whole text first, then walks it with a Reader that
 * checks each value where it stands and throws a ContentError at the first mismatch. The two
 * directions have to agree on the key names and on the two forms of a path step. A record that
 * parses has its clicks in frame order, none later than the run's length.
 */
#include "app/InputRecordFile.h"

#include <initializer_list>
#include <limits>
#include <span>
#include <string_view>

#include "app/CommandLine.h"
#include "platform/content/ContentError.h"
#include "platform/content/JsonFile.h"
#include "platform/core/FileIo.h"
#include "platform/scene/HeadlessDriver.h"

namespace App {
namespace {

using Platform::ContentError;
using Platform::Json;

// A record may run as long as --seconds may.
const int32_t kMaxFrames = Platform::HeadlessDriver().FramesFor(kMaxRunSeconds);

// The JSON library adds the quotes and escapes what needs it, such as quotes, backslashes and line
// breaks, so a name cannot break the line it stands on.
std::string Quoted(const std::string& text) {
    // A name that is not UTF-8 is written with replacement characters rather than not at all.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The short form stands for the first object of its name: nth 0 gives "Play", nth 1 gives ["Slot",
// 1]. Reader::Step takes both.
std::string StepText(const PathStep& step) {
    return step.nth == 0 ? Quoted(step.name)
                         : "[" + Quoted(step.name) + ", " + std::to_string(step.nth) + "]";
}

// The keys have to be exactly the four that Reader::Click asks for: Keys refuses an unknown one as
// well as a missing one, so a new key must be added in both places.
std::string ClickText(const RecordedClick& click) {
    std::string path;
    for (const PathStep& step : click.target.path) {
        path += (path.empty() ? "" : ", ") + StepText(step);
    }
    return "{\"frame\": " + std::to_string(click.frame) +
           ", \"scene\": " + Quoted(click.target.scene) + ", \"path\": [" + path +
           "], \"kind\": " + Quoted(click.target.kind) + "}";
}

// Reads one file's values, each checked where it is, so an error names its place.
class Reader {
public:
    explicit Reader(const std::string& file) : file_(file) {}

    [[noreturn]] void Fail(const std::string& place, const std::string& problem) const {
        throw ContentError(file_, place, problem);
    }

    // An object with exactly these keys; place is "" for the top one.
    void Keys(const Json& value, const std::string& place,
              std::initializer_list<const char*> keys) const {
        // Messages about the top object itself call it "/", while the places of its members go on
        // from the empty string; otherwise those would start with two slashes.
        const std::string at = place.empty() ? "/" : place;
        if (!value.is_object()) {
            Fail(at, std::string("expected an object, but found ") + Platform::JsonKindName(value));
        }
        // Missing keys are looked for first, so a misspelt key is reported as the missing one and
        // not as the unknown one.
        for (const char* key : keys) {
            if (!value.contains(key)) {
                Fail(at, std::string("expected a key '") + key + "'");
            }
        }
        for (auto it = value.begin(); it != value.end(); ++it) {
            const std::string& key = it.key();
            bool known = false;
            for (const char* expected : keys) {
                known = known || key == expected;
            }
            if (!known) {
                std::string member = place;
                // The key comes from the file and may itself contain a slash, so the helper
                // appends it instead of plain joining.
                Platform::AppendPointerSegment(member, key);
                Fail(member,
                     "expected only the keys " + KeyList(keys) + ", but found '" + key + "'");
            }
        }
    }

    // A whole number from 0 to max.
    uint64_t Whole(const Json& value, const std::string& place, uint64_t max,
                   const std::string& what) const {
        // The parser keeps every number without a sign, fraction or exponent unsigned.
        const bool whole = value.is_number_unsigned();
        // A value of another kind is not fetched; the 0 only fills the variable until the check
        // below fails. So -1, 1.5 and 1e3 are refused, whatever max is.
        const uint64_t number = whole ? value.get<uint64_t>() : 0;
        if (!whole || number > max) {
            // A number is shown by its value and anything else by its kind: a click frame of 700
            // in a run of 600 gives "expected the frames run before the click from 0 to 600, but
            // found 700".
            Fail(place, "expected " + what + " from 0 to " + std::to_string(max) + ", but found " +
                            (value.is_number() ? value.dump() : Platform::JsonKindName(value)));
        }
        return number;
    }

    std::string Text(const Json& value, const std::string& place, const std::string& what) const {
        if (!value.is_string()) {
            Fail(place,
                 "expected " + what + " as a string, but found " + Platform::JsonKindName(value));
        }
        return value.get<std::string>();
    }

    // Besides the two forms StepText writes, [name, 0] is accepted and means the same as the bare
    // name.
    PathStep Step(const Json& value, const std::string& place) const {
        if (value.is_string()) {
            return {value.get<std::string>(), 0};
        }
        // The order of the tests matters: the elements may be looked at only once the value is
        // known to be an array of two.
        if (!value.is_array() || value.size() != 2 || !value[0].is_string()) {
            Fail(place, std::string("expected an object's name, or [name, n] for the n-th object "
                                    "of that name, but found ") +
                            Platform::JsonKindName(value));
        }
        // The limit is the largest int32_t, so the cast below cannot change the number.
        const uint64_t nth = Whole(value[1], place + "/1", std::numeric_limits<int32_t>::max(),
                                   "which object of that name it is");
        return {value[0].get<std::string>(), static_cast<int32_t>(nth)};
    }

    // earliest is the frame of the click before and frames the run's length. Equal frames pass, as
    // several clicks may fall between the same two frames; after a click at 140, one at 139 is
    // refused.
    RecordedClick Click(const Json& value, const std::string& place, int32_t earliest,
                        int32_t frames) const {
        Keys(value, place, {"frame", "scene", "path", "kind"});
        RecordedClick click;
        const Json& frame = value.at("frame");
        // The run's length itself is allowed: in a run of 600 frames, a click after the last one
        // has frame 600.
        click.frame =
            static_cast<int32_t>(Whole(frame, place + "/frame", static_cast<uint64_t>(frames),
                                       "the frames run before the click"));
        if (click.frame < earliest) {
            Fail(place + "/frame", "expected clicks in frame order: a frame of " +
                                       std::to_string(earliest) +
                                       " or later (the click before's), but found " + frame.dump());
        }
        click.target.scene = Text(value.at("scene"), place + "/scene", "the scene's name");
        const Json& path = value.at("path");
        // An empty path would name no object, so it is refused like one that is too long; the
        // message then says "0 of them".
        if (!path.is_array() || path.empty() || path.size() > kMaxPathSteps) {
            const std::string found = path.is_array() ? std::to_string(path.size()) + " of them"
                                                      : Platform::JsonKindName(path);
            Fail(place + "/path",
                 "expected the path from a root to the button as an array of 1 to " +
                     std::to_string(kMaxPathSteps) + " objects, but found " + found);
        }
        for (size_t i = 0; i < path.size(); ++i) {
            // Each step carries its own place, so a bad second step of the third click is reported
            // at /clicks/2/path/1 or below.
            click.target.path.push_back(Step(path[i], place + "/path/" + std::to_string(i)));
        }
        click.target.kind = Text(value.at("kind"), place + "/kind", "the button's kind");
        return click;
    }

private:
    static std::string KeyList(std::initializer_list<const char*> keys) {
        std::string list;
        for (const char* key : keys) {
            list += (list.empty() ? "'" : ", '") + std::string(key) + "'";
        }
        return list;
    }

    // Only a reference, so the string passed in must outlive the reader.
    const std::string& file_;
};

}  // namespace

// Writes the clicks in the order the record holds them, without sorting; the parser relies on that
// being frame order.
std::string InputRecordText(const InputRecord& record) {
    std::string text = "{\n  \"seed\": " + std::to_string(record.seed) +
                       ",\n  \"frames\": " + std::to_string(record.frames) + ",\n  \"clicks\": [";
    for (size_t i = 0; i < record.clicks.size(); ++i) {
        text += (i == 0 ? "\n    " : ",\n    ") + ClickText(record.clicks[i]);
    }
    // Without clicks the array closes on the same line, as "clicks": []; otherwise the bracket
    // gets a line of its own.
    text += record.clicks.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}

bool WriteInputRecord(const std::string& path, const InputRecord& record, std::string& problem) {
    const std::string text = InputRecordText(record);
    // The span only borrows the bytes of text, which lives until the call has returned.
    return Platform::WriteWholeFile(
        path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), problem);
}

InputRecord ParseInputRecord(const std::string& text, const std::string& file) {
    const Json json = Platform::ParseJson(text, file);
    const Reader reader(file);
    // Has to come before the at() calls below: on a missing key those would throw the JSON
    // library's own exception instead of a ContentError.
    reader.Keys(json, "", {"seed", "frames", "clicks"});
    InputRecord record;
    record.seed =
        reader.Whole(json.at("seed"), "/seed", std::numeric_limits<uint64_t>::max(), "a seed");
    // Read before the clicks, because each click's frame is checked against it. kMaxFrames is an
    // int32_t, so the cast keeps the value.
    record.frames = static_cast<int32_t>(reader.Whole(json.at("frames"), "/frames",
                                                      static_cast<uint64_t>(kMaxFrames),
                                                      "the frames the run lasts"));
    const Json& clicks = json.at("clicks");
    if (!clicks.is_array()) {
        reader.Fail("/clicks", std::string("expected an array of clicks, but found ") +
                                   Platform::JsonKindName(clicks));
    }
    // Starts at 0, so the first click may come before any frame has run; after that each click
    // sets the lower bound for the next.
    int32_t earliest = 0;
    for (size_t i = 0; i < clicks.size(); ++i) {
        record.clicks.push_back(
            reader.Click(clicks[i], "/clicks/" + std::to_string(i), earliest, record.frames));
        earliest = record.clicks.back().frame;
    }
    return record;
}

InputRecord ReadInputRecord(const std::string& path) {
    std::string text;
    std::string problem;
    // The size limit is 4 << 20, or 4,194,304 bytes. A failed read is reported at "/", since no
    // place inside the file is known yet.
    if (!Platform::ReadRegularFile(path, kMaxInputRecordBytes, text, problem)) {
        throw ContentError(path, "/",
                           "expected a readable file of at most " +
                               Platform::ByteCount(kMaxInputRecordBytes) + ", but " + problem);
    }
    return ParseInputRecord(text, path);
}

}  // namespace App
