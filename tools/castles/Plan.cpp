/*
 * Turns a castle recipe into a plan: stones, plinths, door planks, the path in, an aim and fire
 * positions. LayOut checks materials and plank count, then a Mason fixes the wall lines and course
 * height, and Build lays walls, towers and keep in that order. LayWall, LayTower and LayKeep set
 * middle_ before adding pieces, since Add works out the fall direction from it. The number of
 * pieces already laid feeds the pseudo-random draws, so the laying order is part of the result: an
 * extra stone early on changes the draws for those after it.
 */
#include "tools/castles/Plan.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Castles {
namespace {

// How far the plinth reaches out past the masonry it carries.
constexpr double kPlinthSpread = 0.15;
// Joints between stones along a course and between courses: dark lines that show the masonry.
constexpr double kJoint = 0.05;
constexpr double kBed = 0.04;
// Up to how far a stone's face sits back from the wall's.
constexpr double kRecess = 0.06;
// Colliders reach this far below the ground, so rays along the ground meet them.
constexpr double kBelowGround = 0.5;

struct Rect {
    Span x;
    Span z;
};

Rect Around(double x, double z, double sx, double sz) {
    return {{x - sx / 2, x + sx / 2}, {z - sz / 2, z + sz / 2}};
}

// Strict on both sides, so spans that merely touch do not cross: 0 to 2 and 2 to 5 give false.
bool Crosses(Span a, Span b) {
    return a.from < b.to && b.from < a.to;
}

Box FromSpans(Span x, Span y, Span z) {
    return {{(x.from + x.to) / 2, (y.from + y.to) / 2, (z.from + z.to) / 2},
            {x.Length(), y.Length(), z.Length()}};
}

// A straight run of wall: along x (front, back) or along z (sides), its middle line at line.
struct Wall {
    std::string name;
    bool alongX = true;
    double line = 0;
    // The side its face looks to: -1 towards -z or -x.
    double outward = -1;
    Span span;
};

class Mason {
public:
    explicit Mason(const Recipe& recipe) : r_(recipe) {
        const double t = r_.wallThickness;
        // The recipe's depth runs from outer face to outer face, so a middle line sits half a
        // thickness in: depth 20 and thickness 1 put the front wall at -9.5.
        front_ = {"Front Wall", true, -r_.depth / 2 + t / 2, -1, {-r_.width / 2, r_.width / 2}};
        back_ = {"Back Wall", true, r_.depth / 2 - t / 2, 1, {-r_.width / 2, r_.width / 2}};
        // The side walls fill the gap between the inner faces of the front and back walls, which
        // own the corners.
        const Span between{front_.line + t / 2, back_.line - t / 2};
        left_ = {"Left Wall", false, -r_.width / 2 + t / 2, -1, between};
        right_ = {"Right Wall", false, r_.width / 2 - t / 2, 1, between};
        // The course height is adjusted so that whole courses fill the wall exactly: 5 m of wall
        // in 0.6 m courses gives 8 courses of 0.625 m. Towers and keep use the same height, so the
        // beds line up all round.
        courses_ = std::max(1, static_cast<int>(std::lround(r_.wallHeight / r_.courseHeight)));
        course_ = r_.wallHeight / courses_;
        // Rounded up, so the opening is never lower than the door: one reaching 2.1 m above the
        // plinth in 0.625 m courses opens 4 of them, 2.5 m. The check below demands at least one
        // course over the top.
        doorCourses_ = static_cast<int>(std::ceil((r_.doorHeight - kPlinthHeight) / course_));
        if (doorCourses_ < 1 || doorCourses_ >= courses_) {
            throw std::invalid_argument(r_.name + ": the door must be lower than the walls");
        }
    }

    Plan Build() {
        for (const Wall* wall : {&front_, &back_, &left_, &right_}) {
            LayWall(*wall);
        }
        for (size_t i = 0; i < r_.towers.size(); ++i) {
            LayTower(r_.towers[i], "Tower " + std::to_string(i + 1));
        }
        if (r_.keep.present) {
            LayKeep();
        }
        LayPlinths();
        HangDoor();
        MarkTheWay();
        // The move empties plan_, so a Mason builds only once.
        return std::move(plan_);
    }

private:
    double Base() const { return kPlinthHeight; }
    double DoorTop() const { return Base() + doorCourses_ * course_; }

