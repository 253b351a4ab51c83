/*
 * Gives a test its own X display and the means to run and drive programs on it. `Desktop` starts
 * Xvfb, learns the display number through a pipe and connects to it. Programs and xdotool then run
 * as `Process` objects with that display in their environment. Windows are found through xdotool,
 * while pixels and close requests go over the Xlib connection. Each wait for output or for an exit
 * has a time limit.
 */
#include "app/Desktop.hpp"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// Last, for its macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace crag {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Millis commandLimit = 30s;
constexpr Millis serverLimit = 30s;
constexpr Millis stopLimit = 5s;

/// Both ends close on exec, so that no other program holds them.
struct Pipe {
    Pipe() {
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    }
    Pipe(const Pipe&) = delete;
    ~Pipe() {
        closeEnd(0);
        closeEnd(1);
    }
    void closeEnd(int end) {
        // The -1 marks the end as closed, so the destructor does not close a number that may by
        // then belong to another file.
        if (ends[end] >= 0) close(std::exchange(ends[end], -1));
    }
    int ends[2];
};

// The pointers lead into the strings of `words`, which must stay alive and unchanged while they
// are in use. The null at the end is what exec expects.
std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Reads until the other end closes or the time runs out; nothing is given in that case.
std::optional<std::string> readAll(int from, Millis limit) {
    // One deadline for the whole text, so a program that prints a little at a time cannot extend
    // it.
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(limit);
    std::string text;
    for (char buffer[4096];;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        pollfd waiting{.fd = from, .events = POLLIN};
        if (left <= 0 || poll(&waiting, 1, static_cast<int>(left)) <= 0) return {};
        const ssize_t count = read(from, buffer, sizeof buffer);
        if (count <= 0) return text;
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

/// The child's own part: it dies with the test, takes its descriptors and runs the program, or reports why not.
[[noreturn]] void becomeProgram(char** words, char** environment, pid_t parent, int output, int kept, int report) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have died before the line above took effect, and then no signal would come. A
    // changed parent id shows that.
    if (getppid() != parent) _exit(127);
    // The copy made by `dup2` does not close on exec, so the program keeps it as its standard
    // output.
    if (output >= 0) dup2(output, STDOUT_FILENO);
    // Clears the close-on-exec flag, so that the program finds this descriptor under the same
    // number.
    if (kept >= 0) fcntl(kept, F_SETFD, 0);
    execvpe(words[0], words, environment);
    // Reached only if exec failed, as it does not return otherwise.
    const int error = errno;
    [[maybe_unused]] const ssize_t written = write(report, &error, sizeof error);
    // Leaves without the exit handlers and stream buffers that the child copied from the test.
    _exit(127);
}

/// The test's own environment, with these NAME=value lines in place of those of the same names.
std::vector<std::string> environmentWith(const std::vector<std::string>& settings) {
    // "DISPLAY=:1" gives "DISPLAY". A line without "=" counts as a name in full.
    const auto nameOf = [](std::string_view line) { return line.substr(0, line.find('=')); };
    const auto isSet = [&](std::string_view line) {
        return std::ranges::any_of(settings, [&](std::string_view setting) { return nameOf(setting) == nameOf(line); });
    };
    std::vector<std::string> lines = settings;
    for (char** line = environ; *line; ++line) {
        if (!isSet(*line)) lines.emplace_back(*line);
    }
    return lines;
}

// Xlib goes on after the handler returns, and the failed call reports through its own result.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

Process::Process(const std::vector<std::string>& words, const std::vector<std::string>& environment, int output,
                 int kept) {
    // Copied because exec takes pointers to non-const characters. This is done before the fork, so
    // the child need not allocate.
    std::vector<std::string> wordCopies = words;
    std::vector<std::string> environmentCopies = environment;
    std::vector<char*> argv = pointersTo(wordCopies);
    std::vector<char*> envp = pointersTo(environmentCopies);
    Pipe report;
    const pid_t parent = getpid();
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot fork");
    if (id_ == 0) becomeProgram(argv.data(), envp.data(), parent, output, kept, report.ends[1]);
    // With this end closed, the read below returns 0 as soon as a successful exec closes the
    // child's copy. If it stayed open here, the read would never end.
    report.closeEnd(1);
    int error = 0;
    if (read(report.ends[0], &error, sizeof error) == sizeof error) {
        // The destructor does not run after a throw from the constructor, so the child is reaped
        // here.
        waitpid(id_, nullptr, 0);
        throw std::runtime_error(fmt::format("cannot run {}: {}", words.front(), std::strerror(error)));
    }
}

Process::~Process() {
    if (!running()) return;
    // Asked first, so that the X server takes its socket along.
    kill(id_, SIGTERM);
    if (exitWithin(stopLimit)) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

bool Process::running() {
    int status = 0;
    // Once the status is known `waitpid` is not called again, since the system may give the id to
    // another process.
    if (!status_ && waitpid(id_, &status, WNOHANG) == id_) {
        // A signal is told apart by adding 128: an exit with 3 gives 3, and a SIGKILL, signal 9,
        // gives 137.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return !status_;
}

std::optional<int> Process::exitWithin(Millis limit) {
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(limit);
    while (running() && Clock::now() < end) std::this_thread::sleep_for(20ms);
    // Empty if the process is still running when the time is up.
    return status_;
}

struct Desktop::Connection {
    Display* display = nullptr;

    explicit Connection(const std::string& name) : display(XOpenDisplay(name.c_str())) {
        if (!display) throw std::runtime_error("cannot connect to the display " + name);
        // A window that has gone is read as empty, where Xlib would end the test.
        XSetErrorHandler(ignoreError);
    }
    Connection(const Connection&) = delete;
    ~Connection() { XCloseDisplay(display); }

    Atom atom(const char* name) const { return XInternAtom(display, name, False); }
};

Desktop::Desktop(Vec2 size) {
    Pipe number;
    const std::string screen = fmt::format("{}x{}x24", size.x, size.y);
    try {
        // With `-displayfd` the server picks a free display and writes its number to this
        // descriptor, so several tests can run side by side.
        server_ =
            std::make_unique<Process>(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(number.ends[1]),
                                                               "-screen", "0", screen, "-nolisten", "tcp"},
                                      environmentWith({}), -1, number.ends[1]);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string(error.what()) + " (the package xvfb brings it)");
    }
    // `readAll` waits for the end of the pipe, which cannot come while the test holds a writing
    // end itself.
    number.closeEnd(1);
    const auto display = readAll(number.ends[0], serverLimit);
    if (!display || display->empty()) throw std::runtime_error("Xvfb gave no display within 30 s");
    // The server's "99" and a line break become ":99".
    name_ = ":" + display->substr(0, display->find('\n'));
    connection_ = std::make_unique<Connection>(name_);
}

Desktop::~Desktop() = default;

std::vector<std::string> Desktop::environment() const {
    // There is no session bus here. Without an address libdbus tries to launch one for the display, and leaks what it
    // read when that fails.
    return environmentWith({"DISPLAY=" + name_, "DBUS_SESSION_BUS_ADDRESS=disabled:"});
}

std::unique_ptr<Process> Desktop::start(const std::vector<std::string>& words) const {
    return std::make_unique<Process>(words, environment());
}

std::optional<std::string> Desktop::xdotoolPrints(const std::vector<std::string>& words) const {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), words.begin(), words.end());
    Pipe output;
    std::optional<Process> tool;
    try {
        tool.emplace(command, environment(), output.ends[1]);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string(error.what()) + " (the package xdotool brings it)");
    }
    output.closeEnd(1);
    // Read before waiting for the exit, because a tool that fills the pipe would otherwise block
    // and never finish.
    const auto printed = readAll(output.ends[0], commandLimit);
    // An empty optional also differs from 0, so a tool that ran out of time counts as failed.
    if (!printed || tool->exitWithin(commandLimit) != 0) return {};
    return printed;
}

