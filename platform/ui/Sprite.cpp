#include "platform/ui/Sprite.h"

namespace Platform {

void Sprite::Describe(TypeBuilder<Sprite>& t) {
    t.Name("Platform.Sprite")
        .Module("Platform")
        .Field<&Sprite::texturePath>("texturePath")
        .Field<&Sprite::color>("color")
        .Field<&Sprite::size>("size");
}

}  // namespace Platform
