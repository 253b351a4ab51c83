#include <fmt/core.h>

#include "Workbench.hpp"

namespace crag {
namespace {

/// Three corners of the node's picture in the world. They tell its place, its turn and which way it faces.
std::array<Vec2, 3> cornersOf(Workbench& bench, const Node& node) {
    const auto at = [&](Vec2 corner) {
        return bench.level().layers.world->contentToLocal(node.localToContent(node.box().point(corner)));
    };
    return {at(anchor::bottomLeft), at(anchor::bottomRight), at(anchor::topLeft)};
}

/// Starts a run with the one design piece, and looks at what is built before it can fall.
void expectBuiltAsShown(Workbench& bench, std::string_view id) {
    const auto shown = cornersOf(bench, *bench.pieces().front());
    const auto before = bench.find(id);
    std::vector<std::array<Vec2, 3>> built;
    Scope watching(bench.engine().loop);
    watching.on<PlayMode>([&] {
        for (const auto& node : bench.find(id)) {
            if (std::ranges::count(before, node) == 0) built.push_back(cornersOf(bench, *node));
        }
    });
    bench.script("play\nstop\nclear");
    ASSERT_EQ(built.size(), 1u);
    // Tiles are built one unit larger, so that no seam opens between them.
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_LT((built[0][i] - shown[i]).length(), 1.5f) << "corner " << i;
}

TEST(BuiltPiece, CoversItsDesignPieceForEveryMixOfMirrorAndRotation) {
    Workbench bench("tile ramp200x66 canRotate=true\noffer ramp200x66");
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const std::string turn = fmt::format("rotate 1000 667 {}\n", degrees);
        const std::string mirror = "mirror 1000 667\n";
        for (const std::string& steps : {turn, mirror + turn, turn + mirror, mirror + turn + mirror}) {
            SCOPED_TRACE(steps);
            bench.script("place ramp200x66 900 700\n" + steps);
            expectBuiltAsShown(bench, "platform");
        }
    }
}

TEST(BuiltPiece, EveryGadgetStandsWhereItWasShown) {
    struct Case {
        const char* offer;
        const char* kind;
        const char* id;
        int degrees = 0;
    };
    constexpr Case cases[]{
        {"speedPad", "fastForward", "fastForward", 135},
        {"trampoline", "trampoline", "platform", -30},
        {"launcher", "userNormal", "cannonBase"},
        {"drum", "steelDrum", "steelDrum"},
        {"feather", "feather", "feather"},
        {"shrink", "shrink", "shrink"},
        {"stopwatch", "pause", "pause"},
        {"shield", "shield", "shield"},
        {"emp", "emp", "emp"},
    };
    for (const auto& [offer, kind, id, degrees] : cases) {
        SCOPED_TRACE(offer);
        Workbench bench(fmt::format("offer {}", offer));
        bench.designer().place(kind, {900, 700});
        if (degrees != 0) bench.designer().rotate({900, 700}, static_cast<float>(degrees));
        expectBuiltAsShown(bench, id);
    }
}

}  // namespace
}  // namespace crag
