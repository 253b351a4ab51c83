/*
 * Sends a photo to Twitter, or uploads it to the web server and then offers a Facebook dialog that
 * links to it. The Facebook path runs from uploadImage through sign-in, where needed, to upload
 * and offerLink, with one Post handed along. An error reported on the way ends either path with a
 * notice on the overlay, and a post that went through is also counted in the analytics.
 */
#include "online/Posting.hpp"

#include "core/Game.hpp"
#include "online/Online.hpp"
#include "services/DeviceId.hpp"
#include "services/ServiceConfig.hpp"
#include "services/Uploader.hpp"
#include "services/social/SocialServices.hpp"

namespace crag {
namespace {

constexpr const char* publishing = "publish_actions";
constexpr int httpOk = 200;

}  // namespace

void Posting::sendTweet(int number, const std::string& text) {
    const auto report = [this](const Result<>& result) {
        if (result.error) return waiting_.update({"Tweet Failed", result.error});
        services_.analytics->design("social:twitter");
        waiting_.update({"Tweet Successfully Sent"});
    };
    waiting_.wait("Sending Tweet");
    // Number and text are captured by value, since `text` is a reference that may be gone when the
    // sign-in reports.
    services_.twitter->signIn([=, this](const Result<>& signedIn) {
        if (signedIn.error) return report(signedIn);
        services_.twitter->updateStatus(text, PhotoCapture::fileName(number), report);
    });
}

void Posting::uploadImage(int number, const std::string& text) {
    FacebookService& facebook = *services_.facebook;
    waiting_.wait("Uploading Image");
    if (!facebook.isReady()) return waiting_.update({"Post failed", FacebookService::notAvailable});

    Engine& engine = game_.engine;
    // The name joins the device id and the clock's count, so that it differs between devices and
    // moments: id "a1" at count 500 gives "a1500.png".
    const Post post{number, deviceId(engine.documents) + std::to_string(engine.system.wallClock().count()) + ".png",
                    text};
    const auto uploadOnceSignedIn = [this, post](const Result<>& signedIn) {
        if (signedIn.error) return waiting_.update({"Post failed", signedIn.error});
        upload(post);
    };
    const auto granted = facebook.grantedPermissions();
    // An empty optional leads to a sign-in that names no permission, a set without the publishing
    // one to a sign-in that asks for it, and a set that has it straight to the upload.
    if (!granted) {
        waiting_.update({"Logging in"});
        facebook.signIn({}, uploadOnceSignedIn);
    } else if (!granted->contains(publishing)) {
        facebook.signIn({publishing}, uploadOnceSignedIn);
    } else {
        waiting_.update({.text = "Logged in", .noButton = true});
        upload(post);
    }
}

void Posting::upload(const Post& post) {
    const std::string& server = services_.config->webServer;
    if (server.empty()) return waiting_.update({"Error connecting", "No web server is configured."});
    auto photo = game_.engine.documents.read(PhotoCapture::fileName(post.number));
    if (!photo) return waiting_.update({"Post failed", "The picture cannot be read."});

    Upload request{.url = server + "/upload.php",
                   .headers = {{"filename", post.uploadName}},
                   .contentType = "image/png",
                   .body = std::move(*photo),
                   .timeout = 10s};
    services_.uploader->put(std::move(request), [this, post](const Result<int>& status) {
        if (status.error) return waiting_.update({"Error connecting"});
        if (status.value == httpOk) offerLink(post);
    });
    waiting_.update({.text = "Uploading image", .noButton = true});
}

void Posting::offerLink(const Post& post) {
    // The picture's address is built from the same uploadName that went out in the filename
    // header, so the two must stay alike.
    const FacebookService::Link link{.name = "Crag Runner - Gravel Gauntlet",
                                     .link = services_.config->webSite,
                                     .description = post.text,
                                     .picture = services_.config->webServer + "/upload/" + post.uploadName};
    services_.facebook->showLinkDialog(link, [this](const Result<>& dialog) {
        // This one message is hidden behind the plain failure text; other errors are shown as they
        // come.
        if (dialog.error == "Duplicate status message") return waiting_.update({"Post failed"});
        if (dialog.error) return waiting_.update({*dialog.error});
        waiting_.update({"Image posted"});
        services_.analytics->design("social:facebook");
    });
    waiting_.update({.text = "Posting to Facebook", .noButton = true});
}

}  // namespace crag
