/*
 * Seats units on a two-column grid of points and releases them again. iniInfos must first build
 * one record for each point. A record then goes from Empty to Wait when TakeEmptyPoint promises it
 * to a unit, to Occupied when AttachUnit seats that unit, and back to Empty through UnAttachUnit.
 * The queries and the animation call read these records, while ApplyPositions works on the points
 * themselves.
 */
#include "game/army/AttachModule.h"

#include <algorithm>
#include <cstddef>

#include "framework/presentation/Skin.h"
#include "framework/presentation/SkinController.h"
#include "platform/core/Errors.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflection/Attributes.h"

namespace {

// Null both when the unit has no SkinController and when the controller has no skin, so callers
// make one check.
VORKEngine::Skin* SkinOf(const Platform::SceneObject& unit) {
    const auto* controller = unit.GetComponent<VORKEngine::SkinController>();
    return controller != nullptr ? controller->Skin() : nullptr;
}

}  // namespace

void AttachModule::PointInfo::Describe(Platform::TypeBuilder<PointInfo>& t) {
    t.Name("AttachModule.PointInfo")
        .Serializable()
        .Field<&PointInfo::transform>("transform")
        .Field<&PointInfo::state>("state")
        .Field<&PointInfo::targetUnit>("targetUnit")
        .Field<&PointInfo::needFlip>("needFlip");
}

void DescribeEnum(Platform::EnumBuilder<AttachModule::PointState>& t) {
    t.Name("AttachModule.PointState")
        .Value("Empty", AttachModule::PointState::Empty)
        .Value("Wait", AttachModule::PointState::Wait)
        .Value("Occupied", AttachModule::PointState::Occupied);
}

// Who holds which point is the running game's, never authored.
void AttachModule::Describe(Platform::TypeBuilder<AttachModule>& t) {
    t.Name("AttachModule")
        .Serializable()
        .Field<&AttachModule::points>("points")
        .Field<&AttachModule::pointInfos>("pointInfos", Platform::Visibility::Public,
                                          Platform::NonSerialized())
        .Field<&AttachModule::offset>("offset")
        .Field<&AttachModule::attachedUnits>("attachedUnits", Platform::Visibility::Public,
                                             Platform::NonSerialized())
        .Field<&AttachModule::distance>("distance")
        .Field<&AttachModule::width>("width");
}

// A promised point counts as taken here. Without records the answer is true.
bool AttachModule::IsAllPointEmpty() const {
    return std::ranges::all_of(
        pointInfos, [](const PointInfo& info) { return info.state == PointState::Empty; });
}

bool AttachModule::IsHaveEmptyPoint() const {
    return std::ranges::any_of(
        pointInfos, [](const PointInfo& info) { return info.state == PointState::Empty; });
}

// Looks at the first point alone. A point that is merely promised still counts as empty, unlike in
// IsAllPointEmpty.
bool AttachModule::IsForwardEmpty() const {
    return pointInfos.empty() || pointInfos[0].state != PointState::Occupied;
}

// Units still on their way to a promised point are not counted.
int32_t AttachModule::AttachedUnitCount() const {
    return static_cast<int32_t>(std::ranges::count_if(
        pointInfos, [](const PointInfo& info) { return info.state == PointState::Occupied; }));
}

// Reserves the first free point in list order, so lower indices fill first. Call IsHaveEmptyPoint
// beforehand, because a full module throws. The unit is not moved until AttachUnit.
Platform::Transform* AttachModule::TakeEmptyPoint(Platform::SceneObject& unit) {
    for (PointInfo& info : pointInfos) {
        if (info.state == PointState::Empty) {
            info.state = PointState::Wait;
            info.targetUnit = unit;
            return info.transform.Get();
        }
    }
    throw Platform::InvalidOperationException("Сначлаа проверь что есть пустая точка! додик");
}

// Indices rather than references: a listener of the events may look at the records again.
void AttachModule::AttachUnit(Platform::SceneObject& unit) {
    const Platform::Ref<Platform::SceneObject> key(unit);
    const bool promised = std::ranges::any_of(
        pointInfos, [&key](const PointInfo& info) { return info.targetUnit == key; });
    // Whatever took the promise back since (a newer order of the unit), nothing is held now.
    if (!promised) {
        return;
    }
    attachedUnits.push_back(key);
    for (size_t i = 0; i < pointInfos.size(); ++i) {
        if (pointInfos[i].targetUnit != key) {
            continue;
        }
        pointInfos[i].state = PointState::Occupied;
        Platform::Transform* point = pointInfos[i].transform.Get();
        Platform::Transform& transform = unit.GetTransform();
        // A point whose transform is gone still becomes Occupied, but the unit stays where it is.
        if (point != nullptr) {
            transform.SetParent(point, true);
            transform.SetPositionAndRotation(point->Position(), point->Rotation());
        }
        if (auto* body = unit.GetComponent<Platform::Rigidbody>()) {
            // Kinematic while seated, so forces do not push the unit away from the point that
            // carries it.
            body->IsKinematic(true);
            // The unit's last step asked its body for where it stood a moment ago; asked for
            // the point too, the body does not pull it off the point at the next physics step.
            if (point != nullptr) {
                body->MovePosition(point->Position());
                body->MoveRotation(point->Rotation());
            }
        }
        if (auto* collider = unit.GetComponent<Platform::Collider>()) {
            collider->Enabled(false);
        }
        if (!pointInfos[i].needFlip) {
            if (VORKEngine::Skin* skin = SkinOf(unit)) {
                skin->FlipY();
            }
        }
        OnAttached.Invoke(unit);
    }
}

