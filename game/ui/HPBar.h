#pragma once

#include <vector>

#include "framework/units/HealthComponent.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"

// Shows how much of the current castle has been destroyed: the slider fills from 0 at full
// health to 1 at none, and each checkpoint mark along it lights up once the damage reaches it.
// Follows the castle of every location that starts.
class HPBar : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(HPBar, ::Platform::SceneComponent)

    struct Checpoint {
        VORK_REFLECT_STRUCT(Checpoint)

        Platform::Ref<Platform::Image> image;
        // Fraction of the bar, 0 at its left end and 1 at its right, where the mark sits and
        // lights up.
        float point = 0.0F;
    };

    // Stops showing the health shown so far and shows this one from now on.
    void SetHealthComponent(VORKEngine::HealthComponent* newhealth);

    Platform::Ref<VORKEngine::HealthComponent> health;
    Platform::Ref<Platform::Sprite> checkpointOn;
    Platform::Ref<Platform::Sprite> checkpointOff;
    std::vector<Checpoint> checkpoints;

protected:
    // Needs a Slider on its object.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnLocationStarted(Location& location);
    void OnHealthChanged(VORKEngine::HealthComponent& sender);
    void PlaceCheckpoints() const;
    void Refresh();

    Platform::Ref<Platform::Slider> slider;
    // The manager subscribed to, which may go before this bar does.
    Platform::Ref<LocationManager> locations_;
};
