#include "tools/castles/LocationTemplate.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include "tools/castles/JsonParts.h"
#include "tools/castles/Plan.h"

// Every place below is measured from the castle's front wall and door as the first location
// had them, so a bigger castle keeps the same way in: the army gathers 27.5 m before the wall,
// celebrates 4.5 m before it beside the door, and the entry waits 2.3 m past the door. The
// camera frames the first castle between the interface's top bar and its buttons; a bigger
// castle is seen from as much further away as it is bigger, so it fills the same part of the
// screen.

namespace Castles {
namespace {

// Layer of what only the army enters: the castle's entry trigger.
constexpr int kEntryLayer = 10;

// The first castle's height, its banner's tip included, and width.
constexpr double kModelTop = 13.89;
constexpr double kModelWidth = 18;
// Its view: the camera's place from the foot of the front wall, looking down by kPitch, and
// where the fog begins and ends.
constexpr Vec kModelCamera{0, 19, -49.5};
constexpr double kPitch = 21;
constexpr double kModelFogStart = 40;
constexpr double kModelFogEnd = 95;
constexpr double kModelShadowDistance = 90;

struct Places {
    // The outer and inner face of the front wall.
    double outside = 0;
    double inside = 0;
    Vec spawn;
    Vec win;
    Vec entry;
    Vec king;
    // How much further than the first castle's this castle is seen from.
    double view = 1;
    Vec camera;
};

double Top(const Plan& plan) {
    double top = 0;
    for (const Piece& piece : plan.pieces) {
        top = std::max(top, piece.box.Top());
        for (const Piece::Trim& trim : piece.trims) {
            top = std::max(top, piece.box.center.y + trim.box.Top());
        }
    }
    return top;
}

Places Measure(const Recipe& castle) {
    if (!castle.keep.present) {
        throw std::invalid_argument(castle.name + ": the king needs a keep to stand on");
    }
    Places p;
    p.view = std::max(1.0, std::max(Top(LayOut(castle)) / kModelTop, castle.width / kModelWidth));
    p.outside = -castle.depth / 2;
    p.inside = p.outside + castle.wallThickness;
    p.spawn = {0, 0, p.outside - 27.5};
    p.win = {castle.doorWidth / 2 + 4.5, 0, p.outside - 4.5};
    p.entry = {0, 1, p.inside + 2.3};
    // On the keep's top, just behind its front edge.
    p.king = {0, kPlinthHeight + castle.keep.height + 0.05,
              castle.keep.z - castle.keep.depth / 2 + 0.3};
    p.camera = {0, kModelCamera.y * p.view, p.outside + kModelCamera.z * p.view};
    return p;
}

Json Flat(const std::string& name, const Vec& position, const Vec& scale,
          const std::string& material) {
    Json components = Mesh("Plane", material);
    components[1]["fields"]["castShadows"] = false;
    return {{"name", name},
            {"position", Vec3(position)},
            {"scale", Vec3(scale)},
            {"components", std::move(components)}};
}

// From just behind the camera out to the end of the fog, as wide as the view there.
Json Ground(const LocationRecipe& recipe, const Places& places) {
    const double fogEnd = kModelFogEnd * places.view;
    const double front = places.camera.z - 5;
    const double back = places.camera.z + fogEnd;
    const Vec size{std::max(recipe.castle.width + 22, 0.8 * fogEnd), 1, back - front};
    Json ground = Flat("Ground", {0, 0, (front + back) / 2}, size, recipe.ground);
    ground["components"].insert(
        ground["components"].begin(),
        Component("Platform.BoxCollider", {{"center", Vec3({0, -0.5, 0})}}));
    return ground;
}

// From behind the camera to a little way into the castle.
Json Road(const LocationRecipe& recipe, const Places& places) {
    const double from = places.camera.z - 5;
    const double to = places.outside + 4.5;
    return Flat("Road", {0, 0.02, (from + to) / 2}, {recipe.castle.doorWidth + 2, 1, to - from},
                recipe.road);
}

Json PropObject(const Prop& prop, size_t number) {
    Json parts = Json::array();
    for (const PropPart& part : prop.kind.parts) {
        Json object = {{"name", part.name}, {"position", Vec3(part.position)}};
        if (part.rotation.x != 0 || part.rotation.y != 0 || part.rotation.z != 0) {
            object["rotation"] = Vec3(part.rotation);
        }
        object["scale"] = Vec3(part.scale);
        object["components"] = Mesh(part.primitive, part.material);
        parts.push_back(std::move(object));
    }
    Json object = {{"name", prop.kind.name + " " + std::to_string(number)},
                   {"position", Vec3({prop.x, 0, prop.z})}};
    if (prop.turn != 0) {
        object["rotation"] = Vec3({0, prop.turn, 0});
    }
    if (prop.size != 1) {
        object["scale"] = Vec3({prop.size, prop.size, prop.size});
    }
    object["children"] = std::move(parts);
    return object;
}

Json Scenery(const LocationRecipe& recipe) {
    Json children = Json::array();
    for (const Patch& patch : recipe.patches) {
        children.push_back(Flat(patch.name, {patch.x, 0.01, patch.z}, {patch.width, 1, patch.depth},
                                patch.material));
    }
    // Numbered within their kind: Tree 1, Tree 2, Rock 1.
    std::map<std::string, size_t> counts;
    for (const Prop& prop : recipe.props) {
        children.push_back(PropObject(prop, ++counts[prop.kind.name]));
    }
    return {{"name", "Scenery"}, {"id", "scenery"}, {"children", std::move(children)}};
}

Json Region(const std::string& name, const std::string& id, const Vec& position, double x,
            double z) {
    return {{"name", name},
            {"position", Vec3(position)},
            {"components", Json::array({{{"type", "GameRegion2D"},
                                         {"id", id},
                                         {"fields", {{"size", Json::array({Num(x), Num(z)})}}}}})}};
}

Json Entry(const Recipe& castle, const Places& places) {
    return {
        {"name", "Castle Entry"},
        {"layer", kEntryLayer},
        {"position", Vec3(places.entry)},
        {"components",
         Json::array({Component("Platform.BoxCollider",
                                {{"isTrigger", true}, {"size", Vec3({castle.doorWidth, 2, 2})}}),
                      Component("UnitEnterTrigger")})}};
}

Json KingPart(const std::string& name, const Vec& position, const Vec& scale,
              const std::string& primitive, const std::string& material) {
    return {{"name", name},
            {"position", Vec3(position)},
            {"scale", Vec3(scale)},
            {"components", Mesh(primitive, material)}};
}

// Thrown up and out towards the army, over the front wall.
Json King(const Places& places) {
    Json body = Component("Platform.Rigidbody", {{"mass", 1}});
    body["id"] = "kingBody";
    Json king = Component(
        "King", {{"dir", Vec3({0, 1.2, -1})}, {"force", 14}, {"rigidbody", Ref("kingBody")}});
    king["id"] = "king";
    return {
        {"name", "King"},
        {"position", Vec3(places.king)},
        {"scale", Vec3({1.8, 1.8, 1.8})},
        {"components",
         Json::array({body,
                      Component("Platform.CapsuleCollider",
                                {{"radius", 0.35}, {"height", 1.4}, {"center", Vec3({0, 0.7, 0})}}),
                      king})},
        {"children",
         Json::array({KingPart("Robe", {0, 0.55, 0}, {0.7, 0.55, 0.7}, "Capsule", "Banner"),
                      KingPart("Head", {0, 1.25, 0}, {0.42, 0.42, 0.42}, "Sphere", "Skin"),
                      KingPart("Crown", {0, 1.55, 0}, {0.36, 0.25, 0.36}, "Cylinder", "Gold")})}};
}

Json Camera(const LocationRecipe& recipe, const Places& places) {
    return {{"name", "Main Camera"},
            {"position", Vec3(places.camera)},
            {"rotation", Vec3({kPitch, 0, 0})},
            {"components",
             Json::array(
                 {Component("Platform.Camera", {{"isMain", true},
                                                {"fieldOfView", 60},
                                                {"backgroundColor", recipe.sky.background},
                                                {"fogStart", Num(kModelFogStart * places.view)},
                                                {"fogEnd", Num(kModelFogEnd * places.view)}})})}};
}

Json Sun(const Sky& sky, const Places& places) {
    return {
        {"name", "Sun"},
        {"rotation", Vec3(sky.sunRotation)},
        {"components",
         Json::array({Component("Platform.Light",
                                {{"color", sky.sun},
                                 {"intensity", Num(sky.intensity)},
                                 {"ambientColor", sky.ambient},
                                 {"shadowStrength", 0.7},
                                 {"shadowDistance", Num(kModelShadowDistance * places.view)}})})}};
}

}  // namespace

nlohmann::ordered_json LocationTemplate(const LocationRecipe& recipe) {
    const Places places = Measure(recipe.castle);
    const Json root = {
        {"name", recipe.name},
        {"components",
         Json::array(
             {Component("Location", {{"castle", Ref("castle")}, {"spawner", Ref("spawnRegion")}}),
              Component("LocationWinScene",
                        {{"king", Ref("king")}, {"winRegion", Ref("winRegion")}})})},
        {"children", Json::array({Ground(recipe, places),
                                  Road(recipe, places),
                                  {{"template", "templates/castles/" + recipe.castle.name},
                                   {"name", "Castle"},
                                   {"id", "castle"}},
                                  Scenery(recipe),
                                  Region("Spawn Region", "spawnRegion", places.spawn, 10, 6),
                                  Region("Win Region", "winRegion", places.win, 5, 4),
                                  Entry(recipe.castle, places),
                                  King(places),
                                  Camera(recipe, places),
                                  Sun(recipe.sky, places)})}};
    return {{"object", root}};
}

}  // namespace Castles
