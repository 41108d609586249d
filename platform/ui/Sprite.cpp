#include "platform/ui/Sprite.h"

#include "platform/reflection/Attributes.h"

namespace Platform {

void Sprite::Describe(TypeBuilder<Sprite>& t) {
    t.Name("Platform.Sprite")
        .Module("Platform")
        .Field<&Sprite::texturePath>("texturePath", Visibility::Public, ContentPath())
        .Field<&Sprite::color>("color")
        .Field<&Sprite::size>("size");
}

}  // namespace Platform
