// Servers on the loopback address, for as long as a test needs them.
#pragma once

#include <string>

#include <sys/types.h>

#include "platform/system/TemporaryFolder.hpp"

namespace crag {

/// A port that is taken. It refuses connections until `listen`, and from then on accepts them and says nothing.
class Port {
public:
    Port();
    Port(const Port&) = delete;
    ~Port();

    void listen() const;
    std::string address() const { return "127.0.0.1:" + std::to_string(number_); }

private:
    int socket_;
    int number_ = 0;
};

/// An nginx that takes uploads as the game's web server does. Under "/broken" it answers with an error status.
class WebServer {
public:
    WebServer();
    WebServer(const WebServer&) = delete;
    ~WebServer();

    std::string url() const { return "http://" + address_; }

    /// The same, behind a certificate that it has signed itself.
    std::string selfSignedUrl() const { return "https://" + secureAddress_; }

private:
    TemporaryFolder folder_;
    std::string address_;
    std::string secureAddress_;
    pid_t process_ = 0;
};

/// Empty unless the server answers with success.
std::string download(const std::string& url);

}  // namespace crag