    // Draws a number in [0, 1). Two draws for the same stone need different salts or they come out
    // equal, and changing hpMax gives the castle a different pattern.
    double Vary(int salt) const {
        return Hash(static_cast<int64_t>(plan_.pieces.size()), salt,
                    static_cast<int64_t>(r_.hpMax));
    }
    const std::string& Pick(const std::vector<std::string>& materials, int salt) const {
        // A draw of 0.74 over 3 materials gives 2.22, so index 2. The list must not be empty,
        // which LayOut checks for the lists used here.
        const auto index = static_cast<size_t>(Vary(salt) * static_cast<double>(materials.size()));
        return materials[std::min(index, materials.size() - 1)];
    }

    void Add(const std::string& part, const std::string& group, const Box& box,
             const std::string& material, Shape shape = Shape::Box, bool scaler = false) {
        Piece piece;
        piece.part = part;
        piece.group = group;
        piece.box = box;
        piece.shape = shape;
        piece.material = material;
        piece.fall = Away(box.center, middle_);
        piece.scaler = scaler;
        plan_.pieces.push_back(piece);
    }

    // Level with the ground, unit length; straight out of the front when from is the middle.
    static Vec Away(Vec at, Vec from) {
        const double dx = at.x - from.x;
        const double dz = at.z - from.z;
        const double length = std::hypot(dx, dz);
        return length < 1e-6 ? Vec{0, 0, -1} : Vec{dx / length, 0, dz / length};
    }

    std::vector<Rect> TowerRects(double spread) const {
        std::vector<Rect> rects;
        for (const Tower& tower : r_.towers) {
            rects.push_back(
                Around(tower.x, tower.z, r_.towerSize + 2 * spread, r_.towerSize + 2 * spread));
        }
        return rects;
    }

    // The wall's runs between the towers standing on it.
    static std::vector<Span> Runs(const Wall& wall, Span band, Span span,
                                  const std::vector<Rect>& obstacles) {
        std::vector<Span> holes;
        for (const Rect& rect : obstacles) {
            const Span across = wall.alongX ? rect.z : rect.x;
            // Only an obstacle reaching into the wall's own thickness cuts it; a tower standing
            // clear of the wall leaves the run whole.
            if (Crosses(across, band)) {
                holes.push_back(wall.alongX ? rect.x : rect.z);
            }
        }
        return Subtract(span, holes, 0.3);
    }

    // A stone of the wall from a to b along it, over the course from y0 to y1.
    Box WallStone(const Wall& wall, Span along, double y0, double y1, int salt) const {
        const double t = r_.wallThickness;
        // Its own draw, apart from the one that picks its material.
        const double recess = kRecess * Vary(salt + 1000);
        // Only the outer face moves: with the line at -9.5, outward -1, thickness 1 and a recess
        // of 0.04 it lies at -9.96 and the inner one at -9. With outward 1 the outer face has the
        // larger coordinate, hence the min and max below.
        const double outer = wall.line + wall.outward * (t / 2 - recess);
        const double inner = wall.line - wall.outward * t / 2;
        const Span across{std::min(outer, inner), std::max(outer, inner)};
        const Span length{along.from + kJoint / 2, along.to - kJoint / 2};
        const Span height{y0 + kBed / 2, y1 - kBed / 2};
        return wall.alongX ? FromSpans(length, height, across) : FromSpans(across, height, length);
    }

    void LayWall(const Wall& wall) {
        // Far inside the castle, so the wall's stones all fall out of its face.
        middle_ = wall.alongX ? Vec{0, 0, wall.line - wall.outward * 1000}
                              : Vec{wall.line - wall.outward * 1000, 0, 0};
        const double t = r_.wallThickness;
        const Span band{wall.line - t / 2, wall.line + t / 2};
        const std::vector<Span> runs = Runs(wall, band, wall.span, TowerRects(0));
        // Compared by address, so the caller must pass the member itself, as Build does; a copy of
        // the front wall would get no door.
        const bool hasDoor = &wall == &front_;
        const Span door{-r_.doorWidth / 2, r_.doorWidth / 2};
        for (int k = 0; k < courses_; ++k) {
            const double y0 = Base() + k * course_;
            const double offset = k % 2 == 1 ? r_.stoneLength / 2 : r_.stoneLength;
            for (const Span& run : runs) {
                const std::vector<Span> open =
                    hasDoor && k < doorCourses_ ? Subtract(run, {door}, 0.3) : std::vector{run};
                for (const Span& part : open) {
                    for (const Span& stone : CutCourse(part, r_.stoneLength, offset)) {
                        Add(wall.name, wall.name, WallStone(wall, stone, y0, y0 + course_, k),
                            Pick(r_.palette.walls, k));
                    }
                }
            }
        }
        for (const Span& run : runs) {
            LayMerlons(wall, run);
        }
    }

