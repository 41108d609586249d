#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

// The ram's carrying points and who holds them. Points come in pairs, one row each: index 2r is
// the left and 2r + 1 the right point of row r, row 0 in front (highest local z). A point is
// promised to a rammer walking to it, then occupied once it arrives; carriers hang from their
// points, so they move with the ram.
class AttachModule {
public:
    VORK_REFLECT_STRUCT(AttachModule)

    enum class PointState : int32_t { Empty = 0, Wait = 1, Occupied = 2 };

    struct PointInfo {
        VORK_REFLECT_STRUCT(PointInfo)

        Platform::Ref<Platform::Transform> transform;
        PointState state = PointState::Empty;
        // The rammer that holds or was promised the point; none while it is Empty.
        Platform::Ref<Platform::SceneObject> targetUnit;
        // Right-hand points; a carrier on a left one is mirrored to face the ram.
        bool needFlip = false;
    };

    const std::vector<Platform::Ref<Platform::Transform>>& GetPoints() const { return points; }
    void SetPoints(const std::vector<Platform::Ref<Platform::Transform>>& list) { points = list; }

    bool IsAllPointEmpty() const;
    bool IsHaveEmptyPoint() const;
    // No points, or the front-left one is not occupied: the ram cannot move.
    bool IsForwardEmpty() const;
    int32_t AttachedUnitCount() const;

    // Promises the lowest Empty point to unit and gives its transform (none when that
    // transform is gone). Without an Empty point an InvalidOperationException, changing nothing:
    // ask IsHaveEmptyPoint first.
    Platform::Transform* TakeEmptyPoint(Platform::SceneObject& unit);
    // Hangs unit from the point promised to it: a kinematic body, its collider off, mirrored on
    // a left point; then OnAttached. A unit promised nothing is left as it is.
    void AttachUnit(Platform::SceneObject& unit);
    // Frees every point held by or promised to unit and gives the unit back to the world:
    // unparented, not kinematic, its collider on and unmirrored; OnUnAttached for each.
    void UnAttachUnit(Platform::SceneObject& unit);

    // Lays the points out as the grid around offset; fewer than two points stay where they are.
    void ApplyPositions();
    // Moves the grid so that its rows sit offsetz ahead of where they would centre, then lays
    // the points out.
    void SetOffset(float offsetz);
    // One fresh, Empty record per point.
    void iniInfos();
    // The least and the greatest local z of the occupied points; 0 when none is occupied.
    float GetForwardPosition() const;
    float GetBackmostPosition() const;
    // Every carrier's skin plays the animation from its start at speed.
    void PlayUnitsAnimation(std::string_view animName, float speed);

    void OnAfterDeserialize() { iniInfos(); }

    std::vector<Platform::Ref<Platform::Transform>> points;
    std::vector<PointInfo> pointInfos;
    // Local offset of the whole grid; SetOffset rewrites its z.
    Platform::Vec3 offset;
    // In the order they attached.
    std::vector<Platform::Ref<Platform::SceneObject>> attachedUnits;
    // Between rows along z, and between the two points of a row along x.
    float distance = 0.0F;
    float width = 0.0F;

    Platform::Event<Platform::SceneObject&> OnAttached;
    Platform::Event<Platform::SceneObject&> OnUnAttached;

private:
    // Local z of the occupied points, folded by pick; 0 when none is occupied.
    template <class Pick>
    float OccupiedZ(Pick pick) const;
};

VORK_REFLECT_ENUM(AttachModule::PointState)
