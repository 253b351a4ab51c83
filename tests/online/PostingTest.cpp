/*
 * Lets Posting send tweets and Facebook posts while the test answers for the providers, one step
 * at a time. A tweet needs a sign-in and then the status; a Facebook post needs its permission,
 * the upload and then the link dialog. Each step is requested only after the one before has
 * succeeded, and a failure at any of them ends in a notice that closes. The analytics entry is
 * written only after the last success.
 */
#include "online/OnlineGame.hpp"
#include "services/FileAnalytics.hpp"

namespace crag {
namespace {

using testing::HasSubstr;
using testing::Not;

// A base class of the fixture, listed before TestGame, so that the providers exist when the game's
// constructor is given them. Swapping the two bases would hand over members not yet constructed.
struct Providers {
    // Shared with the running game, so a test can change the configuration after the start.
    std::shared_ptr<ServiceConfig> config = std::make_shared<ServiceConfig>(ServiceConfig{
        .webServer = "https://photos.example", .webSite = "https://game.example", .keys = {"key", "secret"}});
    std::shared_ptr<ScriptedTwitter> twitter = std::make_shared<ScriptedTwitter>();
    std::shared_ptr<ScriptedFacebook> facebook = std::make_shared<ScriptedFacebook>();
    std::shared_ptr<ScriptedUploader> uploader = std::make_shared<ScriptedUploader>();
};

struct PostingTest : testing::Test, Providers, TestGame {
    PostingTest()
        : TestGame(
              on(Device::android, {.config = config, .twitter = twitter, .facebook = facebook, .uploader = uploader})) {
        // The one photo these tests have, hence the number 2 in the calls. EXPECT is used because
        // ASSERT does not compile in a constructor.
        EXPECT_FALSE(engine().documents.write("screenshot2.png", "the photo"));
    }

    void expectClosingNotice(std::string_view text) {
        EXPECT_TRUE(comesToShow(*this, text)) << text;
        EXPECT_TRUE(overlayCloses(*this));
    }

    // A file not written yet reads as empty text, so a test can also expect that nothing was
    // recorded.
    std::string analytics() { return engine().documents.read(FileAnalytics::fileName).value_or(""); }

    Posting& posting = app().online().posting;
};

TEST_F(PostingTest, ATweetIsClaimedOnlyOnceItIsSent) {
    EXPECT_EQ(twitter->keys, "key secret");
    posting.sendTweet(2, "Look");
    EXPECT_TRUE(comesToShow(*this, "Sending Tweet"));
    twitter->session.fail("Wrong password");
    expectClosingNotice("Tweet Failed");
    // The failed sign-in must keep the status from being handed over at all.
    EXPECT_EQ(twitter->text, "");

    posting.sendTweet(2, "Look");
    // The status request is made inside this call, so the next line already has something to
    // answer.
    twitter->session.succeed();
    twitter->update.fail("Too long");
    expectClosingNotice("Tweet Failed");
    EXPECT_THAT(analytics(), Not(HasSubstr("social:")));

    posting.sendTweet(2, "Look");
    twitter->session.succeed();
    twitter->update.succeed();
    expectClosingNotice("Tweet Successfully Sent");
    EXPECT_EQ(twitter->text + " " + twitter->image, "Look screenshot2.png");
    EXPECT_THAT(analytics(), HasSubstr("social:twitter"));
}

TEST_F(PostingTest, FacebookSignsInAsFarAsItMustBeforeTheUpload) {
    using Permissions = FacebookService::Permissions;
    struct Case {
        // Without a value the player is not signed in, and a sign-in with no extra permission is
        // asked for. With email alone, only the missing publish_actions is.
        std::optional<Permissions> granted;
        Permissions asked;
        std::string_view shown;
    };
    for (const Case& each :
         {Case{std::nullopt, {}, "Logging in"}, Case{Permissions{"email"}, {"publish_actions"}, "Uploading Image"}}) {
        facebook->granted = each.granted;
        // The case before ends with an upload; left in place, it would look like one started after
        // the cancelled sign-in.
        uploader->request.reset();
        posting.uploadImage(2, "Look");
        EXPECT_TRUE(comesToShow(*this, each.shown));
        EXPECT_EQ(facebook->asked, each.asked);
        facebook->session.fail("Cancelled");
        expectClosingNotice("Post failed");
        EXPECT_FALSE(uploader->request);

        posting.uploadImage(2, "Look");
        // The scripted service leaves granted as it was, so the upload has to follow from the
        // answer alone.
        facebook->session.succeed();
        EXPECT_TRUE(comesToShow(*this, "Uploading image"));
        EXPECT_TRUE(uploader->request);
    }
}

TEST_F(PostingTest, TheLinkDialogPointsAtTheUploadAndItsOutcomeIsShown) {
    // The permission is granted by default here, so the upload comes first, and a status of 200
    // leads on to the dialog.
    const auto reachDialog = [&] {
        posting.uploadImage(2, "Look");
        uploader->status.succeed(200);
        EXPECT_TRUE(comesToShow(*this, "Posting to Facebook"));
    };
    reachDialog();
    // The name is made up for the upload, so only its form can be checked: 32 hexadecimal digits,
    // more digits and .png. The picture in the link must carry the same name as the header.
    const std::string name = uploader->request->headers.at("filename");
    EXPECT_THAT(name, testing::MatchesRegex("[0-9a-f]{32}[0-9]+\\.png"));
    EXPECT_THAT(*uploader->request,
                testing::FieldsAre("https://photos.example/upload.php", testing::_, "image/png", "the photo", 10s));
    EXPECT_THAT(*facebook->link, testing::FieldsAre("Crag Runner - Gravel Gauntlet", "https://game.example", "Look",
                                                    "https://photos.example/upload/" + name));
    // This one message is replaced by the general notice, while another error, as below, is shown
    // in its own words.
    facebook->dialog.fail("Duplicate status message");
    expectClosingNotice("Post failed");

    reachDialog();
    facebook->dialog.fail("Try again tomorrow");
    expectClosingNotice("Try again tomorrow");
    EXPECT_THAT(analytics(), Not(HasSubstr("social:")));

    reachDialog();
    facebook->dialog.succeed();
    expectClosingNotice("Image posted");
    EXPECT_THAT(analytics(), HasSubstr("social:facebook"));
}

TEST_F(PostingTest, NothingIsSentWithoutAPhotoOrAServer) {
    posting.uploadImage(3, "Look");
    expectClosingNotice("Post failed");
    // Photo 2 exists, so now only the missing server can be the cause. The check at the end covers
    // both attempts.
    config->webServer.clear();
    posting.uploadImage(2, "Look");
    expectClosingNotice("Error connecting");
    EXPECT_FALSE(uploader->request);
}

TEST(ShippedProviders, SayThatTheyReachNobody) {
    // No provider is replaced here, so the notices are those of the services the game comes with.
    TestGame test;
    test.app().online().posting.sendTweet(1, "Look");
    test.wait(1s);
    EXPECT_THAT(test.texts(), testing::IsSupersetOf({"Tweet Failed", "Twitter is not available."}));
    test.app().online().posting.uploadImage(1, "Look");
    test.wait(1s);
    EXPECT_THAT(test.texts(), testing::IsSupersetOf({"Post failed", "Facebook is not available."}));
    EXPECT_TRUE(overlayCloses(test));
}

}  // namespace
}  // namespace crag