void Desktop::xdotool(const std::vector<std::string>& words) const {
    if (!xdotoolPrints(words)) throw std::runtime_error(fmt::format("xdotool {} failed", fmt::join(words, " ")));
}

std::optional<Desktop::WindowId> Desktop::windowOf(const Process& process) const {
    // It fails while it finds nothing.
    const auto found = xdotoolPrints({"search", "--onlyvisible", "--pid", std::to_string(process.id())});
    if (!found || found->empty()) return {};
    // `stoul` stops at the first line break, so of several windows the first one printed is taken.
    return std::stoul(*found);
}

Desktop::Picture Desktop::capture(WindowId window, const Rect& area) const {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    const int width = whole(area.width);
    const int height = whole(area.height);
    XImage* image =
        XGetImage(connection_->display, window, whole(area.x), whole(area.y), width, height, AllPlanes, ZPixmap);
    // An empty picture stands for a window that could not be read, for instance because it has
    // gone.
    if (!image) return {};
    Picture pixels;
    for (int y = 0; y < height; ++y) {
        // Stored row by row: in an area 100 wide, the pixel at x 3, y 2 has the index 2 * 100 + 3
        // = 203.
        for (int x = 0; x < width; ++x) pixels.push_back(XGetPixel(image, x, y));
    }
    XDestroyImage(image);
    return pixels;
}

bool Desktop::takesCloseRequest(WindowId window) const {
    Atom* protocols = nullptr;
    int count = 0;
    // Fails for a window that has not set the property, which then counts as not taking the
    // request.
    if (!XGetWMProtocols(connection_->display, window, &protocols, &count)) return false;
    const Atom deleteWindow = connection_->atom("WM_DELETE_WINDOW");
    const bool takes = std::find(protocols, protocols + count, deleteWindow) != protocols + count;
    XFree(protocols);
    return takes;
}

void Desktop::requestClose(WindowId window) const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = connection_->atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(connection_->atom("WM_DELETE_WINDOW"));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask X sends the event to the client that created the window.
    XSendEvent(connection_->display, window, False, NoEventMask, &event);
    // Xlib buffers requests, so without the flush this one could wait for a later call.
    XFlush(connection_->display);
}

}  // namespace crag
