/*
 * Translates between a button and a description of it that outlasts the run: scene name, path of
 * object names from the root, and kind. TargetOf climbs from the button to the root to write the
 * description, and FindTarget walks the same path down to find the button again. Both number
 * siblings of equal name through StepTo and Find, which must keep counting the same way. A failed
 * search returns which part of the target did not hold, with a message for it.
 */
#include "app/ClickTarget.h"

#include <algorithm>
#include <string_view>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace App {
namespace {

constexpr const char* kButtonKind = "Platform.Button";
constexpr std::string_view kPlatformPrefix = "Platform.";

// The objects one level down: a scene's roots, or an object's children.
struct Level {
    // The scene is used only when parent is null, so one type serves for the roots and for every
    // depth below them.
    const Platform::Scene* scene = nullptr;
    const Platform::SceneObject* parent = nullptr;

    size_t Count() const {
        return parent != nullptr ? parent->ChildObjectCount() : scene->RootCount();
    }
    Platform::SceneObject& At(size_t i) const {
        return parent != nullptr ? parent->ChildObject(i) : scene->RootAt(i);
    }
};

PathStep StepTo(const Platform::SceneObject& object, const Level& level) {
    // Counts the earlier siblings of the same name, stopping at the object itself: among A, B, A
    // the second A gets nth 1.
    PathStep step{object.Name(), 0};
    for (size_t i = 0; i < level.Count() && &level.At(i) != &object; ++i) {
        step.nth += level.At(i).Name() == object.Name() ? 1 : 0;
    }
    return step;
}

Platform::SceneObject* Find(const PathStep& step, const Level& level) {
    int32_t seen = 0;
    for (size_t i = 0; i < level.Count(); ++i) {
        Platform::SceneObject& object = level.At(i);
        // The counter moves only on a matching name, since && stops before it otherwise. For nth 1
        // among A, B, A, the first A raises seen to 1, B leaves it, and the second A is returned.
        if (object.Name() == step.name && seen++ == step.nth) {
            return &object;
        }
    }
    return nullptr;
}

// The game's own widget after the button: a sound or picture the platform adds beside it (the
// click's AudioSource) says nothing of what the click does.
std::string KindOf(const Platform::SceneObject& object, const Platform::Button& button) {
    bool afterButton = false;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Platform::SceneComponent& component = object.ComponentAt(i);
        if (afterButton && !component.GetType().QualifiedName().starts_with(kPlatformPrefix)) {
            return component.GetType().QualifiedName();
        }
        // Set after the test above, so the search begins with the component that follows the
        // button.
        afterButton = afterButton || &component == &button;
    }
    return kButtonKind;
}

// Scenes that are listed but not yet loaded are passed over; of loaded scenes with equal names the
// first is taken.
const Platform::Scene* LoadedScene(const std::string& name) {
    for (size_t i = 0; i < Platform::SceneManager::SceneCount(); ++i) {
        const Platform::Scene& scene = Platform::SceneManager::SceneAt(i);
        if (scene.IsLoaded() && scene.Name() == name) {
            return &scene;
        }
    }
    return nullptr;
}

std::string StepText(const PathStep& step) {
    return step.nth == 0 ? step.name : step.name + "[" + std::to_string(step.nth) + "]";
}

// Writes only the first steps names, so a message can name the part of the path that was found.
std::string PathText(const ClickTarget& target, size_t steps) {
    std::string text;
    for (size_t i = 0; i < steps; ++i) {
        text += (i == 0 ? "" : "/") + StepText(target.path[i]);
    }
    return text;
}

}  // namespace

ClickTarget TargetOf(const Platform::Button& button) {
    const Platform::SceneObject& object = button.GetSceneObject();
    ClickTarget target;
    for (const Platform::SceneObject* at = &object; at != nullptr; at = at->ParentObject()) {
        const Platform::SceneObject* parent = at->ParentObject();
        // A null parent makes the scene's roots the siblings to count among. The steps are
        // gathered from the button upwards, which is why the path is reversed afterwards.
        target.path.push_back(StepTo(*at, {at->GetScene(), parent}));
    }
    std::reverse(target.path.begin(), target.path.end());
    target.scene = object.GetScene()->Name();
    target.kind = KindOf(object, button);
    return target;
}

std::string PathText(const ClickTarget& target) {
    return PathText(target, target.path.size());
}

FoundTarget FindTarget(const ClickTarget& target, const std::string& when) {
    Level level{LoadedScene(target.scene), nullptr};
    if (level.scene == nullptr) {
        return {nullptr, "/scene",
                "expected a loaded scene '" + target.scene + "' " + when + ", but there is none"};
    }
    // Stays null when the path is empty, and the missing button is then reported instead.
    const Platform::SceneObject* object = nullptr;
    for (size_t i = 0; i < target.path.size(); ++i) {
        object = Find(target.path[i], level);
        if (object == nullptr) {
            // For HUD/Upgrades/Speed with Speed missing, i is 2: the place is "/path/2" and the
            // message says under 'HUD/Upgrades'.
            const std::string where = i == 0 ? "among the roots of scene '" + target.scene + "'"
                                             : "under '" + PathText(target, i) + "'";
            return {nullptr, "/path/" + std::to_string(i),
                    "expected an object '" + StepText(target.path[i]) + "' " + where + " " + when +
                        ", but there is none"};
        }
        level = {level.scene, object};
    }
    Platform::Button* button =
        object != nullptr ? object->GetComponent<Platform::Button>() : nullptr;
    if (button == nullptr) {
        return {nullptr, "/path",
                "expected a button on '" + PathText(target) + "' " + when + ", but it has none"};
    }
    const std::string kind = KindOf(*object, *button);
    // A button may sit at the recorded place and yet do something else; comparing the widget's
    // type catches a difference in kind before it is clicked.
    if (kind != target.kind) {
        return {nullptr, "/kind",
                "expected '" + PathText(target) + "' to be a " + target.kind + " " + when +
                    ", but it is a " + kind};
    }
    return {button, {}, {}};
}

}  // namespace App
