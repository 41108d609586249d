#include "platform/physics/BodySync.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BodyBuilder.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Platform {

void ApplyMoves(BulletScene& scene, std::vector<BodyRecord*>& moving) {
    for (BodyRecord* record : moving) {
        BodyRecord& body = *record;
        btTransform objectPose = ObjectPose(body);
        if (body.hasMovePosition) {
            body.posePosition = body.movePosition;
            objectPose.setOrigin(ToBullet(body.movePosition));
        }
        if (body.hasMoveRotation) {
            body.poseRotation = body.moveRotation;
            objectPose.setRotation(ToBullet(body.moveRotation));
        }
        body.positionMoved = body.hasMovePosition;
        body.rotationMoved = body.hasMoveRotation;
        body.hasMovePosition = false;
        body.hasMoveRotation = false;
        const btTransform pose = BulletPose(body, objectPose);
        if (body.kinematic) {
            // The previous pose stays as Bullet's interpolation start, from which it derives the
            // velocity that pushes dynamic bodies aside. The step updates its broadphase box.
            body.body->setWorldTransform(pose);
        } else {
            scene.Moved(*body.body, pose);
        }
        body.body->activate(true);
        PlaceTriggers(scene, body, objectPose);
    }
    moving.clear();
}

int PrepareBodies(BulletScene& scene, const std::vector<std::unique_ptr<BodyRecord>>& bodies,
                  bool layersChanged, float deltaTime) {
    float steps = 1.0F;
    // One pass over the bodies, as their records and Bullet bodies are cold by now.
    for (const auto& record : bodies) {
        BodyRecord& body = *record;
        if (layersChanged && body.object->Layer() != body.tag.layer) {
            TakeOut(scene, body);
            ApplyBodyProperties(body);
            PutIn(scene, body);
        }
        body.stepStartVelocity =
            body.body->isActive() ? FromBullet(body.body->getLinearVelocity()) : Vec3::Zero();
        if (body.subStepReach > 0.0F) {
            steps =
                std::max(steps, body.stepStartVelocity.Length() * deltaTime / body.subStepReach);
        }
    }
    // Clamped before the cast: a runaway speed must not overflow the integer.
    return static_cast<int>(std::ceil(std::min(steps, static_cast<float>(kMaxSubSteps))));
}

void ApplyColliderLayers(BulletScene& scene, const std::vector<ColliderRecord*>& owned) {
    for (ColliderRecord* record : owned) {
        ColliderRecord& c = *record;
        if (c.object->Layer() != c.tag.layer) {
            c.tag.layer = c.object->Layer();
            scene.Refilter(*c.own);
        }
    }
}

bool WriteBack(BulletScene& scene, const std::vector<std::unique_ptr<BodyRecord>>& bodies) {
    bool movedParents = false;
    for (const auto& record : bodies) {
        BodyRecord& body = *record;
        if (body.dirty) {
            continue;
        }
        const bool awake = body.body->isActive();
        const bool simulated = !body.kinematic && (awake || body.wasAwake);
        body.wasAwake = awake;
        const bool moved = body.positionMoved || body.rotationMoved;
        if (!simulated && !moved) {
            // Bullet never puts a kinematic body to sleep; one that stood still does so here,
            // and a move wakes it again.
            if (body.kinematic && awake) {
                body.body->setActivationState(ISLAND_SLEEPING);
            }
            continue;
        }
        Transform& t = body.rigidbody->GetTransform();
        if (body.kinematic) {
            if (body.positionMoved) {
                t.Position(body.posePosition);
            }
            if (body.rotationMoved) {
                t.Rotation(body.poseRotation);
            }
        } else {
            const btTransform pose = ObjectPose(body);
            t.SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
            PlaceTriggers(scene, body, pose);
        }
        body.positionMoved = false;
        body.rotationMoved = false;
        body.seenTransformCount = ObserveTransform(t);
        // Our own write moves nothing else on the object itself.
        for (ColliderRecord* c : body.colliders) {
            if (c->onBodyObject) {
                c->seenTransformCount = body.seenTransformCount;
            }
        }
        movedParents = movedParents || t.ChildCount() > 0;
    }
    return movedParents;
}

}  // namespace Platform
