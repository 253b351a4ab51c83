/*
 * Makes objects from the characters of the grid, from object lines and from offer lines. Reading a
 * line uses it up: words and settings with a meaning of their own are taken out, expect() counts
 * the arguments, and checkedProperties() refuses settings that are left over and unknown. An
 * object's position is its bottom-left corner, with y growing downwards. Later lines depend on
 * earlier ones, through the number of gondolas on the course and of pieces in the draft's offers,
 * so they must be handled in order.
 */
#include "levelsource/Things.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

namespace crag::levelsource {
namespace {

// A floating thing is centred in its cell. A standing one is centred across the cell with its foot
// on the cell's bottom. One in the corner starts at the cell's bottom-left, whatever its size.
enum class Pose { floating, standing, inCorner };

// The rotation must be a multiple of 90, as thingInCell() moves the corner by quarter turns.
struct Marker {
    const char* kind;
    Pose pose = Pose::floating;
    double rotation = 0;
};

// Rotations run clockwise from a speed pad that points right, so 180 points it left and 270 up.
const std::map<char, Marker> markers{
    {'V', {"vehicle", Pose::inCorner}},
    {'P', {"flag", Pose::inCorner}},
    {'C', {"can"}},
    {'o', {"coin"}},
    {'>', {"speedPad"}},
    {'<', {"speedPad", Pose::floating, 180}},
    {'^', {"speedPad", Pose::floating, 270}},
    {'f', {"feather"}},
    {'s', {"shrink"}},
    {'S', {"shield"}},
    {'w', {"stopwatch"}},
    {'@', {"vortex"}},
    {'E', {"emp"}},
    {'g', {"grenade"}},
    {'D', {"drum", Pose::standing}},
    {'H', {"harpoon", Pose::standing}},
    {'M', {"minigun", Pose::standing}},
};

/// By category: the properties that its builder reads, each with its choices; one without choices is a number.
const std::map<std::string, std::map<std::string, std::vector<std::string>>> knownProperties{
    {"crusher", {{"position", {"top", "bottom"}}, {"startDelay", {}}, {"motorSpeed", {}}}},
    {"liftBuilder", {{"maxHeight", {}}, {"motorSpeed", {}}, {"startPosition", {}}, {"startingDirection", {"1", "-1"}}}},
    {"gondola",
     {{"startPos", {}},
      {"direction", {"1", "-1"}},
      {"delayAtEnd", {}},
      {"speed", {}},
      {"angularDamping", {}},
      {"leftLimit", {}},
      {"rightLimit", {}}}},
    {"cannon",
     {{"magnitude", {}},
      {"rocketDelay", {}},
      {"cannonMode", {"normal", "follow"}},
      {"rocketMode", {"normal", "guided", "powered"}},
      {"activationDistance", {}},
      {"rate", {}},
      {"range", {}},
      {"cannonOffset", {}}}},
    {"minigun", {{"activationDistance", {}}}},
    {"vortex", {{"vortexTimer", {}}}},
};

// Only these accept `rotation=`. For other categories the setting stays in the line, and
// checkedProperties() refuses it as unknown.
const std::set<std::string> turningCategories{"genericBuilder", "fastForward", "feather",
                                              "fuelPickup",     "cannon",      "trampolineBuilder"};
// Both are made from the cannon kind and differ by the dragIndex given here and by their group,
// which is the name itself.
const std::map<std::string, std::string> launcherFrames{{"launcher", "userNormal"}, {"poweredLauncher", "userPowered"}};

constexpr int brickWidth = 25;
// Limits both the coins of one row and the pieces of one offer line.
constexpr int mostOfAKind = 99;

// Settings that a caller reads itself, such as rotation, width and arc, must be taken out before
// this, because the table does not list them. A line without settings passes for any kind.
Properties checkedProperties(const Statement& line, const Kind& kind) {
    const auto known = knownProperties.find(kind.category());
    for (const auto& [key, value] : line.settings) {
        if (known == knownProperties.end() || !known->second.contains(key)) {
            line.fail(fmt::format("{} has no property {}", kind.name, key));
        }
        // Choices are compared as text: direction=1 passes, but direction=1.0 does not.
        const auto& choices = known->second.at(key);
        if (choices.empty()) {
            // Called only for its failure. The value is kept as it was written.
            line.number(value);
        } else if (std::ranges::count(choices, value) == 0) {
            line.fail(fmt::format("{} is one of: {}", key, fmt::join(choices, ", ")));
        }
    }
    return line.settings;
}

struct Point {
    double x;
    double y;
};

// Reads two arguments from `index` on, so expect() must have counted them before. On a map 40
// cells wide, x may run from -500 to 4500.
Point pointAt(const Statement& line, std::size_t index, const Draft& draft) {
    const Point point{line.number(line.arguments[index]), line.number(line.arguments[index + 1])};
    constexpr int margin = 5 * cellSize;
    const auto isNear = [](double value, int cells) { return value >= -margin && value <= cells * cellSize + margin; };
    if (!isNear(point.x, draft.cells.width) || !isNear(point.y, draft.cells.height)) {
        line.fail(fmt::format("{} {} is far outside the map", point.x, point.y));
    }
    return point;
}

// A length has no default, unlike rotation and arc: a missing one fails just like one out of
// range.
double takeLength(Statement& line, const std::string& key) {
    const auto length = line.takeNumber(key);
    if (!length || *length < 1 || *length > 100 * cellSize)
        line.fail(fmt::format("{} needs {}=1..10000", line.keyword, key));
    return *length;
}

Object single(Statement line, const Draft& draft) {
    const Kind& kind = kindNamed(line, draft, line.keyword);
    Object object{kind.name};
    if (kind.category() == "genericBuilder") {
        // These are taken before expect(), which would count them as arguments. For other
        // categories they stay in, and the count fails.
        object.mirrored = line.takeWord("mirror");
        object.loose = line.takeWord("loose");
    }
    const bool isSign = kind.name == "sign";
    line.expect(isSign ? 3 : 2, isSign ? "X Y \"TEXT\"" : "X Y [KEY=VALUE...]");
    const Point corner = pointAt(line, 0, draft);
    object.x = corner.x;
    object.y = corner.y;
    if (turningCategories.contains(kind.category()))
        object.rotation = std::fmod(line.takeNumber("rotation").value_or(0), 360);
    if (kind.name == "bridge" || kind.properties.contains("recordWidth")) object.width = takeLength(line, "width");
    if (kind.properties.contains("recordHeight")) object.height = takeLength(line, "height");
    // The width is set for every bridge by now. 125 passes as five bricks, 110 fails.
    if (kind.name == "bridge" && std::fmod(*object.width, brickWidth) != 0)
        line.fail("a bridge's width is a multiple of 25");
    object.properties = checkedProperties(line, kind);
    // Set after the check, which would refuse `words` as a setting.
    if (isSign) object.properties["words"] = line.arguments[2];
    return object;
}

std::vector<Object> coins(Statement line, const Draft& draft) {
    line.expect(5, "COUNT X1 Y1 X2 Y2 [arc=HEIGHT]");
    // There must be two coins at least, because the steps between them are found by dividing by
    // count - 1.
    const int count = line.wholeNumber(line.arguments[0], 2, mostOfAKind);
    const Point from = pointAt(line, 1, draft);
    const Point to = pointAt(line, 3, draft);
    const double arc = line.takeNumber("arc").value_or(0);
    const Kind& coin = draft.kinds.at("coin");
    // Arc is out of the line by now. This is called to refuse other settings that do not belong,
    // and its result is not needed.
    checkedProperties(line, coin);

    std::vector<Object> row;
    for (int index = 0; index < count; ++index) {
        const double along = index / (count - 1.0);
        // A parabola that is zero at both ends and reaches `arc` in the middle. With arc=80, five
        // coins rise by 0, 60, 80, 60 and 0.
        const double rise = 4 * arc * along * (1 - along);
        // The line gives the centres of the coins, while an object needs its bottom-left corner.
        // The rise is subtracted because y grows downwards.
        row.push_back({coin.name, std::round(std::lerp(from.x, to.x, along) - coin.size.width / 2.0),
                       std::round(std::lerp(from.y, to.y, along) - rise + coin.size.height / 2.0)});
    }
    return row;
}

std::vector<Object> gondola(const Statement& line, const Draft& draft, const std::vector<Object>& earlier) {
    line.expect(4, "X1 Y1 X2 Y2 [KEY=VALUE...]");
    const Point left = pointAt(line, 0, draft);
    const Point right = pointAt(line, 2, draft);
    if (left.x >= right.x) line.fail("the left tower comes first");
    // Each earlier gondola line left two objects, so the third line counts four and gets the
    // pairID 3. `earlier` must hold them all, or two pairs would share a number.
    const Properties pair{{"pairID", std::to_string(std::ranges::count(earlier, "gondola", &Object::kind) / 2 + 1)}};
    Properties settings = checkedProperties(line, draft.kinds.at("gondola"));
    settings.insert(pair.begin(), pair.end());
    // The left tower carries the settings of the pair. The right one is mirrored and has only the
    // pairID.
    return {{.kind = "gondola", .x = left.x, .y = left.y, .properties = settings},
            {.kind = "gondola", .x = right.x, .y = right.y, .mirrored = true, .properties = pair}};
}

}  // namespace

// The result refers to the draft's own entry, so the draft must outlive it. The test comes first
// so that a wrong name is reported with its line.
const Kind& kindNamed(const Statement& statement, const Draft& draft, const std::string& name) {
    if (!draft.kinds.contains(name)) statement.fail(fmt::format("this theme has nothing named \"{}\"", name));
    return draft.kinds.at(name);
}

Object thingInCell(const Grid& grid, Cell cell, const Draft& draft) {
    if (!markers.contains(grid.at(cell))) grid.fail(cell, fmt::format("'{}' stands for nothing", grid.at(cell)));
    const auto& [kind, pose, rotation] = markers.at(grid.at(cell));
    if (pose == Pose::inCorner) return {kind, cell.left(), cell.bottom()};
    const auto [width, height] = draft.kinds.at(kind).footprint;
    const Point centre{cell.left() + cellSize / 2, cell.bottom() - (pose == Pose::floating ? cellSize : height) / 2.0};
    // A thing turns about its bottom-left corner, which therefore goes round the centre.
    Point corner{-width / 2.0, height / 2.0};
    // A quarter turn takes (x, y) to (-y, x). For a footprint of 60 by 20 turned by 270, the
    // corner goes from (-30, 10) over (-10, -30) and (30, -10) to (10, 30).
    for (double turned = 0; turned < rotation; turned += 90) corner = {-corner.y, corner.x};
    return {
        .kind = kind, .x = std::round(centre.x + corner.x), .y = std::round(centre.y + corner.y), .rotation = rotation};
}

std::vector<Object> thingsOfLine(Statement line, const Draft& draft, const std::vector<Object>& earlier) {
    if (line.keyword == "coins") return coins(line, draft);
    if (line.keyword == "gondola") return gondola(line, draft, earlier);
    return {single(line, draft)};
}

std::vector<Object> offersOfLine(Statement line, const Draft& draft) {
    // The count may be left out and is then 1. This must come before `name` is bound below, as
    // push_back may move the strings.
    if (line.arguments.size() == 1) line.arguments.push_back("1");
    line.expect(2, "KIND [COUNT]");
    const std::string& name = line.arguments[0];
    const bool isLauncher = launcherFrames.contains(name);
    if (name == "cannon") line.fail("a cannon is offered as launcher or poweredLauncher");
    const Kind& kind = kindNamed(line, draft, isLauncher ? "cannon" : name);
    if (!kind.properties.contains("fileName") || name == "rocks")
        line.fail(fmt::format("this level cannot offer {}", name));
    if (!isLauncher && !line.settings.empty()) line.fail("only launchers are offered with properties");

    Object piece{.kind = kind.name, .properties = checkedProperties(line, kind)};
    if (isLauncher)
        piece.properties.insert({{"seperateDesignElementGroup", name}, {"dragIndex", launcherFrames.at(name)}});

    // Their place means nothing to the game. In Tiled they line up along the map's top.
    constexpr int shelfStep = 210;
    std::vector<Object> pieces(line.wholeNumber(line.arguments[1], 1, mostOfAKind), piece);
    // Goes on where the earlier lines stopped: with three pieces in the draft's offers, the next
    // one stands at 630. The caller must add the pieces of a line there before it handles the next
    // line.
    auto place = draft.offers.size();
    for (Object& each : pieces) {
        each.x = static_cast<double>(shelfStep * place++);
        // y is the bottom edge, so the piece's top lies at 0.
        each.y = kind.footprint.height;
    }
    return pieces;
}

}  // namespace crag::levelsource