void AttachModule::UnAttachUnit(Platform::SceneObject& unit) {
    const Platform::Ref<Platform::SceneObject> key(unit);
    // A unit that was promised a point but never seated is not in this list, yet its promise is
    // still withdrawn below.
    if (const auto found = std::ranges::find(attachedUnits, key); found != attachedUnits.end()) {
        attachedUnits.erase(found);
    }
    for (size_t i = 0; i < pointInfos.size(); ++i) {
        if (pointInfos[i].targetUnit != key) {
            continue;
        }
        // The record is freed before OnUnAttached is invoked, so a listener already finds the
        // point available.
        pointInfos[i].state = PointState::Empty;
        unit.GetTransform().SetParent(nullptr, true);
        pointInfos[i].targetUnit = nullptr;
        // Let go standing: as a dynamic body it would keep the speed the simulation saw it
        // carried or walking at.
        if (auto* body = unit.GetComponent<Platform::Rigidbody>()) {
            body->IsKinematic(false);
            body->Velocity(Platform::Vec3::Zero());
            body->AngularVelocity(Platform::Vec3::Zero());
        }
        if (auto* collider = unit.GetComponent<Platform::Collider>()) {
            collider->Enabled(true);
        }
        if (VORKEngine::Skin* skin = SkinOf(unit)) {
            skin->ResetFlipY();
        }
        OnUnAttached.Invoke(unit);
    }
}

void AttachModule::ApplyPositions() {
    // Two points make a row, so an unpaired last point is not moved. The early return also keeps
    // the unsigned rows - 1 below from wrapping.
    const size_t rows = points.size() / 2;
    if (rows == 0) {
        return;
    }
    // Centres the rows on offset. With distance 2 and three rows, front is 2 and the rows lie at z
    // 2, 0 and -2; with width 3 the columns lie at x -1.5 and 1.5.
    const float front = distance * static_cast<float>(rows - 1) / 2;
    for (size_t r = 0; r < rows; ++r) {
        for (size_t j = 0; j < 2; ++j) {
            if (Platform::Transform* point = points[2 * r + j].Get()) {
                point->LocalPosition(offset +
                                     Platform::Vec3{width * static_cast<float>(j) - width / 2, 0.0F,
                                                    front - distance * static_cast<float>(r)});
            }
        }
    }
}

void AttachModule::SetOffset(float offsetz) {
    // Places the front row half a spacing behind offsetz. With distance 2, six points and offsetz
    // 10, offset.z is 10 - 2 * 3 * 0.5 = 7, and the rows lie at 9, 7 and 5. The row count comes
    // from pointInfos, so iniInfos has to run first.
    offset.z = offsetz - distance * static_cast<float>(pointInfos.size() / 2) * 0.5F;
    ApplyPositions();
}

void AttachModule::iniInfos() {
    // Forgets who holds which point without detaching those units or invoking OnUnAttached.
    pointInfos.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        PointInfo& info = pointInfos.emplace_back();
        info.transform = points[i];
        // Odd indices are the column at positive x in ApplyPositions.
        info.needFlip = i % 2 == 1;
    }
}

// Folds the local z of the occupied points with pick, or gives 0 when there are none.
template <class Pick>
float AttachModule::OccupiedZ(Pick pick) const {
    bool any = false;
    float z = 0.0F;
    for (const PointInfo& info : pointInfos) {
        const Platform::Transform* point = info.transform.Get();
        if (info.state != PointState::Occupied || point == nullptr) {
            continue;
        }
        const float local = point->LocalPosition().z;
        // The first point replaces the initial 0 instead of being compared with it: for 3 and 5
        // the minimum is 3, not 0.
        z = any ? pick(z, local) : local;
        any = true;
    }
    return z;
}

float AttachModule::GetForwardPosition() const {
    return OccupiedZ([](float a, float b) { return std::min(a, b); });
}

float AttachModule::GetBackmostPosition() const {
    return OccupiedZ([](float a, float b) { return std::max(a, b); });
}

void AttachModule::PlayUnitsAnimation(std::string_view animName, float speed) {
    for (const PointInfo& info : pointInfos) {
        const Platform::SceneObject* unit = info.targetUnit.Get();
        // Skips promised units that have not arrived and seated units that have since been
        // destroyed.
        if (info.state != PointState::Occupied || unit == nullptr) {
            continue;
        }
        if (VORKEngine::Skin* skin = SkinOf(*unit)) {
            skin->PlayAnimationWithDefaultSpeed(animName, 0);
            // Set after the animation is started at its default speed, so that the requested speed
            // is the one applied last.
            skin->AnimationSpeed(speed);
        }
    }
}
