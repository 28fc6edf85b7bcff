/*
 * Turns the command line into settings, plays a script with them and reports the outcome as an
 * exit code. Option callbacks check the time and the size while parsing, so bad values end as
 * usage errors before a driver exists. The replaced global operator new counts allocations for the
 * whole process, not just for the play itself.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "base/Console.h"
#include "base/Format.h"
#include "platform/window/SdlDevice.h"
#include "playtest/Bench.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"

namespace {

using namespace playtest;

std::string CommandList() {
    std::string list = "Commands, one a line:\n";
    for (const Command& command : Commands())
        list += Format("  {0} {1}\n      {2}\n", command.Name, command.Usage, command.Effect);
    return list;
}

Ticks ReadMoment(const std::string& text) {
    const std::optional<Ticks> moment = ParseUtc(text);
    if (!moment) throw CLI::ValidationError("--now", "expected a time such as 2026-01-01T12:00:00Z");
    return *moment;
}

glm::ivec2 ReadSize(const std::string& text) {
    constexpr int Largest = 8192;
    const std::vector<std::string_view> sides = Split(text, 'x');
    const auto side = [&](size_t index) {
        // A wrong number of sides or an unreadable number becomes 0, which the range check below
        // rejects, so "750", "750xabc" and "750x9000" all end in the same error.
        const int pixels = sides.size() == 2 ? ParseNumber<int>(sides[index]).value_or(0) : 0;
        if (pixels < 1 || pixels > Largest) throw CLI::ValidationError("--size", "expected a size such as 750x1334");
        return pixels;
    };
    return {side(0), side(1)};
}

int Play(const Settings& settings, const std::string& scriptFile) {
    std::ifstream file(scriptFile);
    // An empty name means standard input, so the failed opening of the stream matters only when a
    // file was named.
    if (!scriptFile.empty() && !file) throw Error("Can not read " + scriptFile);
    Driver driver(settings);
    const bool allWorked = RunScript(driver, scriptFile.empty() ? std::cin : file, std::cout);
    // Quitting comes before the errors are counted, so what is logged on the way out also fails
    // the run.
    driver.Quit();
    // A logged error fails the run even if each command worked.
    return allWorked && Console::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

// The sanitizer brings its own, which it needs to pair each delete with its new.
#ifndef __SANITIZE_ADDRESS__
void* operator new(size_t size) {
    // Relaxed order is enough, because the count itself is atomic and no other data is published
    // through it.
    playtest::AllocationCount.fetch_add(1, std::memory_order_relaxed);
    void* memory = std::malloc(size);
    return memory ? memory : throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

// The compiler may call this form when it knows the size. Like the plain one it must end in free,
// because the memory came from malloc.
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
#endif

int main(int argc, char** argv) {
    // The options below write straight into these fields, so whatever is not given keeps its
    // default.
    Settings settings{.Locale = SdlDevice().Locale()};
    std::string script;
    CLI::App options("Plays Slice & Sip from a script, without a window.", "playtest");
    options.footer(CommandList());
    options.add_option("--save", settings.Game.SavePath, "The save; in memory if left out")->type_name("FILE");
    // Each --content takes exactly one folder. Otherwise a list option would also swallow the
    // SCRIPT that follows it as another folder.
    options
        .add_option("--content", settings.Game.ContentFolders, "The content folder; repeat it to lay others over it")
        ->type_name("DIR")
        ->allow_extra_args(false);
    options.add_option("--scene", settings.Scene, "A scene's name, or a template's path")->type_name("NAME");
    options.add_option("--seed", settings.Game.Seed, "Of the random numbers")->type_name("N");
    options.add_option_function<std::string>(
        "--now", [&](const std::string& text) { settings.Now = ReadMoment(text); }, "As in 2026-01-01T12:00:00Z");
    options.add_option("--fps", settings.FramesPerSecond, "Frames in a second of play")->check(CLI::Range(1, 1000));
    options.add_option_function<std::string>(
        "--size", [&](const std::string& text) { settings.Size = ReadSize(text); }, "Of the screen, as in 750x1334");
    options.add_option("SCRIPT", script, "The commands; standard input if left out")->check(CLI::ExistingPath);

    try {
        options.parse(argc, argv);
        return Play(settings, script);
    } catch (const CLI::ParseError& request) {
        // A request for help arrives as a ParseError too, with exit code 0; other codes are
        // reduced to EXIT_FAILURE.
        return options.exit(request) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& fault) {
        std::cerr << fault.what() << '\n';
        return EXIT_FAILURE;
    }
}
