/*
 * Checks that documents read back as they were written, and that a write which fails or is killed
 * leaves a whole file behind. `write` and the futures of `writeInBackground` give an error code,
 * which is false on success, so `EXPECT_FALSE` stands for a write that worked. The failures are
 * brought about for real, with a full disk, impossible folders and killed processes.
 */
#include <csignal>
#include <future>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Time.hpp"
#include "platform/system/Documents.hpp"
#include "support/FullDisk.hpp"
#include "support/TestFolder.hpp"

namespace crag {
namespace {

using testing::ElementsAre;

TEST(Documents, TheFirstWriteMakesTheFolder) {
    const TestFolder home;
    Documents documents{home.path() / "share/game"};
    EXPECT_EQ(documents.read("photo"), std::nullopt);

    // The length is given because the text would otherwise end at its zero byte.
    const std::string bytes{"a\0b\r\n", 5};
    EXPECT_FALSE(documents.write("photo", bytes));
    EXPECT_EQ(documents.read("photo"), bytes);

    documents.remove("photo");
    EXPECT_FALSE(documents.exists("photo"));
}

TEST(Documents, AFailedWriteSaysSoAndLeavesTheOldFile) {
    const TestFolder folder;
    folder.write("save", "old");
    {
        const FullDisk fullDisk;
        EXPECT_TRUE(Documents{folder.path()}.write("save", "longer than there is room for"));
    }
    // The folder asked for is itself a file, so it cannot be made.
    EXPECT_TRUE(Documents{folder.path() / "save"}.write("inside a file", "new"));
    EXPECT_TRUE(Documents{"/proc"}.write("read-only", "new"));

    EXPECT_EQ(folder.read("save"), "old");
    // No half-written file may stay beside the old one.
    EXPECT_THAT(folder.names(), ElementsAre("save"));
}

/// Long enough that writing it takes a while.
std::string bigVersion(int number) {
    // Pads the number on the left to 100000 characters, so version 20 is 99998 times "a" and then
    // "20".
    return fmt::format("{:a>100000}", number);
}

TEST(Documents, WritesLeftToTheBackgroundLandInTheOrderAskedBeforeAnythingElseLooks) {
    const TestFolder folder;
    Documents documents{folder.path()};
    std::vector<std::shared_future<std::error_code>> writes;
    for (int version = 1; version <= 20; ++version) {
        writes.push_back(documents.writeInBackground("save", bigVersion(version)));
        writes.push_back(documents.writeInBackground("other", std::to_string(version)));
    }
    // Nothing waits for the writes before this, so `read` itself has to give the last one asked
    // for.
    EXPECT_EQ(documents.read("save"), bigVersion(20));
    EXPECT_EQ(documents.read("other"), "20");
    for (const auto& write : writes) EXPECT_FALSE(write.get());

    std::shared_future<std::error_code> failed;
    {
        const FullDisk fullDisk;
        failed = documents.writeInBackground("save", "longer than there is room for");
        // Makes the write happen while the disk is still full; left to later, it might succeed.
        documents.settle();
    }
    EXPECT_TRUE(failed.get());
    EXPECT_EQ(documents.read("save"), bigVersion(20));
    EXPECT_THAT(folder.names(), ElementsAre("other", "save"));
}

TEST(Documents, WritersKilledInMidWriteLeaveAWholeFile) {
    const TestFolder folder;
    Documents documents{folder.path()};
    // They differ in letter and in length, so a file that is mixed or cut short equals neither.
    const std::string versions[] = {std::string(2'000'000, 'a'), std::string(1'000'000, 'b')};
    ASSERT_FALSE(documents.write("save", versions[0]));

    const auto keepWriting = [&](const std::string& version) {
        // The child never leaves the loop below and so never returns into the test; only the
        // signal ends it. The parent skips the loop and gets the child's number.
        const pid_t writer = fork();
        while (writer == 0) std::ignore = documents.write("save", version);
        return writer;
    };
    for (int round = 1; round <= 20; ++round) {
        const pid_t writers[] = {keepWriting(versions[0]), keepWriting(versions[1])};
        // A different wait in each round, from 1 to 20 ms, stops the writers at different points.
        std::this_thread::sleep_for(round * 1ms);
        for (const pid_t writer : writers) {
            // A failed `fork` gives -1, and `kill` with -1 would signal every process it may.
            ASSERT_GT(writer, 0);
            kill(writer, SIGKILL);
            // Once both writers are reaped, nothing can change the file while it is read.
            waitpid(writer, nullptr, 0);
        }
        const auto left = documents.read("save");
        ASSERT_TRUE(left == versions[0] || left == versions[1]) << "round " << round;
    }
}

}  // namespace
}  // namespace crag
