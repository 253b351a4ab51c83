#pragma once

#include <csignal>

#include <sys/resource.h>

namespace crag {

/// While it lives, no file of this process can grow beyond `room` bytes: a few, unless told otherwise.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 8) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit tight{.rlim_cur = room, .rlim_max = usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit usual_{};
};

}  // namespace crag