    // Every other stretch of the wall's top, on its outer edge.
    void LayMerlons(const Wall& wall, Span run) {
        const double width = r_.stoneLength * 0.45;
        const double period = 2 * width;
        if (run.Length() < width + 2 * kJoint) {
            return;
        }
        // The first merlon needs only its own width, each further one a whole period. With 2 m
        // stones the width is 0.9 and the period 1.8, so a 10 m run gets floor(9.1 / 1.8) + 1 = 6
        // merlons taking 9.9 m, and the spare 0.1 is split between the ends.
        const int count = static_cast<int>(std::floor((run.Length() - width) / period)) + 1;
        const double margin = (run.Length() - ((count - 1) * period + width)) / 2;
        const double depth = r_.wallThickness * 0.5;
        const double top = Base() + r_.wallHeight;
        const double edge = wall.line + wall.outward * r_.wallThickness / 2;
        const Span across{std::min(edge, edge - wall.outward * depth),
                          std::max(edge, edge - wall.outward * depth)};
        const Span height{top + kBed / 2, top + course_ * 0.8};
        for (int i = 0; i < count; ++i) {
            const double from = run.from + margin + i * period;
            const Span along{from, from + width};
            const Box box =
                wall.alongX ? FromSpans(along, height, across) : FromSpans(across, height, along);
            Add("Merlons", wall.name, box, r_.palette.merlons, Shape::Box, true);
        }
    }

    // One course of a hollow block: four strips, the long pair turning each course so the
    // corners bond.
    void LayRing(const std::string& part, const std::string& group, double cx, double cz, double sx,
                 double sz, double ring, double stone, int k,
                 const std::vector<std::string>& materials) {
        const double y0 = Base() + k * course_;
        const Span height{y0 + kBed / 2, y0 + course_ - kBed / 2};
        const Span x{cx - sx / 2, cx + sx / 2};
        const Span z{cz - sz / 2, cz + sz / 2};
        // ring must be under half the shorter side for the inner spans to stay positive; LayKeep
        // holds it to a third at most.
        const Span innerX{x.from + ring, x.to - ring};
        const Span innerZ{z.from + ring, z.to - ring};
        const double offset = k % 2 == 1 ? stone / 2 : stone;
        const auto lay = [&](Span along, Span across, bool alongX) {
            for (const Span& cut : CutCourse(along, stone, offset)) {
                const Span length{cut.from + kJoint / 2, cut.to - kJoint / 2};
                const Box box =
                    alongX ? FromSpans(length, height, across) : FromSpans(across, height, length);
                Add(part, group, box, Pick(materials, k));
            }
        };
        // The pair laid first runs the full side and takes the corners, the second fits between.
        // Swapping them each course keeps the corner joints from stacking up.
        if (k % 2 == 0) {
            lay(x, {z.from, innerZ.from}, true);
            lay(x, {innerZ.to, z.to}, true);
            lay(innerZ, {x.from, innerX.from}, false);
            lay(innerZ, {innerX.to, x.to}, false);
        } else {
            lay(z, {x.from, innerX.from}, false);
            lay(z, {innerX.to, x.to}, false);
            lay(innerX, {z.from, innerZ.from}, true);
            lay(innerX, {innerZ.to, z.to}, true);
        }
    }

    // One course of a solid square block in two halves, split the other way each course.
    void LayHalves(const std::string& group, double cx, double cz, double size, int k) {
        const double y0 = Base() + k * course_;
        const Span height{y0 + kBed / 2, y0 + course_ - kBed / 2};
        const Span whole{-size / 2, size / 2};
        const Span first{-size / 2, -kJoint / 2};
        const Span second{kJoint / 2, size / 2};
        for (const Span& half : {first, second}) {
            // Even courses are split along x and run whole along z, odd ones the reverse, so each
            // joint crosses the one below.
            const Span x = k % 2 == 0 ? half : whole;
            const Span z = k % 2 == 0 ? whole : half;
            Add("Towers", group,
                FromSpans({cx + x.from, cx + x.to}, height, {cz + z.from, cz + z.to}),
                Pick(r_.palette.towers, k));
        }
    }

