#pragma once

#include <cstdint>

#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine {

// Flags saying what kind of object this is.
class TagComponent : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(TagComponent, ::Platform::SceneComponent)

    // Values combine by bitwise or.
    enum class Tag : int32_t {
        Nothing = 0,
        Castle = 1,
        Stickman = 2,
        Other = 4,
        Ram = 8,
        Rammer = 16,
        Pool = 32,
        Helicopter = 64,
        Summoned = 128,
        Rogue = 256,
        Berserk = 512,
        Bomberman = 1024,
    };

    Tag Tags() const { return tags; }
    // Whether every flag of tag is set; Nothing is always contained.
    bool ContainTag(Tag tag) const;

private:
    Tag tags = Tag::Nothing;
};

constexpr TagComponent::Tag operator|(TagComponent::Tag a, TagComponent::Tag b) {
    return static_cast<TagComponent::Tag>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr TagComponent::Tag operator&(TagComponent::Tag a, TagComponent::Tag b) {
    return static_cast<TagComponent::Tag>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

VORK_REFLECT_ENUM(TagComponent::Tag)

}  // namespace VORKEngine
