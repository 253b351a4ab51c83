/*
 * Tests the text the log writes, caught in a string stream: the prefix of a line, which the
 * desktop has and Android lacks, and the tree form of a table.
 */
#include "support/BareGame.hpp"

namespace crag {
namespace {

using testing::MatchesRegex;
using LogTest = BareGame;

// The first test's pattern contains this function's name and the source position of its print
// call, so moving the call means changing the pattern.
void greet(Log& log) {
    log.print("", "a", 1, true, std::string{"b"}, 2.5f);
}

TEST_F(LogTest, OnlyOnTheDesktopALineNamesItsTimeAndCaller) {
    std::ostringstream out;
    game->log.redirect(out);
    greet(game->log);
    EXPECT_THAT(out.str(), MatchesRegex("° ..:..:.. °/tests/core/LogTest.cpp:greet\\(\\):10: +\t.*"));
    // The prefix is padded to a fixed width of 65 bytes, after which the values follow.
    EXPECT_EQ(out.str().substr(65), "\ta    1    true    b    2.5\n");

    launch(Device::android);
    out.str("");
    game->log.redirect(out);
    game->log.print();
    EXPECT_EQ(out.str(), "nil\n");
}

// Addresses and the calling position vary, so they are matched by pattern. List entries are
// numbered from 1.
TEST_F(LogTest, ATableIsPrintedAsATree) {
    std::ostringstream out;
    game->log.redirect(out);
    game->log.printTable(R"({"list": ["x"], "on": true})"_json);
    EXPECT_THAT(out.str(), MatchesRegex("-{13} TABLE -{13}\n"
                                        "°/tests/core/LogTest.cpp:TestBody\\(\\):[0-9]+ -> \n"
                                        " {3}table: 0x[0-9a-f]+ \\{\n"
                                        " {5}\\[list] => table: 0x[0-9a-f]+ \\{\n"
                                        " {10}\\[1] => \"x\"\n"
                                        " {10}}\n"
                                        " {5}\\[on] => true\n"
                                        " {3}}\n"));
}

}  // namespace
}  // namespace crag
