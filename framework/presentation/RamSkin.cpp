/*
 * Shows a ram whose body stretches with its length, whose decorations spread between its two
 * heads, and whose look follows an upgrade level. SetLength moves only the target; Update eases
 * the shown length toward it and reshapes through ShowLength and Shape. Separately, a session
 * change passes OnOneChanged's filter and reaches SetLevel, which picks one of three tiers of
 * materials and head meshes. The authored lists must cover the entries asked for, since Entry
 * throws on a short list.
 */
#include "framework/presentation/RamSkin.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/Errors.h"
#include "platform/math/Vec3.h"
#include "platform/reflection/Attributes.h"

namespace VORKEngine {
namespace {

// Within this the shown length is taken as reached.
constexpr float kLengthReached = 0.05F;

// Names the object, the list and both numbers when an entry is lacking, so the authoring mistake
// can be found. The result refers into the list itself, and an entry that exists may still be an
// empty reference, which callers check for.
template <class T>
const T& Entry(const std::vector<T>& list, int32_t index, const char* listName,
               const RamSkin& owner) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        throw Platform::ArgumentOutOfRangeException(
            "RamSkin of '" + owner.GetSceneObject().Name() + "': " + listName + " has " +
            std::to_string(list.size()) + " entries, entry " + std::to_string(index) +
            " is needed");
    }
    return list[static_cast<size_t>(index)];
}

void TakeMaterial(const Platform::Ref<Platform::MeshRenderer>& renderer,
                  const Platform::Ref<Platform::Material>& material) {
    Platform::MeshRenderer* target = renderer.Get();
    Platform::Material* taken = material.Get();
    // If either side is missing, the renderer keeps the material it has.
    if (target != nullptr && taken != nullptr) {
        target->SharedMaterial(*taken);
    }
}

// Nothing to spread below one; a count past what an int holds would be undefined to convert.
// The product stays a float, as the count is defined on it.
int32_t CountFor(float wanted) {
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    // Written as a negation so that a value that is not a number also gives 0.
    if (!(wanted > 0)) {
        return 0;
    }
    // A started piece counts as a whole one: 2.1 gives 3.
    const double rounded = std::ceil(static_cast<double>(wanted));
    return rounded >= kMost ? kMost : static_cast<int32_t>(rounded);
}

// Changes z alone, so the authored sideways and vertical placement survives.
void PlaceAlong(Platform::SceneObject& object, float z) {
    Platform::Transform& transform = object.GetTransform();
    Platform::Vec3 position = transform.LocalPosition();
    position.z = z;
    transform.LocalPosition(position);
}

}  // namespace

void RamSkin::Describe(Platform::TypeBuilder<RamSkin>& t) {
    t.Name("VORKEngine.RamSkin")
        .Field<&RamSkin::details>("details")
        .Field<&RamSkin::activedDetailsCount>("activedDetailsCount", Platform::Visibility::Private)
        .Field<&RamSkin::detailsDensity>("detailsDensity")
        .Field<&RamSkin::detailsParent>("detailsParent")
        .Field<&RamSkin::blendLength>("blendLength", Platform::Visibility::Private)
        .Field<&RamSkin::length>("length", Platform::Visibility::Private,
                                 Platform::SerializeField())
        .Field<&RamSkin::lengthFactor>("lengthFactor")
        .Field<&RamSkin::headDistance>("headDistance")
        .Field<&RamSkin::headDistanceOffset>("headDistanceOffset")
        .Field<&RamSkin::ram>("ram")
        .Field<&RamSkin::headForward>("headForward")
        .Field<&RamSkin::headForwardMeshFilter>("headForwardMeshFilter")
        .Field<&RamSkin::headBack>("headBack")
        .Field<&RamSkin::headBackMeshFilter>("headBackMeshFilter")
        .Field<&RamSkin::changePoint>("changePoint")
        .Field<&RamSkin::level>("level", Platform::Visibility::Private)
        .Field<&RamSkin::chestMeshRender>("chestMeshRender")
        .Field<&RamSkin::headMeshRenders>("headMeshRenders")
        .Field<&RamSkin::chestMaterials>("chestMaterials")
        .Field<&RamSkin::headMaterials>("headMaterials")
        .Field<&RamSkin::headMeshs>("headMeshs")
        .Field<&RamSkin::detailMaterials>("detailMaterials")
        .Field<&RamSkin::isChangeHadMaterial>("isChangeHadMaterial")
        .Field<&RamSkin::changespeed>("changespeed")
        .Field<&RamSkin::upgrades>("upgrades")
        .Field<&RamSkin::minLength>("minLength");
}

