/*
 * Reads a script line by line, finds the first word in a table of commands and lets that command
 * take its arguments from the rest. Conditions and traces read the game through `fieldOf`, so they
 * know the same field names as the printed state. The first Error ends the script, with the line's
 * number put in front.
 */
#include "playtest/Script.hpp"

#include <iostream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "playtest/Designer.hpp"
#include "playtest/Monkey.hpp"
#include "playtest/Playtest.hpp"
#include "playtest/State.hpp"
#include "playtest/Words.hpp"

namespace crag {
namespace {

using Json = nlohmann::ordered_json;

constexpr int manyFrames = 1'000'000'000;

/// FIELD OP VALUE.
class Condition {
public:
    // Members are filled in the order of their declaration, which is also the order in which words
    // leave the line: field, operator, then all that remains.
    explicit Condition(Words& line)
        : field_(line.word()), op_(line.oneOf<char>({{"<", '<'}, {">", '>'}, {"=", '='}})), text_(line.rest()) {}

    // `<` and `>` hold only between numbers, so `x > 500` is false while x is null for want of a
    // vehicle. For `=` the field decides: a list must contain the text, a string must equal it,
    // and anything else is compared with the parsed value. So `level = 7` compares numbers, but a
    // message that reads 7 is compared as text.
    bool holds(Playtest& playtest) const {
        const Json actual = fieldOf(playtest, field_);
        if (op_ != '=')
            return actual.is_number() && value_.is_number() && (op_ == '<' ? actual < value_ : actual > value_);
        if (actual.is_array()) return std::ranges::count(actual, Json(text_)) > 0;
        return actual == (actual.is_string() ? Json(text_) : value_);
    }

