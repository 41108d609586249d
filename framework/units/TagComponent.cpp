/*
 * Describes the tag flags to reflection and tests them by bit mask. The flags come from authored
 * data, as the component has no setter for them.
 */
#include "framework/units/TagComponent.h"

#include "platform/reflection/Attributes.h"

namespace VORKEngine {

void TagComponent::Describe(Platform::TypeBuilder<TagComponent>& t) {
    t.Name("VORKEngine.TagComponent")
        .Field<&TagComponent::tags>("tags", Platform::Visibility::Private,
                                    Platform::SerializeField());
}

void DescribeEnum(Platform::EnumBuilder<TagComponent::Tag>& t) {
    using Tag = TagComponent::Tag;
    t.Name("VORKEngine.TagComponent.Tag")
        .Flags()
        .Value("Nothing", Tag::Nothing)
        .Value("Castle", Tag::Castle)
        .Value("Stickman", Tag::Stickman)
        .Value("Other", Tag::Other)
        .Value("Ram", Tag::Ram)
        .Value("Rammer", Tag::Rammer)
        .Value("Pool", Tag::Pool)
        .Value("Helicopter", Tag::Helicopter)
        .Value("Summoned", Tag::Summoned)
        .Value("Rogue", Tag::Rogue)
        .Value("Berserk", Tag::Berserk)
        .Value("Bomberman", Tag::Bomberman);
}

// The comparison with tag demands the full combination. With Castle and Ram set (9), asking for
// Ram gives 9 & 8 = 8, true; asking for Castle and Pool (33) gives 1, false.
bool TagComponent::ContainTag(Tag tag) const {
    return (tags & tag) == tag;
}

}  // namespace VORKEngine
