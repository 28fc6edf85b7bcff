/*
 * Times the frames of a running game and reports the figures as one line of JSON. One measurement
 * plays without drawing, so that the logic stands alone, and then times a small sample of
 * pictures; the other hooks into the driver's frame loop, draws after each frame the bot plays and
 * keeps a record per frame to rank afterwards. Both draw one picture before timing starts, and end
 * each timed picture with glFinish, as OpenGL may otherwise return before the work is done.
 */
#include "playtest/Bench.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>

#include "base/Format.h"
#include "base/ScopeExit.h"
#include "platform/render/Renderer.h"
#include "playtest/Autoplayer.h"
#include "playtest/Driver.h"

namespace playtest {
namespace {

constexpr int FramesDrawn = 30;

template <class Work>
double MicrosecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// The first two fields of statm are the total and the resident size in pages; only the second is
// used. 25600 pages of 4096 bytes make 100. If the file can not be read, the result is 0.
double ResidentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Of a frame, in microseconds: the processor time of its logic (with the bot's), and the time and processor time of
// drawing it.
struct FrameCost {
    // In seconds of play, unlike the costs below.
    double At = 0;
    double Logic = 0;
    double Drawing = 0;
    double Processor = 0;
    DrawCounts Work;
};

}  // namespace

std::string Bench(Driver& driver, double seconds) {
    std::vector<double> logic;
    int64_t allocations = 0;
    const double end = driver.Time() + seconds;
    // Runs at least one frame even for 0 seconds, so the mean and the percentile below have
    // something to work on.
    do {
        const int64_t before = AllocationCount;
        const double cost = MicrosecondsOf([&] { driver.Frames(); });
        allocations += AllocationCount - before;
        // Stored after both measures are taken, so that the growth of this vector is not charged
        // to the game.
        logic.push_back(cost);
    } while (driver.Time() < end);
    // In rising order the percentile is a plain index: of 600 frames it is number 594, counted
    // from 0, with five dearer ones above.
    std::ranges::sort(logic);
    const double frames = static_cast<double>(logic.size()), megabytes = ResidentMegabytes();

    // The first picture also builds the meshes and atlases.
    driver.Draw();
    double drawing = 0;
    for (int i = 0; i < FramesDrawn; ++i) {
        driver.Frames();
        drawing += MicrosecondsOf([&] {
            driver.Painter().Draw();
            glFinish();
        });
    }
    const DrawCounts& counts = driver.Painter().Counts();
    return Format(R"({{"logic_us_mean":{0:F1},"logic_us_p99":{1:F1},"allocs_per_frame":{2:F2},"render_ms_mean":{3:F1},)"
                  R"("draw_calls":{4},"triangles":{5},"rss_mb":{6:F1}}})",
                  std::reduce(logic.begin(), logic.end()) / frames, logic[logic.size() * 99 / 100],
                  static_cast<double>(allocations) / frames, drawing / FramesDrawn / 1000, counts.Calls,
                  counts.Triangles, megabytes);
}

std::string FrameTimes(Driver& driver, double seconds) {
    constexpr size_t SlowestShown = 8;
    Autoplayer player(driver);
    // The first picture builds the meshes and atlases of the whole view, as the loading screen ends, and the loading
    // screen has warmed up the renderer.
    driver.Draw();
    driver.Painter().WarmUp();
    // The processor time of the whole program counts the rasteriser's threads too, and it hardly changes with what
    // else the machine is doing, which the time on the clock does.
    std::vector<FrameCost> costs;
    // Where the last picture ended: the processor time from here to the next call of the hook is
    // the logic's.
    std::clock_t lastEnd = std::clock();
    driver.AfterFrame = [&] {
        const std::clock_t processorStart = std::clock();
        const auto microseconds = [](std::clock_t ticks) { return 1e6 * static_cast<double>(ticks) / CLOCKS_PER_SEC; };
        const double drawing = MicrosecondsOf([&] {
            driver.Painter().Draw();
            glFinish();
        });
        const std::clock_t end = std::clock();
        costs.push_back({driver.Time(), microseconds(processorStart - lastEnd), drawing,
                         microseconds(end - processorStart), driver.Painter().Counts()});
        lastEnd = end;
    };
    // The hook refers to locals of this function, so it must be gone before they are, also when
    // the bot throws.
    const ScopeExit stop([&] { driver.AfterFrame = nullptr; });
    player.PlayFor(seconds);

    std::vector<FrameCost> byTime = costs, byWork = costs;
    std::ranges::stable_sort(byTime, std::ranges::greater(), &FrameCost::Drawing);
    std::ranges::stable_sort(byWork, std::ranges::greater(), &FrameCost::Processor);
    // Rounds to hundredths: 16667 microseconds become 1667 and then 16.67.
    const auto milliseconds = [](double microseconds) { return std::lround(microseconds / 10) / 100.0; };
    nlohmann::ordered_json slowest = nlohmann::json::array();
    for (size_t i = 0; i < std::min(SlowestShown, byWork.size()); ++i) {
        const FrameCost& cost = byWork[i];
        slowest.push_back({{"at", std::lround(cost.At * 100) / 100.0},
                           {"logic_ms", milliseconds(cost.Logic)},
                           {"processor_ms", milliseconds(cost.Processor)},
                           {"drawing_ms", milliseconds(cost.Drawing)},
                           {"pictures", cost.Work.Pictures},
                           {"shadow_tiles", cost.Work.ShadowTiles},
                           {"baked", cost.Work.Baked}});
    }
    const auto p99 = [](const std::vector<FrameCost>& sorted, double FrameCost::*measure) {
        // Sorted dearest first, so the index counts from the front: of 600 frames it is number 6,
        // with six dearer ones before it.
        return sorted[sorted.size() / 100].*measure;
    };
    const nlohmann::ordered_json report{{"frames", costs.size()},
                                        {"drawing_ms_p99", milliseconds(p99(byTime, &FrameCost::Drawing))},
                                        {"drawing_ms_max", milliseconds(byTime.front().Drawing)},
                                        {"processor_ms_p99", milliseconds(p99(byWork, &FrameCost::Processor))},
                                        {"processor_ms_max", milliseconds(byWork.front().Processor)},
                                        {"slowest", slowest}};
    return report.dump();
}

}  // namespace playtest