    // Merlons on the corners, and in the middle of a side long enough for a third.
    void LayBattlements(const std::string& group, double cx, double cz, double sx, double sz,
                        double top) {
        const double size = std::min(sx, sz) / 4;
        const Span height{top + kBed / 2, top + course_ * 0.8};
        const auto merlon = [&](double x, double z, double wx, double wz) {
            Add("Merlons", group,
                FromSpans({x - wx / 2, x + wx / 2}, height, {z - wz / 2, z + wz / 2}),
                r_.palette.merlons, Shape::Box, true);
        };
        const double ex = sx / 2 - size / 2;
        const double ez = sz / 2 - size / 2;
        for (const double dx : {-ex, ex}) {
            for (const double dz : {-ez, ez}) {
                merlon(cx + dx, cz + dz, size, size);
            }
        }
        // A side of five sizes holds three merlons with gaps as wide as themselves. A square top
        // is four sizes long and gets just its corners; 8 by 6 gives a size of 1.5, so only the 8
        // m sides, above 7.5, get a third.
        if (sx >= 5 * size) {
            merlon(cx, cz - ez, size, size);
            merlon(cx, cz + ez, size, size);
        }
        if (sz >= 5 * size) {
            merlon(cx - ex, cz, size, size);
            merlon(cx + ex, cz, size, size);
        }
    }

    // Adds exactly one piece, which LayKeep relies on when it fixes the banner to the last piece.
    // A 3 m tower gets a roof 2.85 m high and 4.2 m wide, hanging over by 0.6 m on each side.
    void LayRoof(const std::string& group, double cx, double cz, double sx, double sz, double top) {
        const double height = std::max(sx, sz) * 0.95;
        const Box roof{{cx, top + kBed / 2 + height / 2, cz}, {sx * 1.4, height, sz * 1.4}};
        Add("Roofs", group, roof, r_.palette.roofs, Shape::Cone, true);
        // Off the castle, not off the tower it crowns.
        plan_.pieces.back().fall = Away(roof.center, {});
    }

    void LayTower(const Tower& tower, const std::string& group) {
        middle_ = {tower.x, 0, tower.z};
        const double s = r_.towerSize;
        // max keeps a tower from ending below the walls when the recipe asks for less.
        const int courses =
            std::max(courses_, static_cast<int>(std::lround(r_.towerHeight / course_)));
        for (int k = 0; k < courses; ++k) {
            LayHalves(group, tower.x, tower.z, s, k);
        }
        const double top = Base() + courses * course_;
        if (r_.towerRoofs) {
            LayRoof(group, tower.x, tower.z, s, s, top);
        } else {
            LayBattlements(group, tower.x, tower.z, s, s, top);
        }
    }

    void LayKeep() {
        const Keep& keep = r_.keep;
        middle_ = {0, 0, keep.z};
        const int courses = static_cast<int>(std::lround(keep.height / course_));
        const double ring = std::min(1.3, std::min(keep.width, keep.depth) / 3);
        for (int k = 0; k < courses; ++k) {
            LayRing("Keep", "Keep", 0, keep.z, keep.width, keep.depth, ring, r_.stoneLength * 1.5,
                    k, r_.palette.keep);
        }
        // Taken from the course count and not from the recipe's height: with 0.625 m courses a 7 m
        // keep rounds to 11 of them, 6.875 m.
        const double top = Base() + courses * course_;
        if (!keep.roof) {
            LayBattlements("Keep", 0, keep.z, keep.width, keep.depth, top);
            return;
        }
        LayRoof("Keep", 0, keep.z, keep.width, keep.depth, top);
        // A banner on a pole standing on the roof's tip.
        const double tip = plan_.pieces.back().box.size.y / 2;
        // Trim positions count from the roof's centre, so half its height is the tip. The 2.4 m
        // pole is centred 1.2 above that and so starts at the tip; the banner's near edge is 0.05
        // from the pole's middle, within its half width of 0.07, so the two meet.
        plan_.pieces.back().trims = {
            {{{0, tip + 1.2, 0}, {0.14, 2.4, 0.14}}, r_.palette.planks.front()},
            {{{0.65, tip + 1.95, 0}, {1.2, 0.75, 0.05}}, r_.palette.banner}};
    }

