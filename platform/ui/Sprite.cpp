/*
 * Describes the sprite asset to the reflection system and checks its picture path. The check is
 * attached to the type as an attribute, and it reports a missing file as a warning, since the
 * sprite can still draw as a plain colour.
 */
#include "platform/ui/Sprite.h"

#include <filesystem>
#include <system_error>

#include "platform/content/Content.h"
#include "platform/content/ContentCheckAttribute.h"
#include "platform/reflection/Attributes.h"

namespace Platform {

void Sprite::Describe(TypeBuilder<Sprite>& t) {
    t.Name("Platform.Sprite")
        .Module("Platform")
        .Attribute(ContentCheck<&Sprite::CheckContent>())
        .Field<&Sprite::texturePath>("texturePath", Visibility::Public, ContentPath())
        .Field<&Sprite::color>("color")
        .Field<&Sprite::size>("size");
}

// Drawing a missing picture only warns, once, as the sprite first shows.
void Sprite::CheckContent(ContentFindings& findings) const {
    // An empty path is a valid choice, the solid colour, and gives no finding.
    if (texturePath.empty()) {
        return;
    }
    std::string problem;
    const std::string file = Content::ResolveFile(texturePath, problem);
    std::error_code error;
    // With the error code passed in, a failing file system query returns false instead of
    // throwing, so it counts as a missing file.
    if (!file.empty() && !std::filesystem::is_regular_file(file, error)) {
        // The location repeats the field name given in Describe; the two have to be renamed
        // together.
        findings.Warning("/fields/texturePath",
                         "expected a picture file, but there is no file " +
                             (std::filesystem::path(Content::Root()) / texturePath).string() +
                             "; the sprite draws as its colour");
    }
}

}  // namespace Platform
