/*
 * Reads and writes the clock values that components see, all held in the single TimeState shared
 * by the whole run. The setters screen their input before storing it, except for the target frame
 * rate, which is stored as given because -1 is a valid setting. A value set here is visible to the
 * next read at once.
 */
#include "platform/scene/Time.h"

#include "platform/scene/TimeState.h"

namespace Platform {

float Time::UnscaledDeltaTime() {
    return TimeState::Get().unscaledDeltaTime;
}
float Time::FixedDeltaTime() {
    return TimeState::Get().fixedDeltaTime;
}
void Time::FixedDeltaTime(float seconds) {
    // A zero or negative step would make the physics loop spin forever.
    if (seconds > 0.0F) {
        TimeState::Get().fixedDeltaTime = seconds;
    }
}
float Time::TimeScale() {
    return TimeState::Get().timeScale;
}
void Time::TimeScale(float scale) {
    // A negative scale becomes 0, so scaled time can stop but not be set to run backwards.
    TimeState::Get().timeScale = scale < 0.0F ? 0.0F : scale;
}
float Time::Now() {
    // The clock is kept as a double, and the float result coarsens as it grows: past 131072
    // seconds neighbouring floats are 1/64 s apart.
    return static_cast<float>(TimeState::Get().now);
}
double Time::NowPrecise() {
    return TimeState::Get().now;
}
float Time::UnscaledNow() {
    return static_cast<float>(TimeState::Get().unscaledNow);
}
int32_t Time::FrameCount() {
    return TimeState::Get().frameCount;
}
int32_t Time::TargetFrameRate() {
    return TimeState::Get().targetFrameRate;
}
void Time::TargetFrameRate(int32_t framesPerSecond) {
    TimeState::Get().targetFrameRate = framesPerSecond;
}
float Time::MaximumDeltaTime() {
    return TimeState::Get().maximumDeltaTime;
}
void Time::MaximumDeltaTime(float seconds) {
    if (seconds > 0.0F) {
        TimeState::Get().maximumDeltaTime = seconds;
    }
}
bool Time::InFixedStep() {
    return TimeState::Get().inFixedStep;
}
bool Time::InFrame() {
    return TimeState::Get().inFrame;
}

}  // namespace Platform
