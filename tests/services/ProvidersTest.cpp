/*
 * Tests three services that rest on files: the analytics log, the device id and the configuration.
 * The log holds one JSON object per line, which events reads back. The cases include a disk that
 * fills up and files that were edited or damaged.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/base/Error.hpp"
#include "platform/loop/Loop.hpp"
#include "platform/system/Documents.hpp"
#include "platform/system/System.hpp"
#include "services/DeviceId.hpp"
#include "services/FileAnalytics.hpp"
#include "services/ServiceConfig.hpp"
#include "support/FullDisk.hpp"
#include "support/TestFolder.hpp"

namespace crag {
namespace {

using nlohmann::json;

struct Analysis : testing::Test {
    std::vector<json> events() const {
        std::vector<json> events;
        std::istringstream lines{documents.read(FileAnalytics::fileName).value_or("")};
        // A file that does not exist gives no events. A half-written line would make parse throw
        // and so fail the test.
        for (std::string line; std::getline(lines, line);) events.push_back(json::parse(line));
        return events;
    }

    TestFolder folder;
    Documents documents{folder.path()};
    Loop loop;
    System system{loop, {}};
    FileAnalytics analytics{documents, system};
};

TEST_F(Analysis, RecordsEventsOnceStartedAndNeverTheKeys) {
    analytics.design("social:twitter");
    analytics.start({"0.1.0", "the key", "the secret"});
    analytics.progression(Progression::complete, 27, 4);
    analytics.progression(Progression::fail, 3, {});
    analytics.design("social:facebook");

    auto recorded = events();
    // The time differs from run to run; erasing it also proves that each event has one.
    for (json& event : recorded) EXPECT_EQ(event.erase("time"), 1);
    // Comparing whole objects shows that neither the key nor the secret was written, that the
    // event sent before start was dropped, and that a missing score leaves out its field.
    EXPECT_EQ(json(recorded), R"([
        {"build": "0.1.0", "category": "progression", "status": "Complete", "progression": "level27", "score": 4},
        {"build": "0.1.0", "category": "progression", "status": "Fail", "progression": "level3"},
        {"build": "0.1.0", "category": "design", "eventId": "social:facebook"}])"_json);
}

TEST_F(Analysis, KeepsTheNewestEventsWithinItsSizeLimit) {
    analytics.start({});
    constexpr int count = 3000;
    for (int i = 1; i <= count; ++i) {
        analytics.progression(Progression::complete, 1, i);
        ASSERT_LE(file_size(documents.path(FileAnalytics::fileName)), FileAnalytics::sizeLimit);
    }
    const auto kept = events();
    EXPECT_GT(kept.size(), 200);
    // The scores number the events, so this shows that the newest ones are kept without a gap:
    // with 400 kept, the first must be 3001 - 400 = 2601.
    EXPECT_EQ(kept.front()["score"], count + 1 - kept.size());
    EXPECT_EQ(kept.back()["score"], count);
}

TEST_F(Analysis, TakesBackAnEventThatTheDiskHadNoRoomLeftFor) {
    analytics.start({});
    analytics.progression(Progression::start, 1, {});
    const auto before = documents.read(FileAnalytics::fileName);
    {
        // Ten bytes of room let the next line begin but not end, so the part already written has
        // to be taken back.
        const FullDisk full{file_size(documents.path(FileAnalytics::fileName)) + 10};
        analytics.progression(Progression::complete, 1, 7);
    }
    EXPECT_EQ(documents.read(FileAnalytics::fileName), before);
    analytics.progression(Progression::fail, 2, {});
    EXPECT_EQ(events().size(), 2);
}

TEST(DeviceId, BelongsToOneInstallationAndIsNotTakenFromAnEditedFile) {
    const TestFolder one, another;
    Documents documents{one.path()}, otherDocuments{another.path()};
    const std::string id = deviceId(documents);
    EXPECT_EQ(deviceId(documents), id);
    EXPECT_NE(deviceId(otherDocuments), id);

    // A stored id that is not 32 lowercase hex digits must be replaced; this one has path parts
    // and a line break in it.
    one.write("deviceId.txt", "../../0123456789abcdef\r\nHost: ab");
    EXPECT_THAT(deviceId(documents), testing::MatchesRegex("[0-9a-f]{32}"));
}

TEST(ServiceConfig, TakesKeysFromTheEnvironmentAloneAndNamesADamagedFile) {
    const TestFolder folder;
    const auto file = folder.path() / "services.json";
    // The key in the file must be ignored, and the slash at the end of the address dropped.
    folder.write("services.json", R"({"webServer": "https://example.org/", "keys": {"twitterKey": "from the file"}})");
    setenv("CRAG_TWITTER_SECRET", "hush", 1);
    const auto config = ServiceConfig::load(file);
    unsetenv("CRAG_TWITTER_SECRET");
    EXPECT_EQ(config.webServer, "https://example.org");
    EXPECT_EQ(config.keys.twitterSecret, "hush");
    EXPECT_NE(config.keys.twitterKey, "from the file");

    // Empty, cut off and of the wrong type: all three must end in an Error that names the file.
    for (const char* damaged : {"", "{", R"({"achievements": 3})"}) {
        folder.write("services.json", damaged);
        EXPECT_THAT([&] { ServiceConfig::load(file); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("services.json")));
    }
}

}  // namespace
}  // namespace crag
