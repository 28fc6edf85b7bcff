#include "playtest/Bench.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <numeric>

#include "base/Format.h"
#include "platform/render/Renderer.h"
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

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

std::string Bench(Driver& driver, double seconds) {
    std::vector<double> logic;
    int64_t allocations = 0;
    const double end = driver.Time() + seconds;
    do {
        const int64_t before = AllocationCount;
        const double cost = MicrosecondsOf([&] { driver.Frames(); });
        allocations += AllocationCount - before;
        logic.push_back(cost);
    } while (driver.Time() < end);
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

}  // namespace playtest
