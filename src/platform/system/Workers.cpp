/*
 * A fixed set of threads takes jobs from one queue, which the mutex guards.
 */
#include "platform/system/Workers.hpp"

namespace crag {

Workers::Workers(unsigned count) {
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

Workers::~Workers() {
    // Asking all of them first lets them finish side by side; `clear` then joins them one by one.
    for (std::jthread& thread : threads_) thread.request_stop();
    threads_.clear();
}

void Workers::work(const std::stop_token& stop) {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            // The second test leaves waiting jobs unstarted once a stop is requested.
            if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) || stop.stop_requested()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs outside the lock, so that other threads can take jobs meanwhile.
        job();
    }
}

}  // namespace crag
