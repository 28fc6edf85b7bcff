/*
 * Collects frame timings in memory and sums them up once, on destruction, as a line of JSON. Add
 * only appends, which keeps file access out of the frames being measured. The destructor sorts one
 * copy by spacing and one by cost, slowest first, and reads the percentiles, maxima and slowest
 * frames from the front of each.
 */
#include "app/FrameLog.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

namespace app {
namespace {

constexpr size_t SlowestShown = 8;

// Keeps two decimals: 16.6667 becomes 16.67.
double Rounded(double milliseconds) {
    return std::round(milliseconds * 100) / 100;
}

}  // namespace

FrameLog::FrameLog(std::string path) : m_Path(std::move(path)) {}

void FrameLog::Add(double spacingMs, double logicMs, double drawingMs, double presentingMs) {
    // A running sum in seconds, so a frame's time counts from the start of the log and not of the
    // program.
    m_Time += spacingMs / 1000;
    m_Frames.push_back({m_Time, spacingMs, logicMs, drawingMs, presentingMs});
}

FrameLog::~FrameLog() {
    // With no frames, the front() calls below would have nothing to read.
    if (!IsOn() || m_Frames.empty()) return;
    std::vector<Frame> bySpacing = m_Frames, byCost = m_Frames;
    std::ranges::stable_sort(bySpacing, std::ranges::greater(), &Frame::Spacing);
    std::ranges::stable_sort(byCost, std::ranges::greater(), &Frame::Cost);
    // The order is descending, so the index skips the slowest hundredth: of 250 frames it takes
    // index 2, the third slowest. Below 100 frames it is index 0, the maximum.
    const auto p99 = [](const std::vector<Frame>& sorted, auto measure) {
        return Rounded(std::invoke(measure, sorted[sorted.size() / 100]));
    };
    nlohmann::ordered_json slowest = nlohmann::json::array();
    for (size_t i = 0; i < std::min(SlowestShown, byCost.size()); ++i) {
        const Frame& frame = byCost[i];
        slowest.push_back({{"at", Rounded(frame.At)},
                           {"logic_ms", Rounded(frame.Logic)},
                           {"drawing_ms", Rounded(frame.Drawing)},
                           {"presenting_ms", Rounded(frame.Presenting)}});
    }
    const nlohmann::ordered_json report{{"frames", m_Frames.size()},
                                        {"spacing_ms_p99", p99(bySpacing, &Frame::Spacing)},
                                        {"spacing_ms_max", Rounded(bySpacing.front().Spacing)},
                                        {"cost_ms_p99", p99(byCost, &Frame::Cost)},
                                        {"cost_ms_max", Rounded(byCost.front().Cost())},
                                        {"slowest", slowest}};
    std::ofstream(m_Path) << report.dump() << '\n';
}

}  // namespace app
