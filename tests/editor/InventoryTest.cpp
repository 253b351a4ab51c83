/*
 * Follows the count of offered and placed pieces from the UserPieces tables up to the palette that
 * shows it. The summary table has one entry for each group of like offers, and the user table one
 * record for each placed piece. The Inventory tests cover grouping and restoring, the Palette
 * tests what a finger gets from an item and what clearing gives back.
 */
#include "Workbench.hpp"

namespace crag {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;

TEST(Inventory, SortsByTypeAndCountsEachDesignGroupApart) {
    Workbench bench(
        "offer plank 3\noffer launcher rate=7\noffer poweredLauncher\noffer launcher rate=9\noffer speedPad");
    const UserPieces pieces(bench.level());
    const auto& entries = pieces.returnSummaryTable();
    // The fields checked are type, rank, offered and used. Ranks follow the sorted order. The two
    // plain launchers share one entry in spite of their rates, and the first rate, 7, stands for
    // both. The powered launcher is a group of its own.
    ASSERT_THAT(entries, ElementsAre(FieldsAre("1", 1, 1, 0, _), FieldsAre("cannon", 2, 2, 0, _),
                                     FieldsAre("cannon", 3, 1, 0, _), FieldsAre("plank", 4, 3, 0, _)));
    EXPECT_EQ(entries[1].userPiece.text("rate"), "7");
    EXPECT_EQ(entries[2].userPiece.text("dragIndex"), "userPowered");
}

TEST(Inventory, RestoresOnlyRecordsThatFitAndTrustsNothingElseInThem) {
    Workbench bench("offer launcher\noffer plank");
    UserPieces pieces(bench.level());
    // The cannon has rank 1 and the plank rank 2, so only 2 would fit this type.
    for (const int rank : {-1, 0, 1, 3}) EXPECT_FALSE(pieces.createPiece({.type = "plank", .rank = rank})) << rank;

    const PlacedPiece stored{.id = "x1", .category = "player", .type = "cannon", .rank = 1};
    const auto first = pieces.createPiece(stored);
    // One launcher is offered but two records are restored, so the remainder becomes 1 - 2 = -1
    // and no piece is lost.
    const auto beyondTheOffer = pieces.createPiece(stored);
    ASSERT_TRUE(first && beyondTheOffer);
    EXPECT_NE(first, beyondTheOffer);
    EXPECT_EQ(pieces.returnSummaryTable()[0].remaining(), -1);
    // Category and properties come from the offer. The record said "player" and held no
    // properties.
    EXPECT_EQ(pieces.returnUserTable()[0].category, "cannon");
    EXPECT_EQ(pieces.returnUserTable()[0].properties.text("dragIndex"), "userNormal");

    pieces.removePiece(*first);
    // Removing the same piece again must change nothing, or the remainder would be 1.
    pieces.removePiece(*first);
    EXPECT_EQ(pieces.returnSummaryTable()[0].remaining(), 0);
}

TEST(Inventory, PiecesAreThereAgainAfterARestartOfTheProgramOnAnotherScreen) {
    const std::string offers = "offer plank\noffer ramp200x66";
    // The folder outlives both benches, and the block below ends the first program before the
    // second one opens the same documents.
    const TemporaryFolder documents;
    {
        Workbench bench(offers, {.options = {.documents = documents.path()}});
        bench.script("place plank 900 700\nrotate 900 700 30\nplace ramp200x66 3000 1190\nmirror 3000 1190\nplay");
    }
    Workbench bench(offers, {.options = {.screen = Vec2{2048, 1536}, .documents = documents.path()}});
    const auto pieces = bench.pieces();
    ASSERT_EQ(pieces.size(), 2u);
    // A turn moves the corner but not the center, so the rotated plank is checked by its center:
    // 900 + 200 / 2 and 700 - 25 / 2.
    EXPECT_THAT(bench.boundsOnMap(*pieces[0]).center(), IsAt(Vec2{1000, 687.5f}));
    EXPECT_EQ(pieces[0]->rotation(), 30);
    EXPECT_THAT(bench.cornerOf(*pieces[1]), IsAt(Vec2{3000, 1190}));
    EXPECT_TRUE(pieces[1]->isMirrored());
    EXPECT_EQ(bench.remaining("plank"), 0);
}

TEST(Palette, CountsDownToAnInactiveItemAndTheClearButtonGivesAllBack) {
    Workbench bench("offer plank 2");
    const PaletteItem& item = bench.designer().itemFor("plank");
    bench.script("place plank 900 700\nexpect texts = 1\nplace plank 900 800");
    EXPECT_EQ(item.alpha(), 0.5f);
    // Both planks are on the map, so touching the faded item must not bring out a third.
    bench.touch(0, Phase::began, item.contentBounds().center());
    EXPECT_EQ(bench.pieces().size(), 2u);

    bench.script("clear\nexpect texts = 2");
    EXPECT_EQ(item.alpha(), 1);
    EXPECT_TRUE(bench.level().layers.custom->children().empty());
    // This shows that the records are gone too, not just the nodes on the screen.
    bench.rebuild();
    EXPECT_TRUE(bench.pieces().empty());
}

TEST(Palette, GivesOnePieceAtATimeAndRecoversWhenThatIsClearedAway) {
    Workbench bench("offer plank 3");
    const Vec2 item = bench.designer().itemFor("plank").contentBounds().center();
    bench.touch(0, Phase::began, item);
    // The first finger still holds its piece, so a second finger on the same item gets nothing.
    bench.touch(1, Phase::began, item);
    EXPECT_EQ(bench.pieces().size(), 1u);

    // The clear takes away the piece under a finger that is still down. The palette must not go on
    // waiting for that finger.
    bench.script("clear\nplace plank 900 700");
    EXPECT_EQ(bench.remaining("plank"), 2);
}

TEST(Palette, SqueezesALongRowIntoTheBar) {
    std::string offers;
    for (const char* kind : {"plank", "ramp200x33", "ramp200x66", "ramp200x100", "trampoline", "speedPad", "arrow"}) {
        offers += "offer " + std::string(kind) + "\n";
    }
    Workbench bench(offers, {.options = {.screen = Vec2{1024, 768}}});
    // Items are sorted by type and not by offer, so the right end of the row is measured at the
    // trampoline and not at the arrow.
    EXPECT_NEAR(bench.designer().itemFor("trampoline").contentBounds().right(), bench.game().screen().width() - 30,
                0.1);
}

}  // namespace
}  // namespace crag
