#pragma once

#include <string_view>

#include "game/army/Shooter.h"
#include "platform/reflection/Reflect.h"

// A foot archer: walks to its standing point in front of the target and shoots with its bow.
class Rogue : public Shooter {
public:
    VORK_REFLECT_OBJECT(Rogue, ::Shooter)

    static constexpr std::string_view ATTACK_ANIMATION = "AttackBow";

protected:
    std::string_view SwingAnimation() const override { return ATTACK_ANIMATION; }
};
