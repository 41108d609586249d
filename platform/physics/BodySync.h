#pragma once

#include <memory>
#include <vector>

#include "platform/physics/BulletScene.h"
#include "platform/physics/PhysicsRecords.h"

namespace Platform {

// What passes between the records, Bullet and the Transforms around each step.

// Before the step: the moves asked for since the last one; empties the list.
void ApplyMoves(BulletScene& scene, std::vector<BodyRecord*>& moving);
// Before the step: bodies whose object changed layer are paired anew (looked for only when
// layersChanged), and every body's velocity is noted for the contacts. Returns the sub-steps
// the step of deltaTime needs so that no body of several solids moves by more than the half of
// its thinnest part in one (1 to kMaxSubSteps).
int PrepareBodies(BulletScene& scene, const std::vector<std::unique_ptr<BodyRecord>>& bodies,
                  bool layersChanged, float deltaTime);

constexpr int kMaxSubSteps = 8;
// Before the step: colliders with Bullet objects of their own whose object changed layer.
void ApplyColliderLayers(BulletScene& scene, const std::vector<ColliderRecord*>& owned);
// After the step: Transforms follow the bodies the step moved, and kinematic bodies that stood
// still go to sleep. True when a moved body has children, which moved with it.
bool WriteBack(BulletScene& scene, const std::vector<std::unique_ptr<BodyRecord>>& bodies);

}  // namespace Platform
