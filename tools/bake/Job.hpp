// The unit of baking: something under assets/, or a recipe in code, that becomes files under resources/.
#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace crag::bake {

struct Folders {
    std::filesystem::path assets;
    std::filesystem::path resources;
};

/// Jobs run side by side, so one may not read what another writes. A job reports failure by throwing.
struct Job {
    std::string name;  ///< Such as "sounds/blip": shown as progress, and matched against the command line.
    std::function<void()> run;
};

/// Runs the jobs on every core, printing each as it ends. Returns whether all of them succeeded.
bool runAll(std::span<const Job> jobs);

}  // namespace crag::bake
