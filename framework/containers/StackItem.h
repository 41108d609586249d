#pragma once

#include <cstdint>
#include <string>

namespace VORKEngine {

// One frame of a call stack.
struct StackItem {
    // "Class.Method(params) " and, when the frame names a file, "file (line)".
    std::string ToString() const;

    std::string Module;
    std::string ClassName;
    std::string MethodName;
    std::string Params;
    std::string FileName;
    int32_t Line = 0;
};

}  // namespace VORKEngine
