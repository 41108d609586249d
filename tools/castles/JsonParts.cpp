/*
 * Builds the small JSON values and component objects that templates are put together from.
 */
#include "tools/castles/JsonParts.h"

#include <cmath>
#include <cstdint>

namespace Castles {

Json Num(double value) {
    const double rounded = Round(value);
    // 3.0004 becomes the integer 3, while 2.5 stays a double, as does a whole number of 1e9 or
    // more.
    if (rounded == std::floor(rounded) && std::abs(rounded) < 1e9) {
        return static_cast<int64_t>(rounded);
    }
    return rounded;
}

Json Vec3(const Vec& v) {
    return Json::array({Num(v.x), Num(v.y), Num(v.z)});
}

Json Ref(const std::string& id) {
    return {{"ref", id}};
}

Json Asset(const std::string& path) {
    return {{"asset", path}};
}

Json Component(const std::string& type, Json fields) {
    Json component = {{"type", type}};
    if (!fields.empty()) {
        component["fields"] = std::move(fields);
    }
    return component;
}

// LocationTemplate.cpp reaches the renderer as entry 1 to turn its shadows off, so the order of
// the two must hold.
Json Mesh(const std::string& primitive, const std::string& material) {
    return Json::array({Component("Platform.MeshFilter", {{"primitive", primitive}}),
                        Component("Platform.MeshRenderer",
                                  {{"materials", Json::array({Asset("materials/" + material)})}})});
}

}  // namespace Castles
