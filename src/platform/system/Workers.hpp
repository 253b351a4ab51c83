// Threads for work that needs nothing of the game, such as decoding images.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace crag {

/// Runs jobs in the background, in the order given. Jobs that have not started when it closes are dropped: their
/// futures then hold a broken promise.
class Workers {
public:
    explicit Workers(unsigned count = std::max(1u, std::thread::hardware_concurrency() / 2));
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers();

    template <class Job>
    std::future<std::invoke_result_t<Job>> run(Job job) {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
        auto result = task->get_future();
        {
            const std::scoped_lock lock(mutex_);
            jobs_.emplace_back([task] { (*task)(); });
        }
        wake_.notify_one();
        return result;
    }

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::jthread> threads_;
};

}  // namespace crag
