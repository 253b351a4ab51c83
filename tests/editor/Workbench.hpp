#pragma once

#include "playtest/Designer.hpp"
#include "support/Course.hpp"

namespace crag {

/// A flat course in design mode, wider and higher than the screen. Its ground begins at y 1200.
class Workbench : public Course {
public:
    explicit Workbench(const std::string& lines, PlaytestSetup setup = {})
        : Course("bare\n" + lines + "\n" + grid(), std::move(setup)) {}

    Designer designer() { return Designer(level()); }
    std::vector<Ref<DesignPiece>> pieces() { return designer().pieces(); }
    int remaining(std::string_view kind) { return designer().itemFor(kind).entry().remaining(); }
    Vec2 cornerOf(const DesignPiece& piece) { return piece.corner() - Vec2{0, level().yOffset}; }

    /// Starts a run and stops it, so that design mode is built anew from the records.
    void rebuild() {
        play();
        stop();
    }

private:
    static std::string grid() {
        std::string rows;
        const auto addRow = [&](std::string start, char rest) {
            rows += "|" + start.append(40 - start.size(), rest) + "|\n";
        };
        for (int row = 0; row < 11; ++row) addRow("", '.');
        addRow("..V", '.');
        for (int row = 0; row < 2; ++row) addRow("", '#');
        return rows;
    }
};

inline testing::Matcher<Vec2> IsAt(Vec2 point) {
    return testing::AllOf(testing::Field("x", &Vec2::x, testing::FloatNear(point.x, 0.05f)),
                          testing::Field("y", &Vec2::y, testing::FloatNear(point.y, 0.05f)));
}

inline auto IsRefused(const std::string& reason) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(reason));
}

}  // namespace crag
