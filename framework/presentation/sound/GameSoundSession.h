#pragma once

#include <cstdint>

#include "platform/core/Ref.h"

namespace Platform {
class AudioSource;
}

namespace VORKEngine {

class GameSound;

// The playback state of one sound, shared by every source that plays it: the seconds left
// before it may play again.
class GameSoundSession {
public:
    explicit GameSoundSession(GameSound& sound) : sound(sound) {}

    Platform::Ref<GameSound> Sound() const { return sound; }
    // Seconds left of the cooldown; at most one frame step below 0 once it ran out.
    float CooldownTime() const { return cooldownTime; }
    bool CooldownRunned() const { return cooldownTime > 0.0F; }

    // Sets a random pitch on the source and plays a random clip once over what it plays,
    // unless the cooldown still runs. A sound without clips plays nothing but still starts its
    // cooldown.
    void PlaySound(Platform::AudioSource& source);
    // Counts a running cooldown down; one that ran out is left where it ended.
    void Update(float dt);
    // How many cooldowns fit into the time counted below 0; 0 while the cooldown runs, and for
    // a sound without cooldown.
    int32_t TicksInFrame() const;

private:
    Platform::Ref<GameSound> sound;
    float cooldownTime = 0.0F;
};

}  // namespace VORKEngine
