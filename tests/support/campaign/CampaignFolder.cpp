/*
 * Writes a campaign to disk: a copy of the shipped content whose main scene is replaced by one put
 * together here as JSON. Small helpers make objects, components and references; Location, Castle,
 * Door, King, Flow and Screens combine them, and Scene gathers the result. Parts are linked by
 * string ids: a Ref names its target by the same text that the target was given, so a renamed id
 * has to change at both ends. The spec sets the number of castles, their hit points and the
 * starting money.
 */
#include "tests/support/campaign/CampaignFolder.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <utility>

namespace Tests {
namespace {

using Json = nlohmann::json;

// Locations stand side by side along x, at 0, 120, 240 and so on. The ground of each is 80 wide,
// so 40 units of empty space part them.
constexpr float kLocationSpacing = 120.0F;
constexpr float kCastleZ = 32.0F;
constexpr int kPlanks = 4;
constexpr int kBattlements = 6;
// Dead battlements go to layer kDeathLayer >> 1, loose planks to kPlankLayer.
constexpr int kDeathLayer = 16;
constexpr int kPlankLayer = 9;

// Ids name objects and components alike: "castle1" is an object, "door1" the Door component on
// one.
Json Ref(const std::string& id) {
    Json ref;
    ref["ref"] = id;
    return ref;
}

Json Asset(const std::string& path) {
    Json asset;
    asset["asset"] = path;
    return asset;
}

// Json holds doubles, so 0.6F is written as 0.6000000238418579 and turns back into the same float
// when read as one.
Json Vec(float x, float y, float z) {
    return Json::array({x, y, z});
}

// The second number is a length, not an upper end: Range(0.4F, 0.6F) reaches to 1.
Json Range(float min, float length) {
    Json range;
    range["min"] = min;
    range["length"] = length;
    return range;
}

// An object of the scene, with its components and children added by the calls below.
Json Object(const std::string& name, Json position = Vec(0, 0, 0)) {
    Json object;
    object["name"] = name;
    object["position"] = std::move(position);
    object["components"] = Json::array();
    object["children"] = Json::array();
    return object;
}

Json Instance(const std::string& templatePath, const std::string& id) {
    Json object;
    object["template"] = templatePath;
    object["id"] = id;
    return object;
}

// Returns the component inside the object's array, so a caller can still set keys such as
// "enabled". The reference lasts only until the next Add to the same object, which may move the
// array's elements. An empty id writes no id key.
Json& Add(Json& object, const std::string& type, Json fields = Json::object(),
          const std::string& id = {}) {
    Json component;
    component["type"] = type;
    component["fields"] = std::move(fields);
    if (!id.empty()) {
        component["id"] = id;
    }
    object["components"].push_back(std::move(component));
    return object["components"].back();
}

void Child(Json& parent, Json child) {
    parent["children"].push_back(std::move(child));
}

void AddBody(Json& object, bool kinematic, bool gravity = true) {
    Json fields;
    fields["isKinematic"] = kinematic;
    fields["useGravity"] = gravity;
    Add(object, "Platform.Rigidbody", fields);
}

Json& AddBox(Json& object, Json size, Json center = Vec(0, 0, 0)) {
    Json fields;
    fields["size"] = std::move(size);
    fields["center"] = std::move(center);
    return Add(object, "Platform.BoxCollider", fields);
}

Json Pool(const std::string& name, const std::string& id, int max, const std::string& asset) {
    Json pool = Object(name);
    pool["id"] = id;
    Json fields;
    fields["max"] = max;
    fields["template"] = Asset(asset);
    Add(pool, "VORKEngine.PoolSystem.Pool", fields);
    return pool;
}

// Locations count from 1 and k from 0: Id("plank", 0, 2) is "plank1_2", and without k Id("castle",
// 0) is "castle1".
std::string Id(const std::string& what, size_t location, int k = -1) {
    return what + std::to_string(location + 1) + (k < 0 ? "" : "_" + std::to_string(k));
}

// Plank k of the door, held until ram blows knock it out. Held planks go back to the origin
// of their parent, so each has a slot of its own.
Json PlankSlot(size_t location, int k) {
    // The slots stand at x -0.93, -0.31, 0.31 and 0.93. Planks 0.6 wide leave gaps of 0.02, and at
    // 4.6 high they reach from the ground at 0 up to 4.6.
    Json slot = Object("Slot " + std::to_string(k + 1),
                       Vec(-0.93F + 0.62F * static_cast<float>(k), -0.2F, 0.0F));
    Json plank = Object("Plank " + std::to_string(k + 1));
    plank["id"] = Id("plank", location, k);
    AddBody(plank, true);
    AddBox(plank, Vec(0.6F, 4.6F, 0.3F));
    Child(slot, std::move(plank));
    return slot;
}

// Battlement k on top of the front wall; the even ones also shrink as they are hurt.
Json Battlement(size_t location, int k) {
    // The six stand at x -5, -3, -1, 1, 3 and 5, evenly about the middle of the wall.
    Json piece = Object("Battlement " + std::to_string(k + 1),
                        Vec(-5.0F + 2.0F * static_cast<float>(k), 6.5F, -4.0F));
    piece["id"] = Id("piece", location, k);
    Json health;
    health["hpMax"] = 1;
    health["hp"] = 1;
    Add(piece, "VORKEngine.HealthComponent", health);
    AddBody(piece, true);
    // Set on the component, beside its fields, not among them.
    AddBox(piece, Vec(1, 1, 1))["enabled"] = false;
    Json falls;
    falls["deathAfterLayer"] = kDeathLayer;
    // Sideways, off the way in, where the ram and the army walk.
    falls["forceVector"] = Vec(k < kBattlements / 2 ? -1.0F : 1.0F, 0.5F, 0.0F);
    falls["forcePower"] = Range(1, 1);
    falls["torqueVector"] = Vec(0.3F, 0.0F, 0.2F);
    falls["isSetParentToNull"] = k == 0;
    Add(piece, "DestroySystem.RigitbodyParticle", falls);
    if (k % 2 == 0) {
        Json shrinks;
        shrinks["scaleDiaposon"] = Range(0.4F, 0.6F);
        Add(piece, "DestroySystem.ScalerParticle", shrinks);
    }
    return piece;
}

// Takes the location's x because explosionPosition is given as a scene point, while the door's own
// position is relative to the castle. The door stands at z 28, 4 in front of the blast at 32.
Json Door(size_t location, float x) {
    Json door = Object("Door", Vec(0, 2.5F, -4));
    Json fields;
    fields["deathAfterLayer"] = kPlankLayer;
    fields["details"] = Json::array();
    for (int k = 0; k < kPlanks; ++k) {
        Child(door, PlankSlot(location, k));
        fields["details"].push_back(Ref(Id("plank", location, k)));
    }
    // Behind the door, so that its planks are blown out of the castle, not in.
    fields["explosionPosition"] = Vec(x, 2.5F, kCastleZ);
    fields["forceVector"] = Vec(1, 0.5F, -0.3F);
    fields["impulseStrengthRange"] = Range(1, 2);
    Add(door, "Door", fields, Id("door", location));
    return door;
}

Json Castle(size_t location, float x, float hitPoints) {
    Json castle = Object("Castle " + std::to_string(location + 1), Vec(0, 0, kCastleZ));
    castle["id"] = Id("castle", location);
    Json tag;
    tag["tags"] = "Castle";
    Add(castle, "VORKEngine.TagComponent", tag);
    // The door's box fills x -1.6 to 1.6 and the two walls run on from there to -8 and 8, so the
    // front has no gap.
    AddBox(castle, Vec(3.2F, 5.5F, 0.6F), Vec(0, 2.25F, -4));
    AddBox(castle, Vec(6.4F, 5.5F, 1), Vec(-4.8F, 2.25F, -4));
    AddBox(castle, Vec(6.4F, 5.5F, 1), Vec(4.8F, 2.25F, -4));
    AddBody(castle, true, false);
    Json health;
    health["hpMax"] = hitPoints;
    health["hp"] = hitPoints;
    Add(castle, "VORKEngine.HealthComponent", health);
    Add(castle, "VORKEngine.AttackTargetComponent");

    Json fields;
    // The door and its effect are added further down, as children, so a Ref may point ahead in the
    // scene.
    fields["door"] = Ref(Id("door", location));
    fields["dooEfect"] = Ref(Id("doorEffect", location));
    // Scene points, not castle ones: the second location has x 120, and z runs 27, 30, 37, from
    // before the wall at 28 to inside the entry trigger, which spans 34 to 38.
    fields["localEnterPath"] =
        Json::array({Vec(x, 0, kCastleZ - 5), Vec(x, 0, kCastleZ - 2), Vec(x, 0, kCastleZ + 5)});
    Add(castle, "Castle", fields);

    Json battlements = Object("Battlements");
    Json pieces = Json::array();
    for (int k = 0; k < kBattlements; ++k) {
        Child(battlements, Battlement(location, k));
        pieces.push_back(Ref(Id("piece", location, k)));
    }
    Json fire;
    fire["key"] = 0.5F;
    fire["specialEffect"] = Ref(Id("fire", location));
    Json timeline;
    // Json::array keeps a list of one a list; bare braces around a single Json can come out as the
    // element itself.
    timeline["fireInfos"] = Json::array({fire});
    timeline["segments"] = Json::array({Ref(Id("segment", location))});
    timeline["keys"] = Json::array({0.7F});
    Json destroyer;
    destroyer["particles"] = pieces;
    destroyer["timelineModule"] = timeline;
    Add(castle, "CastleDestroyer", destroyer);

    Json tower = Object("Tower");
    Json segment;
    // The last two battlements, "piece1_4" and "piece1_5" in the first castle, are in the
    // destroyer's own list as well as in this segment.
    segment["particles"] = Json::array({Ref(Id("piece", location, kBattlements - 2)),
                                        Ref(Id("piece", location, kBattlements - 1))});
    Add(tower, "SegmentDestroyer", segment, Id("segment", location));

    Json flames = Instance("templates/FireEffect", Id("fire", location));
    flames["position"] = Vec(3, 6, -3);
    flames["active"] = false;
    Json doorEffect = Instance("templates/DoorEffect", Id("doorEffect", location));
    doorEffect["position"] = Vec(0, 1, -4.5F);
    doorEffect["active"] = false;

    Child(castle, Door(location, x));
    Child(castle, std::move(battlements));
    Child(castle, std::move(tower));
    Child(castle, std::move(flames));
    Child(castle, std::move(doorEffect));
    return castle;
}

// A region whose points lie at its object's height: nothing below it counts as ground.
Json Region(const std::string& name, Json position, float sizeX, float sizeZ,
            const std::string& id) {
    Json region = Object(name, std::move(position));
    Json fields;
    fields["size"] = Json::array({sizeX, sizeZ});
    fields["layerMask"] = 0;
    Add(region, "GameRegion2D", fields, id);
    return region;
}

// Children are placed relative to the root, so the root's x moves the whole location; only values
// given as scene points need x again. The first location alone starts active.
Json Location(size_t location, float hitPoints) {
    const float x = kLocationSpacing * static_cast<float>(location);
    Json root = Object("Location " + std::to_string(location + 1), Vec(x, 0, 0));
    root["active"] = location == 0;
    Json fields;
    fields["castle"] = Ref(Id("castle", location));
    fields["spawner"] = Ref(Id("spawn", location));
    Add(root, "Location", fields, Id("location", location));

    // The box is 1 high and centred at -0.5, which puts the top of the ground at y 0; it spans z
    // -40 to 60.
    Json ground = Object("Ground", Vec(0, -0.5F, 10));
    AddBox(ground, Vec(80, 1, 100));
    Child(root, std::move(ground));
    Child(root, Castle(location, x, hitPoints));
    // Beside the castle, not on it: its body would take the trigger for one of its own shapes.
    Json entry = Object("Entry", Vec(0, 1.2F, kCastleZ + 4));
    // Has to agree with the entry layer in PhysicsLayers, which meets only the army's.
    entry["layer"] = 10;
    Json trigger;
    trigger["isTrigger"] = true;
    trigger["size"] = Vec(4, 2, 4);
    Add(entry, "Platform.BoxCollider", trigger);
    Add(entry, "UnitEnterTrigger");
    Child(root, std::move(entry));
    Child(root, Region("Spawn Region", Vec(0, 0, -14), 16, 8, Id("spawn", location)));
    return root;
}

Json King() {
    Json king = Object("King", Vec(0, 8, kCastleZ + 3));
    // Added directly, not through AddBody, because the King component below needs an id to refer
    // to.
    Add(king, "Platform.Rigidbody", Json::object(), "kingBody");
    Json sphere;
    sphere["radius"] = 0.4F;
    Add(king, "Platform.SphereCollider", sphere);
    Json fields;
    fields["dir"] = Vec(0, 3, -4);
    fields["force"] = 6;
    fields["rigidbody"] = Ref("kingBody");
    Add(king, "King", fields, "king");
    return king;
}

// The manager and the march get the same unit ids and the same ram. The manager is given its pools
// in two ways: the units' by id, the upgrade effects' by the name of the pool object, which has to
// match the one in Scene.
Json Flow(const CampaignSpec& spec) {
    const Json ids = Json::array({1, 2, 3});
    Json flow = Object("Flow");
    Json manager;
    manager["allUnitIDs"] = ids;
    manager["ram"] = Ref("ram");
    manager["rammerPool"] = Ref("rammers");
    manager["roguePool"] = Ref("rogues");
    manager["helicopterPool"] = Ref("helicopters");
    manager["unitsQueue"] =
        Json::array({"Rammer", "Archer", "Rammer", "Helicopter", "Rammer", "Archer"});
    manager["countUpgrade"] = Asset("resources/upgrades/Army");
    manager["speedUpgrade"] = Asset("resources/upgrades/Speed");
    manager["strengthUpgrade"] = Asset("resources/upgrades/Strength");
    manager["currencyType"] = Asset("resources/Gold");
    manager["king"] = Ref("king");
    manager["speedEffectPoolName"] = "UpgradeEffects";
    manager["strengthEffectPoolName"] = "UpgradeEffects";
    manager["startedMoney"] = spec.startedMoney;
    Add(flow, "GameManager", manager);
    Json march;
    march["allUnitIDs"] = ids;
    march["ram"] = Ref("ram");
    march["winRegion"] = Ref("win");
    Add(flow, "GlobalAI", march);
    Json income;
    income["currencyType"] = Asset("resources/Gold");
    Add(flow, "Income", income);
    return flow;
}

Json Screens() {
    Json screens = Object("Screens");
    Json fields;
    fields["HUD"] = Ref("hud");
    fields["MAINMENU"] = Ref("menu");
    fields["VICTORY"] = Ref("victory");
    Add(screens, "UIManager", fields);
    return screens;
}

// The army on layer 8 touches everything but itself; the entry trigger, on layer 10, only the
// army: loose stones and planks fall through it unheard.
Json PhysicsLayers() {
    Json layers = Object("Physics Layers");
    Json army;
    army["layer"] = 8;
    // All bits but bit 8, written as -257; the entry's mask below is bit 8 alone, 256.
    army["collidesWith"] = ~(1 << 8);
    Json entry;
    entry["layer"] = 10;
    entry["collidesWith"] = 1 << 8;
    Json fields;
    fields["layers"] = Json::array({army, entry});
    Add(layers, "Platform.PhysicsLayers", fields);
    return layers;
}

Json Scene(const CampaignSpec& spec) {
    Json objects = Json::array();
    objects.push_back(PhysicsLayers());
    objects.push_back(Pool("Arrows", "arrows", 60, "templates/Arrow"));
    objects.push_back(Pool("Bolts", "bolts", 60, "templates/Bolt"));
    objects.push_back(Pool("Rockets", "rockets", 40, "templates/Rocket"));
    objects.push_back(Pool("Rammers", "rammers", 20, "templates/Rammer"));
    objects.push_back(Pool("Rogues", "rogues", 20, "templates/Rogue"));
    objects.push_back(Pool("Helicopters", "helicopters", 10, "templates/Helicopter"));
    objects.push_back(Pool("UpgradeEffects", "upgradeEffects", 40, "templates/UpgradeEffect"));
    // Needs at least one castle: the location manager below starts at "location1", the id that
    // index 0 gets.
    for (size_t i = 0; i < spec.castleHitPoints.size(); ++i) {
        objects.push_back(Location(i, spec.castleHitPoints[i]));
    }
    Json ram = Instance("templates/Ram", "ram");
    ram["name"] = "Ram";
    ram["position"] = Vec(0, 0, 2);
    objects.push_back(std::move(ram));
    objects.push_back(King());
    objects.push_back(Region("Win Region", Vec(0, 0, 18), 12, 6, "win"));

    Json locations = Object("Locations");
    Json current;
    current["current"] = Ref("location1");
    Add(locations, "LocationManager", current);
    objects.push_back(std::move(locations));

    objects.push_back(Instance("templates/HUD", "hud"));
    Json menu = Instance("templates/MainMenuScreen", "menu");
    menu["active"] = false;
    objects.push_back(std::move(menu));
    Json popups = Object("Popups");
    Json canvas;
    canvas["referenceResolution"] = Json::array({1080, 1920});
    Add(popups, "Platform.Canvas", canvas);
    Child(popups, Instance("templates/VictoryWindow", "victory"));
    objects.push_back(std::move(popups));
    objects.push_back(Screens());
    objects.push_back(Flow(spec));

    Json scene;
    scene["objects"] = std::move(objects);
    return scene;
}

}  // namespace

// The copy overwrites what is there, so it has to come first: done last, it would put a shipped
// scenes/Main over the built one. A failed copy throws, and then no CampaignFolder is made.
CampaignFolder::CampaignFolder(const std::string& name, const CampaignSpec& spec) : folder_(name) {
    std::filesystem::copy(SIEGE_SHIPPED_CONTENT, folder_.Path(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    folder_.Write("scenes/Main", Scene(spec).dump(2));
}

}  // namespace Tests