void RamSkin::Awake() {
    UpgradeSession::OnOneChanged.Add<&RamSkin::OnOneChanged>(this);
    // Dresses the ram at once, before any session change has arrived.
    SetLevel(0);
}

// The sessions' event is shared by the whole run and outlives this component.
void RamSkin::OnDestroy() {
    UpgradeSession::OnOneChanged.Remove<&RamSkin::OnOneChanged>(this);
}

void RamSkin::OnOneChanged(UpgradeSession& session) {
    for (const Platform::Ref<Upgrade>& followed : upgrades) {
        // The event comes for every upgrade's session, so others are filtered out here. When
        // several upgrades are followed, the one that changed last decides the look. Level is the
        // zero-based number, not the one shown to the player.
        if (followed == session.Upgrade()) {
            SetLevel(session.Level());
            return;
        }
    }
}

void RamSkin::SetLength(float newLength) {
    // Moves only the target; nothing visible changes until Update eases toward it.
    length = std::max(minLength, newLength);
}

void RamSkin::SetLengthEditor(float newLength) {
    SetLength(newLength);
    // Sets the shown length along with the target, so a length of at least minLength appears at
    // once and leaves Update nothing to ease.
    blendLength = newLength;
    ShowLength(blendLength);
}

// The shape follows the snapped length in the frame it is reached: shaped for the length just
// before it, the ram would stay a little short and could keep one decoration too few.
void RamSkin::Update() {
    if (blendLength == length) {
        return;
    }
    // Closes the share changespeed of the gap on each call: at 0.1, going from 10 to 20 gives 11,
    // then 11.9.
    blendLength = blendLength * (1 - changespeed) + length * changespeed;
    if (std::abs(blendLength - length) <= kLengthReached) {
        // The exact assignment is what lets the equality test above end the easing.
        blendLength = length;
    }
    ShowLength(blendLength);
}

void RamSkin::ShowLength(float shown) {
    // The count follows the length before lengthFactor is applied: density 1.5 at length 4.2 wants
    // 6.3, so 7 decorations.
    activedDetailsCount = CountFor(detailsDensity * shown);
    Shape(shown, activedDetailsCount);
}

