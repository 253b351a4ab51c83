// A desktop of the test's own, on which the real program opens its window and is driven by mouse and keys.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/base/Geometry.hpp"
#include "platform/base/Time.hpp"

namespace crag {

/// A program that the test started. It dies with the test, and is killed, if need be, and reaped with this object.
class Process {
public:
    /// `words` are the program and its arguments, `environment` its NAME=value lines. Throws where it cannot run.
    Process(const std::vector<std::string>& words, const std::vector<std::string>& environment, int output = -1,
            int kept = -1);
    Process(const Process&) = delete;
    ~Process();

    pid_t id() const { return id_; }
    bool running();

    /// Its status, once it has exited within the time; an end by a signal reads as 128 and the signal's number.
    std::optional<int> exitWithin(Millis limit);

private:
    pid_t id_;
    std::optional<int> status_;
};

/// An X server on the first free display, sized as asked, with no window manager. It stops with this object.
class Desktop {
public:
    using WindowId = unsigned long;
    using Picture = std::vector<unsigned long>;

    explicit Desktop(Vec2 size);
    Desktop(const Desktop&) = delete;
    ~Desktop();

    /// Starts a program on this display.
    std::unique_ptr<Process> start(const std::vector<std::string>& words) const;

    /// Runs xdotool on this display to its end. Throws when it fails or hangs.
    void xdotool(const std::vector<std::string>& words) const;

    /// The visible window of that process, if it has one.
    std::optional<WindowId> windowOf(const Process& process) const;

    /// The pixels of an area of the window, row by row; empty where the window cannot be read.
    Picture capture(WindowId window, const Rect& area) const;

    /// Whether the window takes the close request of the window manager, as a click on its close box sends it.
    bool takesCloseRequest(WindowId window) const;
    void requestClose(WindowId window) const;

private:
    std::vector<std::string> environment() const;

    /// What it printed, if it ended well in time.
    std::optional<std::string> xdotoolPrints(const std::vector<std::string>& words) const;

    std::unique_ptr<Process> server_;
    std::string name_;
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

}  // namespace crag
