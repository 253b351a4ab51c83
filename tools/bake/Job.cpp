/*
 * Runs the jobs on a pool of threads and tells whether all of them succeeded.
 */
#include "bake/Job.hpp"

#include <atomic>
#include <thread>
#include <vector>

#include <fmt/core.h>

namespace crag::bake {

bool runAll(std::span<const Job> jobs) {
    std::atomic<std::size_t> taken = 0;
    std::atomic<std::size_t> succeeded = 0;
    const auto work = [&] {
        // The shared counter hands each index to one worker, and an index past the end sends the
        // worker home.
        for (auto next = taken++; next < jobs.size(); next = taken++) {
            const Job& job = jobs[next];
            try {
                job.run();
                fmt::print("[{}/{}] {}\n", ++succeeded, jobs.size(), job.name);
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}: {}\n", job.name, error.what());
            }
        }
    };
    {
        // The core count may be reported as 0. Leaving this block joins the threads, so the count
        // below is final.
        std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
        for (auto& worker : workers) worker = std::jthread(work);
    }
    return succeeded == jobs.size();
}

}  // namespace crag::bake
