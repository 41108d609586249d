#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace VORKEngine {

// Counts the active units of the listed kinds in the text label on its object: one up for
// every such object enabled, one down for every one disabled (LifeCycleEvents), from 0 at its
// creation. Units enabled before it was created are not counted, so the count can fall below 0.
class ArmyCounterUI : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(ArmyCounterUI, ::Platform::SceneComponent)

    // ObjectID identifiers; -1 counts the objects without one.
    std::vector<int32_t> countUnitIDs;

    int32_t Count() const { return count; }

protected:
    // Needs a Text on its object.
    void Awake() override;
    // The events are shared by every object; a destroyed counter must not be called.
    void OnDestroy() override;

private:
    void OnObjectEnabled(Platform::SceneObject& object);
    void OnObjectDisabled(Platform::SceneObject& object);
    bool IsCounted(const Platform::SceneObject& object) const;
    void Show();

    Platform::Ref<Platform::Text> text;
    int32_t count = 0;
};

}  // namespace VORKEngine