void RamSkin::Shape(float shownLength, int32_t count) {
    const float stretched = lengthFactor * shownLength;
    if (Platform::SceneObject* body = ram.Get()) {
        Platform::Transform& transform = body->GetTransform();
        Platform::Vec3 scale = transform.LocalScale();
        scale.z = stretched;
        transform.LocalScale(scale);
    }
    // The offset is not stretched with the body: lengthFactor 0.5, length 4, headDistance 3 and
    // offset 1 give 2 * 3 + 1 = 7.
    const float z0 = headDistanceOffset + stretched * headDistance;
    Platform::Vec3 head{0, 0, z0};
    if (Platform::SceneObject* front = headForward.Get()) {
        head = front->GetTransform().LocalPosition();
        head.z = z0;
        front->GetTransform().LocalPosition(head);
    }
    if (Platform::SceneObject* back = headBack.Get()) {
        // The back head mirrors the front one along z and takes its x and y, or 0 for both when
        // there is no front head.
        back->GetTransform().LocalPosition({head.x, head.y, -z0});
    }

    // A negative offset can make z0 negative; the spread needs a plain half-length.
    const float d = std::abs(z0);
    // Also keeps the division by count - 1 below away from zero. Two decorations stay on even for
    // a count of 0, so details must have at least two entries, though these may be empty
    // references.
    if (count < 3) {
        // Too few to spread: one on each head.
        const float ends[] = {d, -d};
        for (int32_t i = 0; i < 2; ++i) {
            if (Platform::SceneObject* detail = Entry(details, i, "details", *this).Get()) {
                detail->SetActive(true);
                PlaceAlong(*detail, ends[i]);
            }
        }
        for (size_t i = 2; i < details.size(); ++i) {
            if (Platform::SceneObject* detail = details[i].Get()) {
                detail->SetActive(false);
            }
        }
        return;
    }
    // Both ends are occupied, so there is one gap fewer than decorations: d 7 and count 5 give
    // 3.5, placing them at -7, -3.5, 0, 3.5 and 7. The gap comes from the count, not the list
    // size, so details needs at least count entries for the row to reach the front.
    const float spacing = 2 * d / static_cast<float>(count - 1);
    for (size_t i = 0; i < details.size(); ++i) {
        Platform::SceneObject* detail = details[i].Get();
        // An empty entry still uses up its place, leaving a gap in the row.
        if (detail == nullptr) {
            continue;
        }
        const bool shown = static_cast<int64_t>(i) < count;
        detail->SetActive(shown);
        if (shown) {
            PlaceAlong(*detail, -d + static_cast<float>(i) * spacing);
        }
    }
}

// Each change point belongs to the tier it opens: with points 5 and 10, level 4 gives 0, 5 gives 1
// and 10 gives 2. The points must ascend, and the second is read only once the first is reached.
int32_t RamSkin::TierOf(int32_t value) const {
    if (value < Entry(changePoint, 0, "changePoint", *this)) {
        return 0;
    }
    return value < Entry(changePoint, 1, "changePoint", *this) ? 1 : 2;
}

// Applies the look piece by piece, so a list too short for the tier throws with the earlier pieces
// already changed.
void RamSkin::SetLevel(int32_t newLevel) {
    level = newLevel;
    const int32_t tier = TierOf(level);
    if (Platform::Transform* parent = detailsParent.Get()) {
        parent->GetSceneObject().SetActive(true);
    }
    TakeMaterial(chestMeshRender, Entry(chestMaterials, tier, "chestMaterials", *this));
    // headMaterials is read only under this flag, so it may stay empty when the heads keep their
    // own material.
    if (isChangeHadMaterial) {
        const Platform::Ref<Platform::Material>& material =
            Entry(headMaterials, tier, "headMaterials", *this);
        for (const Platform::Ref<Platform::MeshRenderer>& renderer : headMeshRenders) {
            TakeMaterial(renderer, material);
        }
    }
    // Unlike an empty material, an empty mesh entry is passed on to the filters as null.
    Platform::Mesh* mesh = Entry(headMeshs, tier, "headMeshs", *this).Get();
    for (const Platform::Ref<Platform::MeshFilter>* holder :
         {&headForwardMeshFilter, &headBackMeshFilter}) {
        if (Platform::MeshFilter* filter = holder->Get()) {
            filter->SharedMesh(mesh);
        }
    }
    const Platform::Ref<Platform::Material>& detailMaterial =
        Entry(detailMaterials, tier, "detailMaterials", *this);
    // Goes through hidden decorations too, so those a longer ram switches on later already wear
    // the current material.
    for (const Platform::Ref<Platform::SceneObject>& detail : details) {
        if (Platform::SceneObject* decoration = detail.Get()) {
            TakeMaterial(decoration->GetComponent<Platform::MeshRenderer>(), detailMaterial);
        }
    }
}

}  // namespace VORKEngine
