// The two services on which a photo can be posted.
#pragma once

#include <set>

#include "services/Answer.hpp"

namespace crag {

class TwitterClient {
public:
    virtual ~TwitterClient() = default;

    virtual void start(const std::string& consumerKey, const std::string& consumerSecret) = 0;
    virtual void signIn(Answer<> answer) = 0;

    /// `imageFile` is a name in the documents folder.
    virtual void updateStatus(const std::string& text, const std::string& imageFile, Answer<> answer) = 0;
};

class FacebookService {
public:
    static constexpr const char* notAvailable = "Facebook is not available.";

    using Permissions = std::set<std::string>;

    struct Link {
        std::string name;
        std::string link;
        std::string description;
        std::string picture;
    };

    virtual ~FacebookService() = default;

    /// True once it has finished starting.
    virtual bool isReady() const = 0;

    /// Those of the current access token; nothing without one.
    virtual std::optional<Permissions> grantedPermissions() const = 0;

    /// A sign-in that ends in any other way than with a session is an error.
    virtual void signIn(const Permissions& asked, Answer<> answer) = 0;

    /// The error is the service's response.
    virtual void showLinkDialog(const Link& link, Answer<> answer) = 0;
};

}  // namespace crag
