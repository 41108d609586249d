/*
 * Plays a controller's states on an object's children. Binding resolves the controller into flat
 * arrays of layers, states, clips, tracks and transitions, with one playback record per layer.
 * Each frame Advance fires transitions, then moves each layer's time, fires the events crossed and
 * writes the pose. Event receivers and active flags can run code that changes the animator midway,
 * so bindGeneration_ and each layer's generation are compared after such calls before the old
 * state is used again.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/animation/AnimationEventDelivery.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/AssetError.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/reflection/Attributes.h"
#include "platform/scene/SceneObject.h"

namespace Platform {
namespace {

// A step crossing more plays of a looping clip than this fires each event only this many
// times; only absurd speeds get there.
constexpr int32_t kMaxLoopsPerStep = 1000;
// Keeps the number of plays within int32_t, whose maximum is 2147483647, before it is cast.
constexpr float kMaxStartLoops = 1e9F;

// CurrentStateName returns a reference, so the empty name needs storage that outlives the call.
const std::string kNoState;

}  // namespace

// Tracks without a target only cause warnings here, and the rest plays; the same finding fails a
// load in OnAfterDeserialize.
void Animator::Controller(AnimatorController* controller) {
    Bind(controller);
    for (const std::string& missing : binding_.missingTracks) {
        Log::Warning(missing);
    }
}

// The binding is built in a local first, so if BindController throws, controller_, binding_ and
// playback_ still belong together.
void Animator::Bind(AnimatorController* controller) {
    AnimatorBinding binding;
    if (controller != nullptr) {
        binding = BindController(*controller, GetSceneObject(), parameters_);
    } else {
        parameters_.Reset({});
    }
    controller_ = controller;
    binding_ = std::move(binding);
    playback_.assign(binding_.layers.size(), {});
    // The playback records have just been replaced, so their own generations cannot reveal a
    // rebind; this counter does.
    ++bindGeneration_;
    ResetLayers();
}

void Animator::OnAfterDeserialize() {
    Bind(controller_.Get());
    if (!binding_.missingTracks.empty()) {
        throw ArgumentException(binding_.missingTracks.front());
    }
}

void Animator::OnEnable() {
    AnimationSystem::Instance().Add(*this);
}

void Animator::OnDisable() {
    // A disabled animator also loses its place: once enabled again, it plays its default states
    // from the start.
    AnimationSystem::Instance().Remove(*this);
    ResetLayers();
}

void Animator::ResetLayers() {
    for (size_t layer = 0; layer < playback_.size(); ++layer) {
        StartState(layer, binding_.layers[layer].defaultState, 0, 0);
    }
}

void Animator::SetTrigger(const std::string& name) {
    parameters_.SetTrigger(name);
}

void Animator::ResetTrigger(std::string_view name) {
    parameters_.ResetTrigger(name);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return parameters_.IsTriggerSet(name);
}

void Animator::Speed(float speed) {
    // Negated so that NaN fails too. A speed of 0 is valid: time and fades stand still, while
    // triggers are still handled.
    if (!(speed >= 0) || !std::isfinite(speed)) {
        throw ArgumentOutOfRangeException("Animator of '" + GetSceneObject().Name() +
                                          "': expected a finite speed of 0 or more, got " +
                                          FormatNumber(speed));
    }
    speed_ = speed;
}

// Switches at once, without a fade. With nothing bound the call is ignored; otherwise a wrong
// layer throws and an unknown state only warns.
void Animator::Play(const std::string& stateName, int32_t layer, float normalizedTime) {
    if (playback_.empty()) {
        return;
    }
    const BoundLayer& bound = CheckedLayer(layer);
    const int32_t state = FindState(bound, stateName);
    if (state < 0) {
        Log::Warning("Animator of '" + GetSceneObject().Name() + "': layer '" + bound.name +
                     "' has no state '" + stateName + "'");
        return;
    }
    StartState(static_cast<size_t>(layer), static_cast<uint32_t>(state), normalizedTime, 0);
}

const std::string& Animator::CurrentStateName(int32_t layer) const {
    if (playback_.empty()) {
        return kNoState;
    }
    CheckedLayer(layer);
    return binding_.states[playback_[layer].state].name;
}

float Animator::CurrentNormalizedTime(int32_t layer) const {
    if (playback_.empty()) {
        return 0;
    }
    CheckedLayer(layer);
    const LayerPlayback& playback = playback_[layer];
    const AnimationClip* clip = binding_.clips[binding_.states[playback.state].clip].clip.Get();
    if (clip == nullptr) {
        return 0;
    }
    // Whole plays plus the fraction of the current one: 2 loops and 0.25 s into a 0.5 s clip give
    // 2.5. A clip that does not loop goes on past 1 after its end.
    return static_cast<float>(playback.loops) + playback.time / clip->length;
}

const BoundLayer& Animator::CheckedLayer(int32_t layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        throw ArgumentOutOfRangeException("Animator of '" + GetSceneObject().Name() +
                                          "' has no layer " + std::to_string(layer) + "; it has " +
                                          std::to_string(LayerCount()));
    }
    return binding_.layers[layer];
}

// Returns an index into the states of all layers, not one relative to this layer, or -1. The plain
// name is tried first, then the form with the layer's name in front: in layer Base, Base.Hit finds
// Hit.
int32_t Animator::FindState(const BoundLayer& layer, std::string_view stateName) const {
    const uint32_t end = layer.firstState + layer.stateCount;
    for (uint32_t i = layer.firstState; i < end; ++i) {
        if (binding_.states[i].name == stateName) {
            return static_cast<int32_t>(i);
        }
    }
    const std::string_view prefix = layer.name;
    // The size test comes first, so that the character after the prefix exists when it is compared
    // with the dot.
    if (prefix.empty() || stateName.size() <= prefix.size() || !stateName.starts_with(prefix) ||
        stateName[prefix.size()] != '.') {
        return -1;
    }
    const std::string_view shortName = stateName.substr(prefix.size() + 1);
    for (uint32_t i = layer.firstState; i < end; ++i) {
        if (binding_.states[i].name == shortName) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void Animator::StartState(size_t layer, uint32_t state, float normalizedTime, float fadeLength) {
    LayerPlayback& playback = playback_[layer];
    playback.state = static_cast<int32_t>(state);
    playback.fadeLength = fadeLength;
    playback.fadeTime = 0;
    // Tells an event loop in progress that this layer has moved to another state, even if it is
    // the same state restarted.
    ++playback.generation;
    const BoundClip& bound = binding_.clips[binding_.states[state].clip];
    const AnimationClip* clip = bound.clip.Get();
    // Negative, NaN and infinite start times all become 0.
    const float start = std::isfinite(normalizedTime) ? std::max(normalizedTime, 0.0F) : 0.0F;
    if (clip == nullptr) {
        playback.loops = 0;
        playback.time = 0;
        return;
    }
    // For a clip of 4 s, a start of 2.25 gives 2 loops and a time of 0.25 * 4 = 1 s.
    if (clip->loop) {
        const float plays = std::floor(start);
        playback.loops = static_cast<int32_t>(std::min(plays, kMaxStartLoops));
        playback.time = (start - plays) * clip->length;
        // Rounding may land on the end, which is the next play's start.
        if (!(playback.time < clip->length)) {
            playback.time = 0;
        }
    } else {
        playback.loops = 0;
        // May lie past the end: a start of 1.5 in a 4 s clip gives 6 s. The pose is then held at
        // the end and no events fire.
        playback.time = start * clip->length;
    }
    if (fadeLength <= 0) {
        return;
    }
    // The fade starts from what the objects show now, even halfway through another fade, so this
    // must happen before the new state's first pose is written. The smaller count keeps both track
    // lists in range.
    const size_t count = std::min<size_t>(bound.trackCount, clip->tracks.size());
    for (size_t k = 0; k < count; ++k) {
        BoundTrack& track = binding_.tracks[bound.firstTrack + k];
        if (const Transform* target = track.target.Get()) {
            track.fadeFrom = ReadTrackPose(*target, clip->tracks[k].property);
        }
    }
}

void Animator::Advance(float deltaTime) {
    if (playback_.empty()) {
        return;
    }
    const float step = deltaTime * speed_;
    // Comes first, so a state entered now already advances by this step and its pose appears in
    // this frame.
    FireTransitions();
    const uint32_t binding = bindGeneration_;
    for (size_t layer = 0; layer < playback_.size(); ++layer) {
        // False means the animator was rebound, switched off or is being destroyed, so the
        // remaining layers must not be touched.
        if (!AdvanceLayer(layer, step)) {
            return;
        }
        ApplyPose(layer);
        // A track may have switched the animator's own object off.
        if (binding != bindGeneration_ || !IsActiveAndEnabled()) {
            return;
        }
    }
}

void Animator::FireTransitions() {
    for (size_t layer = 0; layer < playback_.size(); ++layer) {
        const BoundLayer& bound = binding_.layers[layer];
        const int32_t current = playback_[layer].state;
        const uint32_t end = bound.firstTransition + bound.transitionCount;
        for (uint32_t i = bound.firstTransition; i < end; ++i) {
            const BoundTransition& transition = binding_.transitions[i];
            // A negative from matches any state, including the target itself, which then restarts.
            // The first match in list order wins, and a layer takes at most one transition per
            // step.
            if ((transition.from < 0 || transition.from == current) &&
                parameters_.IsTriggerSet(transition.trigger)) {
                parameters_.Consume(transition.trigger);
                StartState(layer, transition.to, 0, transition.fadeLength);
                break;
            }
        }
    }
    // Waits until every layer has checked its transitions, rather than clearing after each layer.
    parameters_.ClearConsumed();
}

// Moves the layer's time and fires the events passed on the way. Returns false when the animator
// can no longer go on; a mere change of state returns true, so that the caller poses the new
// state.
bool Animator::AdvanceLayer(size_t layer, float step) {
    LayerPlayback& playback = playback_[layer];
    const BoundState& state = binding_.states[playback.state];
    const BoundClip& bound = binding_.clips[state.clip];
    if (playback.fadeLength > 0) {
        // Fades follow the animator's speed but not the state's own speed.
        playback.fadeTime += step;
    }
    const AnimationClip* clip = bound.clip.Get();
    if (clip == nullptr) {
        return true;
    }
    const float length = clip->length;
    const float from = playback.time;
    float to = from + step * state.speed;
    // A step too large for a float would leave the time NaN for good; it plays from the start.
    if (!std::isfinite(to)) {
        to = from;
    }
    if (!clip->loop) {
        // Stored before events fire: a receiver that calls Play sets a new time, which a later
        // write would overwrite.
        playback.time = to;
        // Held at its end, a clip has fired its events already.
        if (from >= length) {
            return true;
        }
        // In a 0.5 s clip, a step from 0.4 to 0.6 fires events up to and including 0.5. The next
        // step starts at 0.6 and fires none.
        return to >= length ? FireEvents(layer, bound, from, length, true)
                            : FireEvents(layer, bound, from, to, false);
    }
    int32_t wraps = 0;
    float end = to;
    // With a length of 0.5, going from 0.375 to 1.625 wraps 3 times and ends at 0.125. Events then
    // fire over 0.375 to 0.5, twice over 0 to 0.5, and over 0 to 0.125.
    while (end >= length && wraps < kMaxLoopsPerStep) {
        end -= length;
        ++wraps;
    }
    // Past the cap, the remainder brings the time back inside the clip without more rounds of the
    // loop.
    if (end >= length) {
        end = std::fmod(end, length);
    }
    playback.time = end;
    playback.loops += wraps;
    // Each play's interval includes its end, the next one's its start: an event at the end and
    // one at the start of a looping clip both fire once per play.
    const uint32_t generation = playback.generation;
    float start = from;
    for (int32_t w = 0; w < wraps; ++w) {
        if (!FireEvents(layer, bound, start, length, true)) {
            return false;
        }
        // The layer has entered another state, so the old clip's remaining plays no longer matter.
        if (playback.generation != generation) {
            return true;
        }
        start = 0;
    }
    return FireEvents(layer, bound, start, end, false);
}

// Returns false if the animator must stop. The clip reference points into binding_, so after a
// rebind it must not be used again; the check after each event returns before that can happen.
bool Animator::FireEvents(size_t layer, const BoundClip& clip, float from, float to,
                          bool toIncluded) {
    const uint32_t generation = playback_[layer].generation;
    const uint32_t binding = bindGeneration_;
    for (uint32_t e = 0; e < clip.eventCount; ++e) {
        // Fetched anew for each event, since a receiver may have removed the clip or shortened its
        // event list.
        const AnimationClip* asset = clip.clip.Get();
        if (asset == nullptr || e >= asset->events.size()) {
            return true;
        }
        const float time = asset->events[e].time;
        // The start counts and the end normally does not, so an event exactly where two steps meet
        // fires once, in the later one. A step of length 0 fires nothing.
        if (!(time >= from && time <= to) || (time == to && !toIncluded)) {
            continue;
        }
        FireEvent(clip, e);
        // A receiver may have rebound, switched off or destroyed the animator, or changed the
        // layer's state.
        if (binding != bindGeneration_ || !IsActiveAndEnabled() ||
            GetSceneObject().IsDestroyRequested()) {
            return false;
        }
        // Safe to index only after the binding check above, as a rebind may leave fewer layers.
        if (playback_[layer].generation != generation) {
            return true;
        }
    }
    return true;
}

void Animator::FireEvent(const BoundClip& clip, uint32_t event) {
    const AnimationClip& asset = *clip.clip.Get();
    const AnimationEvent& fired = asset.events[event];
    if (DeliverAnimationEvent(GetSceneObject(), fired)) {
        return;
    }
    // Nobody received it, so nothing ran that could have changed the binding.
    const size_t report = clip.firstEvent + event;
    // One flag per bound event, so a looping clip warns once per binding instead of at every play.
    if (!binding_.receiverReported[report]) {
        binding_.receiverReported[report] = true;
        Log::Warning("Animator of '" + GetSceneObject().Name() + "': no component has a method '" +
                     fired.method + "' for the event at " + FormatNumber(fired.time) +
                     " s of clip '" + asset.Name() + "'");
    }
}

void Animator::ApplyPose(size_t layer) {
    LayerPlayback& playback = playback_[layer];
    const BoundClip& bound = binding_.clips[binding_.states[playback.state].clip];
    const AnimationClip* clip = bound.clip.Get();
    if (clip == nullptr) {
        return;
    }
    // A clip that does not loop keeps counting past its end, so its time is capped here to hold
    // the last pose.
    const float time = clip->loop ? playback.time : std::min(playback.time, clip->length);
    const bool fading = playback.fadeLength > 0 && playback.fadeTime < playback.fadeLength;
    // With a fade of 0.5 s and 0.125 s gone, the weight is 0.25: a quarter of the way from the
    // captured pose to the clip's.
    const float weight = fading ? playback.fadeTime / playback.fadeLength : 1.0F;
    if (!fading) {
        // Ends the fade for good, so AdvanceLayer stops adding to its time.
        playback.fadeLength = 0;
    }
    const uint32_t binding = bindGeneration_;
    const size_t count = std::min<size_t>(bound.trackCount, clip->tracks.size());
    for (size_t k = 0; k < count; ++k) {
        BoundTrack& bt = binding_.tracks[bound.firstTrack + k];
        const AnimationTrack& track = clip->tracks[k];
        Transform* target = bt.target.Get();
        // A target may be gone and a clip may have changed since binding. Such a track is skipped
        // and the others still play.
        if (target == nullptr || track.curves.size() < CurveCount(track.property)) {
            continue;
        }
        TrackPose pose = SampleTrack(track, time);
        if (fading) {
            pose = BlendTrackPose(track.property, bt.fadeFrom, pose, weight);
        }
        WriteTrackPose(*target, track.property, pose);
        // Switching an object on or off runs hooks, which may rebind the animator.
        if (track.property == AnimatedProperty::Active && binding != bindGeneration_) {
            return;
        }
    }
}

// Only the controller is stored; the binding and the playback are rebuilt from it in
// OnAfterDeserialize.
void Animator::Describe(TypeBuilder<Animator>& t) {
    t.Name("Platform.Animator")
        .Module("Platform")
        .Field<&Animator::controller_>("controller", Visibility::Private, SerializeField());
}

}  // namespace Platform
