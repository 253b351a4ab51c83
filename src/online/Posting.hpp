#pragma once

#include <string>

namespace crag {

class Game;
class Waiting;
struct Services;

/// Posts a photo, named by its number, with a text. The waiting overlay tells the player how it goes.
class Posting {
public:
    Posting(Game& game, const Services& services, Waiting& waiting)
        : game_(game), services_(services), waiting_(waiting) {}

    void sendTweet(int number, const std::string& text);

    /// Uploads the photo to the game's web server, and offers a link to it on Facebook.
    void uploadImage(int number, const std::string& text);

private:
    struct Post {
        int number = 0;
        std::string uploadName;
        std::string text;
    };

    void upload(const Post& post);
    void offerLink(const Post& post);

    Game& game_;
    const Services& services_;
    Waiting& waiting_;
};

}  // namespace crag
