/*
 * Registers the dictionary-key marker with reflection by name alone, as it carries no fields.
 */
#include "framework/containers/DictionaryKeyAttribute.h"

namespace VORKEngine {

void DictionaryKeyAttribute::Describe(Platform::TypeBuilder<DictionaryKeyAttribute>& type) {
    type.Name("VORKEngine.DictionaryKeyAttribute");
}

}  // namespace VORKEngine
