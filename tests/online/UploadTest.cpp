/*
 * Sends random bytes from a test game to a server on the loopback address, then checks what the
 * scripted Facebook holds and what the screen shows. A test picks an address and calls `upload`,
 * which builds the game and starts the upload; until then `test` is empty. From there
 * `atRealSpeed` keeps the game going until a condition holds or the limit runs out.
 */
#include <thread>

#include "online/OnlineGame.hpp"
#include "online/WebServer.hpp"

namespace crag {
namespace {

/// Shares a photo of two megabytes through the shipped uploader.
struct UploadTest : testing::Test {
    void upload(const std::string& server) {
        const auto config = std::make_shared<ServiceConfig>(ServiceConfig{.webServer = server});
        test.emplace(on(Device::desktop, {.config = config, .facebook = facebook}));
        std::ranges::generate(photo, [&] { return static_cast<char>(test->engine().random.between(0, 255)); });
        ASSERT_FALSE(test->engine().documents.write("screenshot1.png", photo));
        test->app().online().posting.uploadImage(1, "Look");
    }

    /// The network runs on real time, so the game goes no faster than that.
    bool atRealSpeed(const std::function<bool()>& condition, Millis limit = 5s) {
        // Sleeping for a frame before the condition is looked at gives the transfer real time to
        // move on.
        const auto paced = [&] {
            std::this_thread::sleep_for(frameTime);
            return condition();
        };
        return test->until(paced, limit);
    }

    bool endsInErrorConnecting(Millis limit = 5s) {
        // The link is looked at last, so a post made while the notice was closing fails the test
        // too.
        return atRealSpeed([&] { return test->shows("Error connecting"); }, limit) && overlayCloses(*test) &&
               !facebook->link;
    }

    std::string photo = std::string(2'000'000, '\0');
    std::shared_ptr<ScriptedFacebook> facebook = std::make_shared<ScriptedFacebook>();
    std::optional<TestGame> test;
};

TEST_F(UploadTest, TheServerServesTheSameBytesWhereTheLinkPoints) {
    const WebServer server;
    upload(server.url());
    ASSERT_TRUE(atRealSpeed([&] { return facebook->link.has_value(); }));
    // The server stores the file through a mirrored request, so the link may be there before the
    // file is. Until then `download` gives an empty string, which differs from `photo`.
    EXPECT_TRUE(atRealSpeed([&] { return download(facebook->link->picture) == photo; }));
}

TEST_F(UploadTest, AnErrorStatusPostsNothingAndTheNoticeRunsOut) {
    const WebServer server;
    upload(server.url() + "/broken");
    EXPECT_FALSE(atRealSpeed([&] { return test->shows("Error connecting"); }, 1s));
    // The second spent above and these nine make ten, and the notice has to go within the
    // eleventh.
    EXPECT_FALSE(overlayCloses(*test, 9s));
    EXPECT_TRUE(overlayCloses(*test, 1s));
    EXPECT_FALSE(facebook->link);
}

TEST_F(UploadTest, ARefusedConnectionIsAnError) {
    const Port closed;
    upload("http://" + closed.address());
    EXPECT_TRUE(endsInErrorConnecting());
}

TEST_F(UploadTest, ACertificateThatNobodyVouchesForIsAnError) {
    const WebServer server;
    upload(server.selfSignedUrl());
    EXPECT_TRUE(endsInErrorConnecting());
}

TEST_F(UploadTest, TheGameRunsOnWhileASilentServerTimesOut) {
    const Port silent;
    // The system completes the connection by itself, but nothing ever reads the request or answers
    // it.
    silent.listen();
    upload("http://" + silent.address());
    EXPECT_FALSE(atRealSpeed([&] { return test->shows("Error connecting"); }, 1s));
    EXPECT_TRUE(endsInErrorConnecting(15s));
}

}  // namespace
}  // namespace crag
