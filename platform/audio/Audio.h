#pragma once

#include <string>
#include <utility>

namespace Platform {

enum class AudioOutputKind {
    // The system's sound device; mixes in real time on its own.
    Device,
    // Kept at the game's pace by the frame loop, and heard by no one, so never mixed.
    Null,
    // Mixed by the frame loop at the game's pace into a 16-bit stereo WAV file.
    WaveFile,
};

// Where sound goes. Null and WaveFile follow the frames' unscaled time, not the wall clock, so a
// headless run sounds the same however fast it runs, and a recording can be listened to. On
// every output a sound ends on the frames' clock (see VoicePool), so what plays is the same
// whether it is mixed or not.
struct AudioMode {
    AudioOutputKind kind = AudioOutputKind::Device;
    // The device's name (empty: the system's default), or the file to record to.
    std::string target;

    static AudioMode Device(std::string deviceName = {}) {
        return {AudioOutputKind::Device, std::move(deviceName)};
    }
    static AudioMode Null() { return {AudioOutputKind::Null, {}}; }
    static AudioMode WaveFile(std::string path) {
        return {AudioOutputKind::WaveFile, std::move(path)};
    }
};

// The audio output of the run. Sound that plays before Initialize goes to the null output.
class Audio {
public:
    static constexpr int kMixRate = 44100;

    // Replaces the current output, stopping whatever plays on it. A device that cannot be opened
    // falls back to the null output, with one message in the log. Throws an ArgumentException
    // when the wave file cannot be written.
    static void Initialize(const AudioMode& mode = AudioMode::Device());
    // Stops everything and closes the output; a wave file is complete from then on.
    static void Shutdown();
    // What plays now: Null after a fallback from Device, and while nothing is open.
    static AudioOutputKind Output();
    // Why the last wave file could not be written whole (a full disk, say); "" when it was, or
    // when nothing was recorded. Complete only once the output is shut down.
    static std::string RecordingError();
};

}  // namespace Platform
