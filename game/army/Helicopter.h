#pragma once

#include <string_view>

#include "framework/presentation/DefaultAnimations.h"
#include "game/army/Shooter.h"
#include "platform/math/Vec3.h"
#include "platform/reflection/Reflect.h"

// A flying shooter: flies to its standing point, then, while it attacks, hovers at reduced
// speed from one random point to the next within a square around where the attack began.
class Helicopter : public Shooter {
public:
    VORK_REFLECT_OBJECT(Helicopter, ::Shooter)

    // Where it stood when the attack began: the centre of its hovering.
    Platform::Vec3 attackPosition;
    // The move component's speed factor while attacking.
    float slowmovefactor = 0.5F;
    // Side of the square it hovers in.
    float wanderingRadius = 0.5F;

protected:
    std::string_view SwingAnimation() const override {
        return VORKEngine::DefaultAnimations::ATTACK;
    }
    void EnterAttack() override;
    void AttackStep() override;
    void LeaveAttack() override;
};
