/*
 * Runs a real nginx, or a bare socket, on loopback ports that were free. The `WebServer`
 * constructor finds two ports, has a certificate made, writes the configuration, starts nginx and
 * polls it through `download` until it answers. The order matters, as nginx reads the certificate
 * and the configuration when it starts.
 */
#include "online/WebServer.hpp"

#include <fstream>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace crag {
namespace {

// Storing a file answers 201 and the game wants 200, so a mirror of the request does the storing.
constexpr auto configuration = R"(
daemon off;
master_process off;
pid nginx.pid;
events {{}}
http {{
    access_log off;
    client_max_body_size 0;
    client_body_temp_path body;
    proxy_temp_path proxy;
    fastcgi_temp_path fastcgi;
    uwsgi_temp_path uwsgi;
    scgi_temp_path scgi;
    server {{
        listen {0};
        listen {1} ssl;
        ssl_certificate certificate.pem;
        ssl_certificate_key key.pem;
        root files;
        location = /upload.php {{
            if ($content_type != image/png) {{ return 400; }}
            mirror /store;
            proxy_pass http://{0}/ready;
        }}
        location = /store {{ internal; proxy_pass http://{0}/upload/$http_filename; }}
        location /upload/ {{ dav_methods PUT; create_full_put_path on; }}
        location = /ready {{ return 200 yes; }}
        location /broken/ {{ return 503; }}
    }}
}}
)";

// The words are taken by value because `posix_spawnp` wants writable strings, which have to last
// until it returns. The list of pointers must end in a null one. The caller has to reap the
// process with `waitpid`.
pid_t spawn(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t process = 0;
    if (posix_spawnp(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("cannot run " + words[0]);
    }
    return process;
}

// Curl's write callback. Curl passes 1 as the unnamed size, so `count` is the number of bytes, and
// returning any other number would abort the transfer.
std::size_t append(char* bytes, std::size_t, std::size_t count, void* text) {
    static_cast<std::string*>(text)->append(bytes, count);
    return count;
}

}  // namespace

Port::Port() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port is left at zero, which lets the system choose a free one; `getsockname` then reads
    // back which it was.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(socket_, generic, size) != 0 || getsockname(socket_, generic, &size) != 0)
        throw std::runtime_error("no free port");
    number_ = ntohs(address.sin_port);
}

Port::~Port() {
    close(socket_);
}

void Port::listen() const {
    ::listen(socket_, 1);
}

WebServer::WebServer() {
    {
        // Both ports are held at once so that they differ, and let go at the end of the block so
        // that nginx can bind them.
        const Port plain, secure;
        address_ = plain.address();
        secureAddress_ = secure.address();
    }
    const std::filesystem::path& folder = folder_.path();
    waitpid(spawn({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout",
                   folder / "key.pem", "-out", folder / "certificate.pem"}),
            nullptr, 0);
    // The stream is a temporary, so the file is closed and complete before nginx starts.
    std::ofstream{folder / "nginx.conf"} << fmt::format(configuration, address_, secureAddress_);
    // The folder given with -p is where the relative paths of the configuration lead. With daemon
    // and master process off, `process_` is the server itself and not a parent that forks it.
    process_ = spawn({"/usr/sbin/nginx", "-p", folder, "-c", "nginx.conf", "-e", folder / "error.log"});
    while (download(url() + "/ready").empty()) {
        // This gives 0 while nginx runs. Anything else means that it has ended, and polling on
        // would never stop.
        if (waitpid(process_, nullptr, WNOHANG) != 0) throw std::runtime_error("nginx did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
}

WebServer::~WebServer() {
    kill(process_, SIGTERM);
    // Reaps the process, and makes sure it is gone before `folder_`, destroyed after this body,
    // takes its files away.
    waitpid(process_, nullptr, 0);
}

std::string download(const std::string& url) {
    std::string body;
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Without this the page that comes with a status of 400 or more would count as a body.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    curl_easy_perform(easy);
    curl_easy_cleanup(easy);
    return body;
}

}  // namespace crag
