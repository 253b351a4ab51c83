/*
 * Keeps named files in one folder and replaces each as a whole. A write fills a draft, flushes it
 * and renames it over the document. Background writes form a chain in which each job waits for the
 * one before it; the other operations wait for the last of them through settle() before they touch
 * a file.
 */
#include "platform/system/Documents.hpp"

#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace crag {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    // Not copied, so that each number is closed once.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeToDisk(const fs::path& path, std::string_view bytes) {
    const Descriptor file{path, O_WRONLY | O_CREAT | O_TRUNC};
    if (!file.isOpen()) return lastError();
    while (!bytes.empty()) {
        const auto written = write(file.number(), bytes.data(), bytes.size());
        // An interrupted write is tried again, and a partial one goes on where it stopped: after 4
        // of 10 bytes, 6 are left.
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file.number()) == 0 ? std::error_code{} : lastError();
}

}  // namespace

bool Documents::exists(std::string_view name) const {
    settle();
    std::error_code ignored;
    return fs::exists(path(name), ignored);
}

std::optional<std::string> Documents::read(std::string_view name) const {
    settle();
    std::error_code error;
    const auto size = fs::file_size(path(name), error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that yields less than its measured size gives nothing; an empty one gives an empty
    // string.
    if (!std::ifstream{path(name), std::ios::binary}.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::error_code Documents::write(std::string_view name, std::string_view bytes) {
    settle();
    return writeNow(name, bytes);
}

std::shared_future<std::error_code> Documents::writeInBackground(std::string name, std::string bytes) {
    // The job uses `this`, so the Documents must outlive it. It waits on its own copy of the
    // earlier future, as lastWrite_ will soon stand for the job itself.
    auto job = [this, before = lastWrite_, name = std::move(name), bytes = std::move(bytes)] {
        if (before.valid()) before.wait();
        return writeNow(name, bytes);
    };
    try {
        // A copy, so that the job is still whole here if no thread can be had.
        lastWrite_ = std::async(std::launch::async, job).share();
    } catch (const std::system_error&) {
        // No thread to be had: the write is done here.
        std::promise<std::error_code> done;
        done.set_value(job());
        lastWrite_ = done.get_future().share();
    }
    return lastWrite_;
}

void Documents::settle() const {
    if (lastWrite_.valid()) lastWrite_.wait();
}

// Must not call settle(): in a background job that could wait for the job itself.
std::error_code Documents::writeNow(std::string_view name, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) return error;
    // The lock is on the folder and lasts until this descriptor closes on return, after the
    // rename.
    const Descriptor folder{folder_, O_RDONLY | O_DIRECTORY};
    if (!folder.isOpen()) return lastError();
    // A second running game would write to the same draft.
    flock(folder.number(), LOCK_EX);

    const std::string draft = fmt::format("{}.tmp", name);
    error = writeToDisk(path(draft), bytes);
    // The draft has been flushed by now, and the rename puts it in the old document's place in one
    // step.
    if (!error) fs::rename(path(draft), path(name), error);
    if (error) {
        std::error_code ignored;
        fs::remove(path(draft), ignored);
    } else {
        // Flushes the folder's entries, so that the rename reaches the disk too.
        fsync(folder.number());
    }
    return error;
}

std::error_code Documents::setAside(std::string_view name) {
    settle();
    const auto keptName = [&](int number) { return fmt::format("{}.damaged-{}", name, number); };
    // A rename would replace a file of the same name, hence the search for a free number: if
    // damaged-1 is there, this becomes damaged-2.
    int number = 1;
    while (exists(keptName(number))) ++number;
    std::error_code error;
    fs::rename(path(name), path(keptName(number)), error);
    return error;
}

void Documents::remove(std::string_view name) {
    // Without this, a write still pending could bring the file back.
    settle();
    std::error_code ignored;
    fs::remove(path(name), ignored);
}

}  // namespace crag
