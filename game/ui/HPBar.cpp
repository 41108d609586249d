/*
 * Turns a castle's health into a damage bar. Awake finds the slider, subscribes to location starts
 * and positions the marks; each location start then goes through SetHealthComponent, which moves
 * the OnChanged subscription to the new castle's health. Refresh runs then, if there is a health,
 * and at each later change, and sets the slider and the mark sprites from one destroyed fraction.
 */
#include "game/ui/HPBar.h"

#include "game/castle/Castle.h"
#include "platform/core/Errors.h"
#include "platform/reflection/Attributes.h"
#include "platform/ui/RectTransform.h"

void HPBar::Checpoint::Describe(Platform::TypeBuilder<Checpoint>& t) {
    t.Name("HPBar.Checpoint")
        .Serializable()
        .Field<&Checpoint::image>("image")
        .Field<&Checpoint::point>("point", Platform::Visibility::Public, Platform::Within(0, 1));
}

void HPBar::Describe(Platform::TypeBuilder<HPBar>& t) {
    t.Name("HPBar")
        .Field<&HPBar::slider>("slider", Platform::Visibility::Private)
        .Field<&HPBar::health>("health")
        .Field<&HPBar::checkpointOn>("checkpointOn")
        .Field<&HPBar::checkpointOff>("checkpointOff")
        .Field<&HPBar::checkpoints>("checkpoints");
}

void HPBar::Awake() {
    slider = GetComponent<Platform::Slider>();
    if (!slider) {
        throw Platform::InvalidOperationException("HPBar needs a Slider on its object");
    }
    locations_ = LocationManager::Instance();
    locations_->OnLocationStarted.Add<&HPBar::OnLocationStarted>(this);
    PlaceCheckpoints();
}

void HPBar::Start() {
    // Covers a health set in content, which no location start has announced. If a location has
    // started since Awake, this subscribes again to the health it set, still only once.
    if (health) {
        SetHealthComponent(health.Get());
    }
}

void HPBar::OnDestroy() {
    if (LocationManager* manager = locations_.Get()) {
        manager->OnLocationStarted.Remove<&HPBar::OnLocationStarted>(this);
    }
    if (VORKEngine::HealthComponent* shown = health.Get()) {
        shown->OnChanged.Remove<&HPBar::OnHealthChanged>(this);
    }
}

void HPBar::PlaceCheckpoints() const {
    const auto* bar = GetComponent<Platform::RectTransform>();
    const float width = bar != nullptr ? bar->RectWidth() : 0.0F;
    for (const Checpoint& checkpoint : checkpoints) {
        const Platform::Image* image = checkpoint.image.Get();
        auto* mark = image != nullptr ? image->GetComponent<Platform::RectTransform>() : nullptr;
        if (mark != nullptr) {
            // Offsets run from the middle of the bar: with a width of 200, a point of 0.25 gives
            // -100 + 50 = -50, while points 0 and 1 give -100 and 100.
            mark->anchoredPosition.x = -width / 2.0F + checkpoint.point * width;
        }
    }
}

// Removing what was never added changes nothing, so the health shown so far is simply left
// first, whether or not this bar listens to it yet.
void HPBar::SetHealthComponent(VORKEngine::HealthComponent* newhealth) {
    if (VORKEngine::HealthComponent* shown = health.Get()) {
        shown->OnChanged.Remove<&HPBar::OnHealthChanged>(this);
    }
    health = newhealth;
    // Without a new health the slider and marks keep what they last showed. Refresh reads health
    // unchecked, so it must not run in that case.
    if (newhealth != nullptr) {
        newhealth->OnChanged.Add<&HPBar::OnHealthChanged>(this);
        Refresh();
    }
}

void HPBar::OnLocationStarted(Location& location) {
    ::Castle* castle = location.Castle();
    SetHealthComponent(castle != nullptr ? castle->GetComponent<VORKEngine::HealthComponent>()
                                         : nullptr);
}

void HPBar::OnHealthChanged(VORKEngine::HealthComponent& /*sender*/) {
    Refresh();
}

void HPBar::Refresh() {
    // With 0.25 of the health left, 0.75 is destroyed: marks at 0.5 and at exactly 0.75 are on,
    // one at 0.8 is off. Healing switches marks off again.
    const float destroyed = 1.0F - health->GetClipedHpPercent();
    if (Platform::Slider* bar = slider.Get()) {
        bar->Value(destroyed);
    }
    for (const Checpoint& checkpoint : checkpoints) {
        if (Platform::Image* image = checkpoint.image.Get()) {
            image->sprite = destroyed >= checkpoint.point ? checkpointOn : checkpointOff;
        }
    }
}
