#pragma once

#include <string>

#include "platform/core/Errors.h"

namespace Platform {

// A content file that cannot be used: names the file, the place in it (a JSON pointer such as
// /objects/0/components/1/fields/speed, or a line and column for bad JSON) and what was expected.
class ContentError : public Error {
public:
    ContentError(const std::string& file, const std::string& place, const std::string& problem)
        : Error(file + ": " + place + ": " + problem),
          file_(file),
          place_(place),
          problem_(problem) {}

    const std::string& File() const { return file_; }
    const std::string& Place() const { return place_; }
    const std::string& Problem() const { return problem_; }

private:
    std::string file_;
    std::string place_;
    std::string problem_;
};

}  // namespace Platform