    // Towers come first because the wall strips are cut where they meet the tower plinths. The
    // front and back strips run the full width, and the side strips fit between them.
    void LayPlinths() {
        const double t = r_.wallThickness;
        const double e = kPlinthSpread;
        const Span height{0, kPlinthHeight};
        const std::vector<Rect> towers = TowerRects(e);
        for (const Rect& rect : towers) {
            plan_.plinths.push_back(FromSpans(rect.x, height, rect.z));
        }
        std::vector<Rect> obstacles = towers;
        const Span fullWidth{-r_.width / 2 - e, r_.width / 2 + e};
        for (const Wall* wall : {&front_, &back_}) {
            const Span band{wall->line - t / 2 - e, wall->line + t / 2 + e};
            std::vector<Span> runs = Runs(*wall, band, fullWidth, towers);
            if (wall == &front_) {
                std::vector<Span> split;
                for (const Span& run : runs) {
                    for (const Span& part :
                         Subtract(run, {{-r_.doorWidth / 2, r_.doorWidth / 2}}, 0.3)) {
                        split.push_back(part);
                    }
                }
                runs = split;
                // The doorway gets no plinth; this slab fills the gap instead, as deep as the
                // plinth band and 0.02 m above the ground.
                plan_.threshold =
                    FromSpans({-r_.doorWidth / 2, r_.doorWidth / 2}, {-kBelowGround, 0.02}, band);
            }
            for (const Span& run : runs) {
                plan_.plinths.push_back(FromSpans(run, height, band));
            }
            obstacles.push_back({fullWidth, band});
        }
        const Span between{front_.line + t / 2 + e, back_.line - t / 2 - e};
        for (const Wall* wall : {&left_, &right_}) {
            const Span band{wall->line - t / 2 - e, wall->line + t / 2 + e};
            for (const Span& run : Runs(*wall, band, between, obstacles)) {
                plan_.plinths.push_back(FromSpans(band, height, run));
            }
        }
        if (r_.keep.present) {
            const Rect keep = Around(0, r_.keep.z, r_.keep.width + 2 * e, r_.keep.depth + 2 * e);
            plan_.plinths.push_back(FromSpans(keep.x, height, keep.z));
        }
    }

    void HangDoor() {
        const int n = r_.planks;
        const double width = r_.doorWidth / n;
        // Follows the opened courses and not doorHeight, so the planks fill the opening up to a
        // 0.03 m gap.
        const double top = DoorTop() - 0.03;
        const double z = front_.line - r_.wallThickness / 2 + 0.25;
        plan_.door = {0, 0, z};
        std::vector<int> order(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            order[static_cast<size_t>(i)] = i;
        }
        // The ram strikes the middle: the middle planks go first.
        std::stable_sort(order.begin(), order.end(), [n](int a, int b) {
            // Twice the distance from the middle in plank widths, kept in whole numbers. Five
            // planks score 4, 2, 0, 2, 4 and come out as 2, 1, 3, 0, 4; the stable sort gives ties
            // to the smaller index.
            return std::abs(2 * a + 1 - n) < std::abs(2 * b + 1 - n);
        });
        for (const int i : order) {
            const double x = -r_.doorWidth / 2 + width * (i + 0.5);
            Plank plank;
            plank.box = {{x, top / 2, z}, {width - 0.03, top, 0.2}};
            plank.material = r_.palette.planks[static_cast<size_t>(i) % r_.palette.planks.size()];
            plan_.planks.push_back(plank);
        }
    }

    void MarkTheWay() {
        const double outside = front_.line - r_.wallThickness / 2;
        const double inside = front_.line + r_.wallThickness / 2;
        // The path ends halfway between the front wall's inner face and this line. With the inner
        // face at -9 and a keep at z 4, 6 deep, the keep's plinth starts at 0.85 and the last
        // point is at -4.075.
        const double far =
            r_.keep.present ? r_.keep.z - r_.keep.depth / 2 - kPlinthSpread : back_.line;
        plan_.enterPath = {{0, 0, outside - 2},
                           {0, 0, front_.line},
                           {0, 0, inside + 1.5},
                           {0, 0, (inside + far) / 2}};
        const double y = Base() + r_.wallHeight * 0.55;
        // Held 0.3 m before the wall's face and 0.55 of the way up it; a castle 18 m wide spreads
        // the aim over 10.8 m along x.
        plan_.aim = {{0, y, outside - 0.3}, {r_.width * 0.6, 0, 0.3}};
        for (const Fire& fire : r_.fires) {
            plan_.fires.push_back(fire.position);
        }
    }

    // Held by reference, so the recipe must outlive the Mason; LayOut builds and finishes within
    // one expression.
    const Recipe& r_;
    Wall front_;
    Wall back_;
    Wall left_;
    Wall right_;
    int courses_ = 1;
    double course_ = 1;
    int doorCourses_ = 1;
    // What the pieces being laid fall away from.
    Vec middle_;
    Plan plan_;
};

}  // namespace

// Refuses before anything is laid, since Pick and HangDoor index into these lists and the door's
// width is divided by the plank count. The door's height is checked afterwards in the Mason's
// constructor, which throws the same type.
Plan LayOut(const Recipe& recipe) {
    if (recipe.palette.walls.empty() || recipe.palette.towers.empty() ||
        recipe.palette.keep.empty() || recipe.palette.planks.empty() || recipe.planks < 1) {
        throw std::invalid_argument(recipe.name +
                                    ": every part needs a material, the door a plank");
    }
    return Mason(recipe).Build();
}

}  // namespace Castles
