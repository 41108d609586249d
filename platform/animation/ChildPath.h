#pragma once

#include <string_view>

namespace Platform {

class Transform;

// The descendant reached through child names separated by '/' ("Body/Arm"), taking the first
// child of each name; root itself for an empty path; nullptr when a name is missing.
Transform* FindByChildPath(Transform& root, std::string_view path);

}  // namespace Platform
