#include "framework/containers/StackItem.h"

namespace VORKEngine {

std::string StackItem::ToString() const {
    std::string text = ClassName + "." + MethodName + "(" + Params + ") ";
    if (!FileName.empty()) {
        text += FileName + " (" + std::to_string(Line) + ")";
    }
    return text;
}

}  // namespace VORKEngine
