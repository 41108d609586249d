#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "tools/castles/Masonry.h"

namespace Castles {

// The pieces of content files the templates are written from.
using Json = nlohmann::ordered_json;

// Whole numbers without a ".0", the rest to the millimetre.
Json Num(double value);
Json Vec3(const Vec& v);
// A reference to an id of the same file.
Json Ref(const std::string& id);
Json Asset(const std::string& path);
Json Component(const std::string& type, Json fields = Json::object());
// A primitive drawn in a material of materials/.
Json Mesh(const std::string& primitive, const std::string& material);

}  // namespace Castles