    // Reads the field once more, so the message shows its value at the time of the failure.
    Error failure(Playtest& playtest) const {
        return Error(
            fmt::format("{} {} {} does not hold: it is {}", field_, op_, text_, fieldOf(playtest, field_).dump()));
    }

private:
    std::string field_;
    char op_;
    std::string text_;
    // Must stay below `text_`, from which it is parsed. Plain words are no JSON and give a
    // discarded value instead of an exception.
    Json value_ = Json::parse(text_, nullptr, false);
};

// Made afresh for each line and holds only references, so a listener that outlives the line must
// not keep it. That is why `trace` captures the playtest itself.
struct Call {
    Playtest& playtest;
    Words& line;
    std::ostream& out;
    Scope& tracing;
};

bool isDown(Words& line) {
    return line.oneOf<bool>({{"down", true}, {"up", false}});
}

void until(const Call& call) {
    // Parsed once, ahead of the waiting, because reading it uses up the line's words.
    const Condition condition(call.line);
    if (!call.playtest.until([&] { return condition.holds(call.playtest); })) throw condition.failure(call.playtest);
}

void expect(const Call& call) {
    const Condition condition(call.line);
    if (!condition.holds(call.playtest)) throw condition.failure(call.playtest);
}

void touch(const Call& call) {
    using enum Phase;
    // Fingers 100 and 101 are left to the taps, the designer's hand and the rope buttons.
    const int finger = call.line.whole(0, 99);
    const auto phase =
        call.line.oneOf<Phase>({{"began", began}, {"moved", moved}, {"ended", ended}, {"cancelled", cancelled}});
    call.playtest.touch(finger, phase, call.line.point());
}

void key(const Call& call) {
    using enum Key;
    const auto key = call.line.oneOf<Key>({{"left", left},
                                           {"right", right},
                                           {"a", a},
                                           {"d", d},
                                           {"back", back},
                                           {"volumeUp", volumeUp},
                                           {"volumeDown", volumeDown}});
    call.playtest.key(key, isDown(call.line));
}

void rope(const Call& call) {
    constexpr int ropeFinger = 101;
    const Vec2 screen = call.playtest.game().screen().size;
    // `extend` is measured from the left edge and the others from the right: on a screen 1280 wide
    // they are at 360, 760 and 920.
    const auto x = call.line.oneOf<float>({{"extend", 360}, {"cut", screen.x - 520}, {"climb", screen.x - 360}});
    call.playtest.touch(ropeFinger, isDown(call.line) ? Phase::began : Phase::ended, {x, screen.y - 80});
}

// The map point becomes a screen point once, so both taps of `fire` land on the same spot even if
// the camera moves between them. It does not pan: a point out of view is an error.
void tapMap(const Call& call, int times) {
    const Vec2 point = call.playtest.mapToScreen(call.line.point());
    if (!Rect::at({}, call.playtest.game().screen().size).contains(point)) throw Error("that point is off the screen");
    while (times-- > 0) call.playtest.tap(point);
}

Designer designer(const Call& call) {
    // A new one for each command, since another level may have been opened in between.
    return Designer(call.playtest.level());
}

void place(const Call& call) {
    const std::string kind = call.line.word();
    designer(call).place(kind, call.line.point());
}

void move(const Call& call) {
    // The first point needs a statement of its own: as two arguments of one call, the points could
    // be read in either order.
    const Vec2 point = call.line.point();
    designer(call).move(point, call.line.point());
}

void rotate(const Call& call) {
    const Vec2 point = call.line.point();
    designer(call).rotate(point, call.line.number());
}

void trace(const Call& call) {
    const int frames = static_cast<int>(std::lround(Millis{call.line.number()} / frameTime));
    // A new trace replaces the last, and one that rounds to no frames, such as `trace 0`, just
    // ends it. The check also keeps zero out of the modulo below.
    call.tracing.cancel();
    if (frames <= 0) return;
    // Goes by the loop's frame number, not by when the command ran: with 30 it prints at multiples
    // of 30, and only during a run.
    call.tracing.listen(call.playtest.stepped, [&playtest = call.playtest, frames] {
        if (playtest.engine().loop.frame() % frames != 0 || fieldOf(playtest, "running") == false) return;
        for (const char* name : {"frame", "x", "y", "vx", "vy", "rotation", "grounded", "cans", "coins"}) {
            std::cerr << name << ' ' << fieldOf(playtest, name) << "  ";
        }
        std::cerr << '\n';
    });
}

// `play` and `stop` tap the same button, as do `clear` and `restart`, and none of them checks the
// mode first. A command has to take all its words from the line, or `runLine` rejects it.
constexpr std::pair<std::string_view, void (*)(const Call&)> commands[]{
    {"level", [](const Call& c) { c.playtest.openLevel(c.line.whole(1, tuning::numLevels + 1)); }},
    {"wait", [](const Call& c) { c.playtest.wait(Millis{c.line.number()}); }},
    {"settle", [](const Call& c) { c.playtest.settle(); }},
    {"until", until},
    {"expect", expect},
    {"tap", [](const Call& c) { c.playtest.tap(c.line.point()); }},
    {"touch", touch},
    {"key", key},
    {"button", [](const Call& c) { c.playtest.tapText(c.line.rest()); }},
    {"place", place},
    {"move", move},
    {"mirror", [](const Call& c) { designer(c).mirror(c.line.point()); }},
    {"rotate", rotate},
    {"delete", [](const Call& c) { designer(c).remove(c.line.point()); }},
    {"play", [](const Call& c) { c.playtest.tapPlayOrStop(); }},
    {"stop", [](const Call& c) { c.playtest.tapPlayOrStop(); }},
    {"clear", [](const Call& c) { c.playtest.tapClearOrRestart(); }},
    {"restart", [](const Call& c) { c.playtest.tapClearOrRestart(); }},
    {"aim", [](const Call& c) { tapMap(c, 1); }},
    {"fire", [](const Call& c) { tapMap(c, 2); }},
    {"rope", rope},
    {"monkey", [](const Call& c) { runMonkey(c.playtest, c.line.whole(0, manyFrames)); }},
    {"shot", [](const Call& c) { c.playtest.shot(c.line.rest()); }},
    {"state", [](const Call& c) { c.out << stateOf(c.playtest) << '\n'; }},
    {"trace", trace},
};

void runLine(const Call& call) {
    if (call.line.atEnd()) return;
    const std::string name = call.line.word();
    const auto command = std::ranges::find(commands, name, [](const auto& entry) { return entry.first; });
    if (command == std::end(commands)) throw Error(fmt::format("there is no command \"{}\"", name));
    command->second(call);
    // Tested after the command has run, so its effects stand even though the line fails.
    if (!call.line.atEnd()) throw Error(fmt::format("\"{}\" is one word too many", call.line.word()));
}

}  // namespace

void runScript(Playtest& playtest, std::istream& script, std::ostream& out) {
    // Lives as long as the script, so a trace goes on over later lines and ends with the script.
    Scope tracing(playtest.engine().loop);
    int number = 1;
    for (std::string text; std::getline(script, text); ++number) {
        try {
            Words line(text);
            runLine({playtest, line, out, tracing});
        } catch (const Error& error) {
            throw Error(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

}  // namespace crag
