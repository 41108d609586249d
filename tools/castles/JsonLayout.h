#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Castles {

// Writes a template the way people edit one: every object on its own line, and an object with
// children opened up, its components one to a line and its children below; a component too
// long for a line has its fields one to a line, long lists wrapped. Ends with a newline.
std::string LayOutTemplate(const nlohmann::ordered_json& file);

}  // namespace Castles
