// Plays the levels' solutions and times what the player would wait for: frames, building a level, launching, photos.
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/render/Bitmap.hpp"
#include "playtest/Playtest.hpp"
#include "playtest/ResidentMemory.hpp"
#include "playtest/Script.hpp"

namespace crag {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

double since(Clock::time_point start) {
    return Milliseconds(Clock::now() - start).count();
}

struct Frames {
    double total = 0;
    double slowest = 0;
    int count = 0;

    void add(double ms) {
        total += ms;
        slowest = std::max(slowest, ms);
        ++count;
    }
    double mean() const { return count == 0 ? 0 : total / count; }
};

/// A level's solution, without the line that opens it.
struct Solution {
    int level = 0;
    std::string lines;

    static std::optional<Solution> read(const fs::path& file) {
        std::ifstream in(file);
        Solution solution;
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string command;
            if (words >> command && command == "level" && words >> solution.level) continue;
            solution.lines += line + "\n";
        }
        if (solution.level == 0) return {};
        return solution;
    }
};

PlaytestSetup quietSetup(Vec2 screen) {
    PlaytestSetup setup;
    setup.options.screen = screen;
    return setup;
}

/// One play of a solution: every frame timed, with or without drawing it.
struct Run {
    Frames frames;
    double build = 0;
    double resident = 0;
    bool night = false;
    bool won = false;

    /// While the level loads its frames are drawn as the game draws them, but not timed until the loading cover is
    /// gone. Nor are those of a change of scene, such as the one to a chained level: building is timed on its own.
    static Run of(const Solution& solution, Vec2 screen, bool drawing) {
        Run run;
        Playtest playtest(quietSetup(screen));
        playtest.game().settings.capturePhotos.text = "off";
        bool timed = false;
        bool sceneChanging = false;
        Scope timing(playtest.engine().loop);
        auto last = Clock::now();
        timing.listen(playtest.stepped, [&] {
            const auto stepped = Clock::now();
            double frame = Milliseconds(stepped - last).count();
            if (drawing) {
                playtest.engine().renderer.drawFinishedFrame();
                frame += since(stepped);
            }
            const bool changing = std::exchange(sceneChanging, playtest.engine().scenes.isChanging());
            if (timed && !changing && !sceneChanging && !playtest.shows("Loading")) run.frames.add(frame);
            last = Clock::now();
        });

        const auto building = Clock::now();
        playtest.openLevel(solution.level);
        run.build = since(building);
        run.night = playtest.level().map.nightMode;
        timed = true;
        last = Clock::now();

        std::istringstream script(solution.lines);
        std::ostringstream ignored;
        try {
            runScript(playtest, script, ignored);
            run.won = playtest.won();
        } catch (const std::exception& error) {
            std::cerr << "level " << solution.level << ": " << error.what() << '\n';
        }
        run.resident = residentMegabytes();
        return run;
    }
};

/// From the start of the program to the main menu on the screen, on a second launch so that the files are cached.
double warmLaunch(Vec2 screen) {
    double time = 0;
    for (int launch = 0; launch < 2; ++launch) {
        const auto start = Clock::now();
        Playtest playtest(quietSetup(screen));
        playtest.settle();
        playtest.engine().renderer.drawFinishedFrame();
        time = since(start);
    }
    return time;
}

struct Photos {
    double capture = 0;  ///< Of one, in the frame that takes it.
    double writing = 0;  ///< Of five, at the end of the run, as the game writes them.
};

/// Five photos of a level at the photo size.
Photos fivePhotos(int level) {
    Playtest playtest(quietSetup({1920, 1080}));
    playtest.openLevel(level);
    playtest.tapPlayOrStop();
    playtest.wait(1s);
    Node& everything = playtest.engine().stage.root();
    playtest.engine().renderer.capture(everything);  // The game's window and pictures are there before a photo.
    const TemporaryFolder folder;
    Photos photos;
    std::vector<PngFile> files;
    for (int photo = 1; photo <= 5; ++photo) {
        const auto start = Clock::now();
        files.push_back(
            {playtest.engine().renderer.capture(everything), folder.path() / fmt::format("photo{}.png", photo)});
        photos.capture = std::max(photos.capture, since(start));
    }
    const auto start = Clock::now();
    for (const std::string& fault : savePngs(std::move(files))) std::cerr << fault << '\n';
    photos.writing = since(start);
    return photos;
}

/// The worst of each figure over all levels.
struct Worst {
    double build = 0;
    double frame = 0;
    double drawnByDay = 0;
    double drawnAtNight = 0;
    double slowest = 0;
    double resident = 0;

    void take(const Run& plain, const Run& drawn) {
        build = std::max(build, plain.build);
        frame = std::max(frame, plain.frames.mean());
        double& drawnMean = drawn.night ? drawnAtNight : drawnByDay;
        drawnMean = std::max(drawnMean, drawn.frames.mean());
        slowest = std::max(slowest, drawn.frames.slowest);
        resident = std::max(resident, drawn.resident);
    }
};

std::vector<Solution> solutionsIn(const fs::path& folder) {
    std::vector<Solution> all;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".play") continue;
        if (auto solution = Solution::read(entry.path())) all.push_back(std::move(*solution));
    }
    std::ranges::sort(all, {}, &Solution::level);
    return all;
}

void bench(const fs::path& folder, Vec2 screen) {
    const std::vector<Solution> all = solutionsIn(folder);
    fmt::print("{:>5} {:>5} {:>9} {:>10} {:>10} {:>11} {:>7}\n", "level", "night", "build ms", "frame ms", "drawn ms",
               "slowest ms", "RSS MB");
    Worst worst;
    for (const Solution& solution : all) {
        const Run plain = Run::of(solution, screen, false);
        const Run drawn = Run::of(solution, screen, true);
        fmt::print("{:>5} {:>5} {:>9.1f} {:>10.3f} {:>10.3f} {:>11.2f} {:>7.0f}{}\n", solution.level,
                   plain.night ? "yes" : "", plain.build, plain.frames.mean(), drawn.frames.mean(),
                   drawn.frames.slowest, drawn.resident, plain.won && drawn.won ? "" : "  (not won)");
        worst.take(plain, drawn);
    }
    fmt::print(
        "worst: build {:.1f} ms, frame {:.3f} ms, drawn {:.3f} ms by day and {:.3f} ms at night, "
        "slowest frame {:.2f} ms, {:.0f} MB resident\n",
        worst.build, worst.frame, worst.drawnByDay, worst.drawnAtNight, worst.slowest, worst.resident);
    fmt::print("launch to the main menu, warm: {:.1f} ms\n", warmLaunch(screen));
    if (all.empty()) return;
    const Photos photos = fivePhotos(all.front().level);
    fmt::print("taking a photo at 1920x1080: {:.1f} ms; writing five: {:.1f} ms\n", photos.capture, photos.writing);
}

}  // namespace
}  // namespace crag

int main(int argc, char** argv) {
    std::string solutions = CRAG_PROJECT_DIR "/tests/solutions";
    CLI::App commandLine{"Times the game on the levels' solutions, at 1280x720 without a GPU.", "bench"};
    commandLine.add_option("--solutions", solutions, "The folder of play scripts")->check(CLI::ExistingDirectory);
    return crag::runProgram(commandLine, argc, argv, [&] { crag::bench(solutions, {1280, 720}); });
}
