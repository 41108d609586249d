#include "framework/presentation/ui/PopUpWindow.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace VORKEngine::UI {
namespace {

const std::string OPEN = "Open";
const std::string CLOSE = "Close";
const std::string OPENED = "Opened";

}  // namespace

void PopUpWindow::Describe(Platform::TypeBuilder<PopUpWindow>& t) {
    using Platform::Visibility;
    t.Name("VORKEngine.UI.PopUpWindow")
        .Field<&PopUpWindow::autoDeactivate>("autoDeactivate")
        .Field<&PopUpWindow::isOpened>("isOpened", Visibility::Private)
        .Field<&PopUpWindow::isShowed>("isShowed", Visibility::Private)
        .Field<&PopUpWindow::isDependsOnQueue>("isDependsOnQueue")
        .Field<&PopUpWindow::animator>("animator")
        .Field<&PopUpWindow::showingSound>("showingSound")
        .Field<&PopUpWindow::audioSource>("audioSource")
        .Field<&PopUpWindow::OnShowed>("OnShowed")
        .Method<&PopUpWindow::CloseAnimationIsEnd>("CloseAnimationIsEnd");
}

PopUpWindow::~PopUpWindow() {
    LeaveQueue();
}

void PopUpWindow::Open() {
    if (isOpened) {
        return;
    }
    isShowed = false;
    // Marked open before anyone hears of it, so that a listener or an OnShowed call that
    // closes or reopens the window finds it open and not queued twice.
    isOpened = true;
    if (!isDependsOnQueue) {
        Show();
        return;
    }
    QueueItemAdded.Add<&PopUpWindow::OnQueueChanged>(this);
    QueueItemRemoved.Add<&PopUpWindow::OnQueueChanged>(this);
    queue.push_back(this);
    QueueItemAdded.Invoke(static_cast<int32_t>(queue.size()), *this);
}

void PopUpWindow::Close() {
    if (!isOpened) {
        return;
    }
    // Closed before the queue hears of it, so the event finds the window as it now is and a
    // listener may open it again.
    isOpened = false;
    Hide();
    if (LeaveQueue()) {
        QueueItemRemoved.Invoke(static_cast<int32_t>(queue.size()), *this);
    }
}

void PopUpWindow::Show() {
    if (isShowed) {
        return;
    }
    GetSceneObject().SetActive(true);
    Trigger(OPEN, CLOSE);
    isShowed = true;
    if (showingSound) {
        if (!audioSource) {
            audioSource = GetComponent<Platform::AudioSource>();
        }
        if (Platform::AudioSource* source = audioSource.Get()) {
            source->PlayOneShot(showingSound);
        } else {
            Platform::Log::Warning("PopUpWindow '" + GetSceneObject().Name() +
                                   "' has a showing sound but no AudioSource");
        }
    }
    OnShowed.Invoke();
}

void PopUpWindow::Hide() {
    if (!isShowed) {
        return;
    }
    isShowed = false;
    if (!animator) {
        CloseAnimationIsEnd();
        return;
    }
    Trigger(CLOSE, OPEN);
}

void PopUpWindow::CloseAnimationIsEnd() {
    if (autoDeactivate && !isShowed) {
        GetSceneObject().SetActive(false);
    }
}

void PopUpWindow::OnEnable() {
    if (isOpened && isShowed) {
        if (Platform::Animator* playing = animator.Get()) {
            playing->Play(OPENED, 0, 0.0F);
        }
    }
}

void PopUpWindow::OnDestroy() {
    LeaveQueue();
}

void PopUpWindow::OnQueueChanged(int32_t count, PopUpWindow& /*changedWindow*/) {
    if (count > 0 && !queue.empty() && queue.front() == this) {
        Show();
    }
}

bool PopUpWindow::LeaveQueue() {
    QueueItemAdded.Remove<&PopUpWindow::OnQueueChanged>(this);
    QueueItemRemoved.Remove<&PopUpWindow::OnQueueChanged>(this);
    const auto found = std::find(queue.begin(), queue.end(), this);
    if (found == queue.end()) {
        return false;
    }
    queue.erase(found);
    return true;
}

void PopUpWindow::Trigger(const std::string& set, const std::string& cancelled) {
    // A trigger stays set until a transition takes it, one per frame: a window closed and
    // opened again within a frame must not replay the closing after the opening.
    if (Platform::Animator* playing = animator.Get()) {
        playing->ResetTrigger(cancelled);
        playing->SetTrigger(set);
    }
}

}  // namespace VORKEngine::UI
