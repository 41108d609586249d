/*
 * Registers the image's authored fields and keeps the fill amount within 0 to 1, also after
 * loading, so an authored 1.5 ends up as 1.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/reflection/Attributes.h"

namespace Platform {

void Image::Describe(TypeBuilder<Image>& t) {
    t.Name("Platform.Image")
        .Module("Platform")
        .Field<&Image::sprite>("sprite")
        .Field<&Image::color>("color")
        .Field<&Image::fillAmount_>("fillAmount", Visibility::Private, SerializeField());
}

void Image::FillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0F, 1.0F);
}

void Image::OnAfterDeserialize() {
    FillAmount(fillAmount_);
}

}  // namespace Platform
