#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/ui/AuthoredEvent.h"

namespace VORKEngine::UI {

// A window that opens and closes through its animator's triggers "Open" and "Close". Windows
// that depend on the queue go on screen one at a time, in the order they were opened; the
// others show at once, over whatever is shown. The animator needs a state "Opened" (the open
// pose, played when the window's object comes back while it is shown) and its closing clip
// ends with a call of CloseAnimationIsEnd on the window's object.
class PopUpWindow : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(PopUpWindow, ::Platform::SceneComponent)

    using QueueEvent = Platform::Event<int32_t, PopUpWindow&>;

    // With the windows left in the queue after the change and the window that made it.
    inline static QueueEvent QueueItemAdded;
    inline static QueueEvent QueueItemRemoved;

    // Deactivate the window's object when its closing animation ends.
    bool autoDeactivate = false;
    bool isDependsOnQueue = true;
    Platform::Ref<Platform::Animator> animator;
    // Played once when the window shows; may be absent.
    Platform::Ref<Platform::AudioClip> showingSound;
    // Found on the window's object at the first showing sound when not authored.
    Platform::Ref<Platform::AudioSource> audioSource;
    // Called after the window is shown.
    Platform::AuthoredEvent OnShowed;

    // Opened and not closed since; it may still wait in the queue.
    bool IsOpened() const { return isOpened; }
    bool IsClosed() const { return !isOpened; }
    // On screen.
    bool IsShowed() const { return isShowed; }

    // The queued windows that are open, in opening order; the first one is on screen.
    static const std::vector<PopUpWindow*>& Queue() { return queue; }

    // Shows the window, or queues it behind the windows opened before; nothing when open.
    void Open();
    // Takes the window out of the queue (the next one shows) and plays its closing animation;
    // nothing when closed.
    void Close();
    // Puts the window on screen now: activates its object, fires "Open", plays the showing
    // sound and calls OnShowed. Nothing when on screen.
    void Show();
    // Fires "Close" when the window is on screen. Without an animator there is nothing to play,
    // so the closing ends at once.
    void Hide();
    // The end of the closing animation: deactivates the object when autoDeactivate is set,
    // unless the window went back on screen meanwhile.
    void CloseAnimationIsEnd();

    // A window destroyed before its object was ever active never hears OnDestroy; it leaves
    // the queue here instead.
    ~PopUpWindow() override;

protected:
    // Back while shown (re-enabled by a parent), the window skips its opening.
    void OnEnable() override;
    // Leaves the queue without telling anyone.
    void OnDestroy() override;

private:
    void OnQueueChanged(int32_t count, PopUpWindow& changedWindow);
    // False when the window was not in the queue.
    bool LeaveQueue();
    void Trigger(const std::string& set, const std::string& cancelled);

    inline static std::vector<PopUpWindow*> queue;

    bool isOpened = false;
    bool isShowed = false;
};

}  // namespace VORKEngine::UI
