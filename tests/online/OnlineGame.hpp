// What the tests of the online services share: ways to the screens, and providers that answer as they are told.
#pragma once

#include "services/ServiceConfig.hpp"
#include "services/Uploader.hpp"
#include "services/social/SocialServices.hpp"
#include "support/Course.hpp"

namespace crag {

// A test names only the services it replaces, as in on(device, {.config = config}).
inline PlaytestSetup on(Device device, ServiceOverrides services = {}) {
    return {.options = {.device = device}, .services = std::move(services)};
}

// Ends as soon as the text is there and gives false when the limit runs out first.
inline bool comesToShow(Playtest& test, std::string_view text, Millis limit = 1s) {
    return test.until([&] { return test.shows(text); }, limit);
}

// An overlay that has not opened yet counts as closed, so call this only once something has opened
// it.
inline bool overlayCloses(Playtest& test, Millis limit = 4s) {
    return test.until([&] { return !test.app().online().waiting.isOpen(); }, limit);
}

inline void pressBackKey(Playtest& test) {
    test.key(Key::back, true);
    test.key(Key::back, false);
}

/// A request that the test answers by hand, on the frame of its choice.
template <class Value = Nothing>
struct Pending {
    Answer<Value> answer;

    // The answer is called on the spot. Tests rely on this when they answer a sign-in and, on the
    // next line, the request that follows from it.
    void succeed(Value value = {}) const { answer({.value = std::move(value)}); }
    void fail(std::string error) const { answer({.error = std::move(error)}); }
};

// Keeps the arguments of the latest call; a new request replaces the pending one, which can then
// no longer be answered.
struct ScriptedTwitter final : TwitterClient {
    void start(const std::string& key, const std::string& secret) override { keys = key + " " + secret; }
    void signIn(Answer<> answer) override { session = {std::move(answer)}; }
    void updateStatus(const std::string& status, const std::string& imageFile, Answer<> answer) override {
        text = status;
        image = imageFile;
        update = {std::move(answer)};
    }

    std::string keys, text, image;
    Pending<> session, update;
};

struct ScriptedFacebook final : FacebookService {
    bool isReady() const override { return true; }
    std::optional<Permissions> grantedPermissions() const override { return granted; }
    void signIn(const Permissions& permissions, Answer<> answer) override {
        asked = permissions;
        session = {std::move(answer)};
    }
    void showLinkDialog(const Link& offered, Answer<> answer) override {
        link = offered;
        dialog = {std::move(answer)};
    }

    // With this permission already granted, an upload starts without a sign-in; a test takes it
    // away to force one.
    std::optional<Permissions> granted = Permissions{"publish_actions"};
    // Stays empty until a sign-in is requested, so it also tells whether one was.
    std::optional<Permissions> asked;
    std::optional<Link> link;
    Pending<> session, dialog;
};

struct ScriptedUploader final : Uploader {
    void put(Upload upload, Answer<int> answer) override {
        request = std::move(upload);
        status = {std::move(answer)};
    }

    // Emptied by a test that has to prove that no further upload was started.
    std::optional<Upload> request;
    Pending<int> status;
};

}  // namespace crag
