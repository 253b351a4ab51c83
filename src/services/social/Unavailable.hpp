// The shipped providers of the social services. They reach nobody, and say so.
#pragma once

#include "services/social/SocialServices.hpp"

namespace crag {

// Both calls that take an answer end in `refuse`, which sends the error through the outbox instead
// of calling back on the spot.
class UnavailableTwitter final : public TwitterClient {
public:
    explicit UnavailableTwitter(Loop& loop) : outbox_(loop) {}

    void start(const std::string&, const std::string&) override {}
    void signIn(Answer<> answer) override { refuse(std::move(answer)); }
    void updateStatus(const std::string&, const std::string&, Answer<> answer) override { refuse(std::move(answer)); }

private:
    void refuse(Answer<> answer) { outbox_.send(std::move(answer), {.error = "Twitter is not available."}); }

    Outbox outbox_;
};

class UnavailableFacebook final : public FacebookService {
public:
    explicit UnavailableFacebook(Loop& loop) : outbox_(loop) {}

    // This never changes, so a caller must not hold up anything else until it turns true.
    bool isReady() const override { return false; }
    // Nullopt says that there is no access token, which is not the same as a token with an empty
    // set of permissions.
    std::optional<Permissions> grantedPermissions() const override { return std::nullopt; }
    void signIn(const Permissions&, Answer<> answer) override { refuse(std::move(answer)); }
    void showLinkDialog(const Link&, Answer<> answer) override { refuse(std::move(answer)); }

private:
    void refuse(Answer<> answer) { outbox_.send(std::move(answer), {.error = notAvailable}); }

    Outbox outbox_;
};

}  // namespace crag
