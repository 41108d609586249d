/*
 * Keeps a number in a text label in step with the enable and disable events of scene objects.
 * Awake finds the label, subscribes both handlers and shows the starting count. Each handler
 * checks the object's identifier against the list and rewrites the label only when the count
 * changes.
 */
#include "framework/presentation/ui/ArmyCounterUI.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "framework/core/LifeCycleEvents.h"
#include "framework/units/ObjectIDExstentions.h"
#include "platform/core/Errors.h"

namespace VORKEngine {

void ArmyCounterUI::Describe(Platform::TypeBuilder<ArmyCounterUI>& t) {
    using Platform::Visibility;
    t.Name("VORKEngine.ArmyCounterUI")
        .Field<&ArmyCounterUI::text>("text", Visibility::Private)
        .Field<&ArmyCounterUI::countUnitIDs>("countUnitIDs")
        .Field<&ArmyCounterUI::count>("count", Visibility::Private);
}

void ArmyCounterUI::Awake() {
    text = GetComponent<Platform::Text>();
    // Checked before subscribing, so a counter that fails here leaves no handler behind in the
    // shared events.
    if (!text) {
        throw Platform::InvalidOperationException("ArmyCounterUI needs a Text on its object");
    }
    LifeCycleEvents::OnEnabled.Add<&ArmyCounterUI::OnObjectEnabled>(this);
    LifeCycleEvents::OnDisabled.Add<&ArmyCounterUI::OnObjectDisabled>(this);
    Show();
}

void ArmyCounterUI::OnDestroy() {
    LifeCycleEvents::OnEnabled.Remove<&ArmyCounterUI::OnObjectEnabled>(this);
    LifeCycleEvents::OnDisabled.Remove<&ArmyCounterUI::OnObjectDisabled>(this);
}

void ArmyCounterUI::OnObjectEnabled(Platform::SceneObject& object) {
    if (IsCounted(object)) {
        ++count;
        Show();
    }
}

void ArmyCounterUI::OnObjectDisabled(Platform::SceneObject& object) {
    if (IsCounted(object)) {
        --count;
        Show();
    }
}

// The list is read at each event, so changing it while units are active unbalances the count. An
// identifier listed twice still counts once, and an empty list counts nothing.
bool ArmyCounterUI::IsCounted(const Platform::SceneObject& object) const {
    const int32_t id = Extensions::ObjectIDExstentions::GetObjectID(&object);
    return std::find(countUnitIDs.begin(), countUnitIDs.end(), id) != countUnitIDs.end();
}

void ArmyCounterUI::Show() {
    if (Platform::Text* label = text.Get()) {
        // Written in place: a counted unit comes and goes every time the army is fielded.
        std::array<char, 12> digits{};
        // The longest int32_t, -2147483648, takes 11 characters, so 12 are enough. to_chars writes
        // no terminator, hence the end pointer below.
        const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), count);
        label->text.assign(digits.data(), written.ptr);
    }
}

}  // namespace VORKEngine
