/*
 * Turns a recipe and its laid-out plan into the JSON object tree of one castle's template.
 * CastleTemplate drives it: it gathers the plinth, the piece groups, the door, the segments, the
 * fires and effects, the aim strip and the floor as children, then wraps them in a root that
 * carries the castle's own components. The parts find each other through id strings built from
 * positions in the plan's and recipe's lists, so the functions that write an id and those that
 * refer to it must count the same list in the same order. Nothing is kept between calls, and
 * output order follows those lists.
 */
#include "tools/castles/Template.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "tools/castles/JsonParts.h"

namespace Castles {
namespace {

// The box is taken in the space of the object that carries the component. The root and the floor
// are written without a position, so plan coordinates can be passed straight in.
Json Collider(const Box& box) {
    return Component("Platform.BoxCollider",
                     {{"center", Vec3(box.center)}, {"size", Vec3(box.size)}});
}

// Ids count from one, indices from zero: piece 0 is "p1". The index must be the one in
// plan.pieces, not a place within a group or segment, or the references in SegmentObjects and
// RootComponents would name other pieces.
std::string PieceId(size_t index) {
    return "p" + std::to_string(index + 1);
}

// Heavier stones take a harder push to fall the same way, higher ones a harder one still, so
// a part that dies all at once topples rather than standing on as a stack: from 1.5 metres a
// second at the ground, tipping a little up, and spinning some.
Json Reaction(const Piece& piece, double mass, size_t index) {
    // The spin depends on the piece's index and mass, with 1, 2 and 3 telling the axes apart, so
    // inserting a piece early in the plan changes the spin of those after it. A hash of 0.75 gives
    // half the mass, 0.25 minus half.
    const auto salt = static_cast<int64_t>(index);
    const Vec push{piece.fall.x, 0.35, piece.fall.z};
    const Vec torque{(Hash(salt, 1, 7) - 0.5) * 2 * mass, (Hash(salt, 2, 7) - 0.5) * 2 * mass,
                     (Hash(salt, 3, 7) - 0.5) * 2 * mass};
    // For a mass of 2 centred 10 metres up this is 2 * (1.5 + 3.5) = 10, with a length of 4 beside
    // it.
    const double power = mass * (1.5 + 0.35 * piece.box.center.y);
    // The doubled layer, 18, is halved by this component to 9, the layer the door is given
    // undoubled.
    return Component("DestroySystem.RigitbodyParticle",
                     {{"deathAfterLayer", kDebrisLayer * 2},
                      {"forceVector", Vec3(push)},
                      {"forcePower", {{"min", Num(power)}, {"length", Num(2 * mass)}}},
                      {"torqueVector", Vec3(torque)}});
}

// Builds a piece in one of two layouts. A plain piece is scaled to its box and carries its mesh
// itself; a scaler or a piece with trims stays at scale 1 and hangs its meshes below, so its
// collider must then be given in metres.
Json PieceObject(const Piece& piece, size_t index) {
    const Box& box = piece.box;
    const double volume = box.size.x * box.size.y * box.size.z;
    // A 2 x 1 x 1 stone weighs 1.2. Anything under a third of a cubic metre is held at 0.2, and
    // anything above about 13.3 at 8, which also bounds the push and spin in Reaction.
    const double mass = std::clamp(volume * 0.6, 0.2, 8.0);
    const bool cone = piece.shape == Shape::Cone;
    // Meshes of their own under pieces that change their scale or carry trims.
    const bool meshBelow = piece.scaler || !piece.trims.empty();
    Json object = {{"name", piece.group + " " + std::to_string(index + 1)},
                   {"id", PieceId(index)},
                   {"position", Vec3(box.center)}};
    Json components = Json::array();
    if (!meshBelow) {
        object["scale"] = Vec3(box.size);
        for (Json& mesh : Mesh(cone ? "Cone" : "Box", piece.material)) {
            components.push_back(std::move(mesh));
        }
    }
    // Kinematic, so physics does not move the piece while it is part of the standing castle.
    components.push_back(
        Component("Platform.Rigidbody", {{"mass", Num(mass)}, {"isKinematic", true}}));
    Json collider = Component("Platform.BoxCollider");
    // Written switched off: while the castle stands, the plinth and threshold boxes on the root
    // stand in for it, not its pieces.
    collider["enabled"] = false;
    // A cone's collider is the box of its broad lower part: its tip must neither prop it up
    // on its side nor hold it above what it lies on upside down.
    const Vec size = cone ? Vec{0.7, 0.6, 0.7} : Vec{1, 1, 1};
    // In a unit box from -0.5 to 0.5, this covers -0.5 to 0.1 in height: it rests on the cone's
    // base and leaves the top 0.4 free.
    const Vec center = cone ? Vec{0, -0.2, 0} : Vec{};
    // The piece's own scale is the box's, unless its meshes hang below it.
    const Vec unit = meshBelow ? box.size : Vec{1, 1, 1};
    // With a scaled object the fractions are enough, as its scale multiplies them. Without one
    // they are multiplied here: a cone of 2 x 3 x 2 with trims gets a centre at y = -0.6 and a
    // size of 1.4 x 1.8 x 1.4.
    if (cone) {
        collider["fields"]["center"] =
            Vec3({center.x * unit.x, center.y * unit.y, center.z * unit.z});
    }
    // A plain box writes no size and counts on the component's default filling the object's scale.
    if (meshBelow || cone) {
        collider["fields"]["size"] = Vec3({size.x * unit.x, size.y * unit.y, size.z * unit.z});
    }
    components.push_back(collider);
    components.push_back(Component("VORKEngine.HealthComponent"));
    components.push_back(Reaction(piece, mass, index));
    if (piece.scaler) {
        components.push_back(Component("DestroySystem.ScalerParticle",
                                       {{"scaleDiaposon", {{"min", 0.55}, {"length", 0.45}}}}));
    }
    object["components"] = std::move(components);
    if (meshBelow) {
        // The box's size goes on this child and not on the piece, or it would multiply the trims
        // too: under a box 3 metres tall, a trim placed 1 metre up would land at 3.
        Json children =
            Json::array({{{"name", "Mesh"},
                          {"scale", Vec3(box.size)},
                          {"components", Mesh(cone ? "Cone" : "Box", piece.material)}}});
        for (size_t i = 0; i < piece.trims.size(); ++i) {
            const Piece::Trim& trim = piece.trims[i];
            children.push_back({{"name", "Trim " + std::to_string(i + 1)},
                                {"position", Vec3(trim.box.center)},
                                {"scale", Vec3(trim.box.size)},
                                {"components", Mesh("Box", trim.material)}});
        }
        object["children"] = std::move(children);
    }
    return object;
}

// Makes one object per group name, in the order the names first appear in the plan. The map sorts
// by name, so that order is kept in a list of its own. Groups get no position, which leaves their
// pieces in the castle's space.
Json Groups(const Plan& plan) {
    std::vector<std::string> order;
    std::map<std::string, Json> groups;
    for (size_t i = 0; i < plan.pieces.size(); ++i) {
        const std::string& name = plan.pieces[i].group;
        if (groups.find(name) == groups.end()) {
            order.push_back(name);
            groups[name] = Json::array();
        }
        // Passes the index in the whole plan, so names and ids run on across groups instead of
        // starting again in each.
        groups[name].push_back(PieceObject(plan.pieces[i], i));
    }
    Json objects = Json::array();
    // Each name is in the list once, so its array can be moved out.
    for (const std::string& name : order) {
        objects.push_back({{"name", name}, {"children", std::move(groups[name])}});
    }
    return objects;
}

// Only draws the plinths. Their colliders are shared out between the root and the rubble floor.
Json PlinthObject(const Recipe& recipe, const Plan& plan) {
    Json children = Json::array();
    for (size_t i = 0; i < plan.plinths.size(); ++i) {
        const Box& box = plan.plinths[i];
        children.push_back({{"name", "Plinth " + std::to_string(i + 1)},
                            {"position", Vec3(box.center)},
                            {"scale", Vec3(box.size)},
                            {"components", Mesh("Box", recipe.palette.plinth)}});
    }
    return {{"name", "Plinth"}, {"children", std::move(children)}};
}

// The order of plan.planks is carried into details, so the door component gets its planks in
// breaking order.
Json DoorObject(const Plan& plan) {
    Json details = Json::array();
    Json children = Json::array();
    for (size_t i = 0; i < plan.planks.size(); ++i) {
        const Plank& plank = plan.planks[i];
        const std::string name = "Plank " + std::to_string(i + 1);
        const std::string id = "plank" + std::to_string(i + 1);
        details.push_back(Ref(id));
        Json components = Mesh("Box", plank.material);
        components.push_back(Component("Platform.Rigidbody", {{"isKinematic", true}}));
        components.push_back(Component("Platform.BoxCollider"));
        // The holder carries the plank's place relative to the door, which leaves the plank itself
        // at zero inside it. Without the subtraction the door's position would count twice.
        const Vec holder{plank.box.center.x - plan.door.x, plank.box.center.y - plan.door.y,
                         plank.box.center.z - plan.door.z};
        children.push_back({{"name", name + " Holder"},
                            {"position", Vec3(holder)},
                            {"children", Json::array({{{"name", name},
                                                       {"id", id},
                                                       {"scale", Vec3(plank.box.size)},
                                                       {"components", std::move(components)}}})}});
    }
    // Stays quiet until it is played: it does not start on its own, its rate is zero, and its
    // particles come from one burst of 14.
    children.push_back({{"name", "Splinters"},
                        {"id", "splinters"},
                        {"position", Vec3({0, 1.6, -0.3})},
                        {"rotation", Vec3({-90, 0, 0})},
                        {"components", Json::array({Component(
                                           "Platform.ParticleSystem",
                                           {{"playOnAwake", false},
                                            {"looping", false},
                                            {"duration", 0.2},
                                            {"emissionRate", 0},
                                            {"bursts", Json::array({{{"time", 0}, {"count", 14}}})},
                                            {"startLifetime", {{"min", 0.5}, {"max", 0.9}}},
                                            {"startSpeed", {{"min", 2}, {"max", 4}}},
                                            {"startSize", {{"min", 0.08}, {"max", 0.16}}},
                                            {"endSizeFactor", 0.6},
                                            {"startColor", "#8a5a32ff"},
                                            {"endColor", "#6b442600"},
                                            {"gravityModifier", 1.2},
                                            {"spreadAngle", 60},
                                            {"radius", 0.8},
                                            {"simulationSpace", "World"}})})}});
    // Planks fly into the courtyard, away from the ram.
    const Json door =
        Component("Door", {{"deathAfterLayer", kDebrisLayer},
                           {"details", std::move(details)},
                           {"particleSystem", Ref("splinters")},
                           {"explosionPosition", Vec3({plan.door.x, 1, plan.door.z - 1.2})},
                           {"minPercent", 0.5},
                           {"forceVector", Vec3({0, 0.3, 1})},
                           {"impulseStrengthRange", {{"min", 3}, {"length", 3}}},
                           {"destroySound", Asset("sounds/DoorBreak")},
                           {"hitSound", Asset("sounds/DoorHit")},
                           {"collapseSound", Asset("sounds/DoorCollapse")}});
    // Planks and splinters are placed relative to this object, while explosionPosition is written
    // in the castle's coordinates, 1.2 metres out from the door on the -z side.
    return {{"name", "Door"},
            {"id", "door"},
            {"position", Vec3(plan.door)},
            {"components", Json::array({Component("Platform.AudioSource"), door})},
            {"children", std::move(children)}};
}

// Sorts piece references into their segments, then writes one destroyer per segment. It throws
// std::invalid_argument when a piece fits none, so a recipe must cover each part down to its
// lowest piece.
Json SegmentObjects(const Recipe& recipe, const Plan& plan) {
    std::vector<Json> particles(recipe.segments.size(), Json::array());
    for (size_t i = 0; i < plan.pieces.size(); ++i) {
        const Piece& piece = plan.pieces[i];
        const auto takes = [&piece](const Segment& segment) {
            // The small allowance keeps rounding from dropping a piece: a bottom computed as
            // 2.9999999 still counts as 3.
            return piece.box.Bottom() >= segment.from - 1e-6 &&
                   std::find(segment.parts.begin(), segment.parts.end(), piece.part) !=
                       segment.parts.end();
        };
        // The search follows recipe order, so a higher cut of a part must be listed before a lower
        // one. With Towers from 6 and then Towers from 0, a piece at 7 goes to the first and one
        // at 4 to the second; swapped, the segment from 0 would take both.
        const auto found = std::find_if(recipe.segments.begin(), recipe.segments.end(), takes);
        if (found == recipe.segments.end()) {
            throw std::invalid_argument(recipe.name + ": a piece of " + piece.part + " at " +
                                        std::to_string(piece.box.Bottom()) + " m is in no segment");
        }
        particles[static_cast<size_t>(found - recipe.segments.begin())].push_back(Ref(PieceId(i)));
    }
    Json children = Json::array();
    // A segment that took no pieces is still written with an empty list, because Timeline refers
    // to each segment's id.
    for (size_t s = 0; s < recipe.segments.size(); ++s) {
        children.push_back(
            {{"name", recipe.segments[s].name},
             {"id", "segment" + std::to_string(s + 1)},
             {"components", Json::array({Component("SegmentDestroyer",
                                                   {{"particles", std::move(particles[s])}})})}});
    }
    return {{"name", "Segments"}, {"children", std::move(children)}};
}

// Segments and keys are parallel lists: entry s of one belongs to entry s of the other. The fire
// references count recipe.fires while CastleTemplate creates the objects from plan.fires, so the
// two must match in length and order.
Json Timeline(const Recipe& recipe) {
    Json fires = Json::array();
    for (size_t i = 0; i < recipe.fires.size(); ++i) {
        fires.push_back({{"key", Num(recipe.fires[i].key)},
                         {"specialEffect", Ref("fire" + std::to_string(i + 1))}});
    }
    Json segments = Json::array();
    Json keys = Json::array();
    for (size_t s = 0; s < recipe.segments.size(); ++s) {
        segments.push_back(Ref("segment" + std::to_string(s + 1)));
        keys.push_back(Num(recipe.segments[s].key));
    }
    return {{"fireInfos", std::move(fires)},
            {"segments", std::move(segments)},
            {"keys", std::move(keys)}};
}

// A plinth's collider, reaching below the ground so that rays along it meet it.
Box PlinthCollider(const Box& plinth) {
    // The box runs from 0.5 below the ground to the plinth's top. A top at 0.5 gives a centre at y
    // = 0 and a height of 1.
    return {{plinth.center.x, (plinth.Top() - 0.5) / 2, plinth.center.z},
            {plinth.size.x, plinth.Top() + 0.5, plinth.size.z}};
}

// Whether a line along the ground towards +z meets this plinth before any other plinth or the
// threshold, somewhere across it.
bool FacesTheArmy(const Box& plinth, const Plan& plan) {
    // Samples run across the plinth every 5 cm, the first 2.5 cm in from its left edge.
    constexpr double kStep = 0.05;
    const double left = plinth.center.x - plinth.size.x / 2;
    const double right = plinth.center.x + plinth.size.x / 2;
    for (double x = left + kStep / 2; x < right; x += kStep) {
        const Box* first = &plinth;
        auto meetsEarlier = [&](const Box& box) {
            // Both comparisons are strict. A box whose front face is level with the plinth's does
            // not displace it, so of two level plinths neither hides the other, and the plinth
            // meeting itself in the loop below changes nothing.
            if (std::abs(x - box.center.x) < box.size.x / 2 &&
                box.center.z - box.size.z / 2 < first->center.z - first->size.z / 2) {
                first = &box;
            }
        };
        for (const Box& other : plan.plinths) {
            meetsEarlier(other);
        }
        meetsEarlier(plan.threshold);
        // One clear line is enough: a plinth half hidden behind another still faces the army.
        if (first == &plinth) {
            return true;
        }
    }
    return false;
}

Json RootComponents(const Recipe& recipe, const Plan& plan) {
    Json components = Json::array({Component("VORKEngine.TagComponent", {{"tags", "Castle"}})});
    // The plinths the army meets first stand in for the castle in rays along the ground (its
    // aim), and hold up what falls on them. The army takes the first of the castle's colliders
    // its query reports, in no order of distance: one further in would send it into the castle.
    for (const Box& plinth : plan.plinths) {
        // CastleTemplate uses the opposite of this test for the floor, so each plinth gets its
        // collider in exactly one of the two places. Change both together.
        if (FacesTheArmy(plinth, plan)) {
            components.push_back(Collider(PlinthCollider(plinth)));
        }
    }
    // Goes in as the plan gives it, without the reach below the ground that PlinthCollider adds.
    components.push_back(Collider(plan.threshold));
    components.push_back(
        Component("Platform.Rigidbody", {{"isKinematic", true}, {"useGravity", false}}));
    components.push_back(
        Component("VORKEngine.HealthComponent", {{"hpMax", Num(recipe.hpMax)},
                                                 {"hp", Num(recipe.hpMax)},
                                                 {"attackOffsetRegion", Ref("aimSpread")}}));
    components.push_back(Component("VORKEngine.AttackTargetComponent"));
    Json path = Json::array();
    for (const Vec& point : plan.enterPath) {
        path.push_back(Vec3(point));
    }
    components.push_back(Component("Castle", {{"door", Ref("door")},
                                              {"localEnterPath", std::move(path)},
                                              {"dooEfect", Ref("doorEffect")}}));
    Json particles = Json::array();
    // Lists every piece, whatever its segment, in plan order.
    for (size_t i = 0; i < plan.pieces.size(); ++i) {
        particles.push_back(Ref(PieceId(i)));
    }
    components.push_back(Component("CastleDestroyer", {{"particles", std::move(particles)},
                                                       {"timelineModule", Timeline(recipe)}}));
    return components;
}

}  // namespace

// Expects the plan laid out from this same recipe, since segments, keys and fires are matched
// between the two by part name or position. An uncovered piece makes it throw from SegmentObjects
// before anything is returned.
nlohmann::ordered_json CastleTemplate(const Recipe& recipe, const Plan& plan) {
    Json children = Json::array({PlinthObject(recipe, plan)});
    // The array returned by Groups lives until the loop ends, so its elements can be moved from.
    for (Json& group : Groups(plan)) {
        children.push_back(std::move(group));
    }
    children.push_back(DoorObject(plan));
    children.push_back(SegmentObjects(recipe, plan));
    // Each fire is written inactive, under the id that Timeline pairs with its key.
    for (size_t i = 0; i < plan.fires.size(); ++i) {
        children.push_back({{"template", "templates/FireEffect"},
                            {"name", "Fire " + std::to_string(i + 1)},
                            {"id", "fire" + std::to_string(i + 1)},
                            {"active", false},
                            {"position", Vec3(plan.fires[i])}});
    }
    children.push_back({{"template", "templates/DoorEffect"},
                        {"name", "Door Effect"},
                        {"id", "doorEffect"},
                        {"active", false},
                        {"position", Vec3({plan.door.x, 0.02, plan.door.z})}});
    // Missiles aim at a random point of this strip in front of the wall: its points are taken
    // as offsets from the castle's position, which is the world's origin.
    children.push_back(
        {{"name", "Aim Spread"},
         {"id", "aimSpread"},
         {"position", Vec3(plan.aim.center)},
         {"components",
          Json::array({Component(
              "GameRegion2D", {{"size", Json::array({Num(plan.aim.size.x), Num(plan.aim.size.z)})},
                               {"layerMask", 0}})})}});
    // A floor of its own under the castle and around it, for what falls, with the plinths the
    // army never meets first, which hold up what falls on them too.
    const double reach = 25;
    // The slab's top lies at -0.01, a centimetre under the ground, and it reaches 25 metres past
    // each side: a castle 20 wide gets a floor 70 wide. It sits on an object with its own
    // rigidbody because the root's colliders stand in for the castle.
    Json floor = Json::array(
        {Component("Platform.Rigidbody", {{"isKinematic", true}, {"useGravity", false}}),
         Collider({{0, -0.51, 0}, {recipe.width + 2 * reach, 1, recipe.depth + 2 * reach}})});
    for (const Box& plinth : plan.plinths) {
        if (!FacesTheArmy(plinth, plan)) {
            floor.push_back(Collider(PlinthCollider(plinth)));
        }
    }
    children.push_back({{"name", "Rubble Floor"}, {"components", std::move(floor)}});
    Json root = {{"name", recipe.name},
                 {"components", RootComponents(recipe, plan)},
                 {"children", std::move(children)}};
    return {{"object", std::move(root)}};
}

}  // namespace Castles
