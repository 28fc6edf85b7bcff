// Measures what a frame of the running game costs.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace playtest {

class Driver;

// The playtest program counts every `new` here. In a test program it stays 0.
inline std::atomic<int64_t> AllocationCount = 0;

// Plays that long, then draws a sample of frames, and returns one line of JSON. The memory is read before drawing.
std::string Bench(Driver& driver, double seconds);

// Lets the bot play that long, drawing every frame as the window would, and returns one line of JSON: the longest
// frame, the 99th percentile, and what the slowest frames spent their time on.
std::string FrameTimes(Driver& driver, double seconds);

}  // namespace playtest
