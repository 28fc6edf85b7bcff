/*
 * Runs playtest scripts: each line is trimmed, its first word is looked up in a table, and the
 * rest is split into arguments for the function in that row. The functions act on one driver that
 * all lines share, so a command starts from the state the one before it left. Results go to the
 * output stream; a failure is thrown from wherever it is found, through the command, and becomes a
 * message on standard error in the loop over the lines, which then goes on.
 */
#include "playtest/Commands.h"

#include <chrono>
#include <ctime>
#include <iostream>

#include <nlohmann/json.hpp>

#include "base/Format.h"
#include "debugtools/DebugMenu.h"
#include "engine/model/Gizmos.h"
#include "engine/scene/Engine.h"
#include "platform/render/Renderer.h"
#include "playtest/Autoplayer.h"
#include "playtest/Bench.h"
#include "playtest/Driver.h"
#include "playtest/Monkey.h"
#include "playtest/Showroom.h"
#include "playtest/State.h"

namespace playtest {
namespace {

// The carriage return is here because getline leaves it at the end of lines that were saved with
// Windows line ends.
constexpr std::string_view Blanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    // For text that is all blanks the search finds nothing and returns npos, which the minimum
    // turns into the full length. The search below then returns npos too, and adding 1 wraps it to
    // 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

void Wait(Driver& driver, const Arguments& arguments, std::ostream&) {
    // The driver turns the seconds into an int count of frames: at 60 a second this limit gives 60
    // million, well within range.
    constexpr double Longest = 1e6;
    const double seconds = arguments.Number(0);
    if (seconds < 0 || seconds > Longest) throw Error(Format("expected 0 to {0} seconds", Longest));
    driver.Wait(seconds);
}

void View(Driver& driver, const Arguments& arguments, std::ostream&) {
    std::optional<float> size;
    std::optional<Vec3> centre;
    if (arguments.Count() > 2) size = arguments.Float(2);
    // A centre needs all three numbers: with only X or X Y given, reading the next one throws.
    if (arguments.Count() > 3) centre = Vec3(arguments.Float(3), arguments.Float(4), arguments.Float(5));
    driver.Show().Look(arguments.Float(0), arguments.Float(1), size, centre);
}

void Measure(Driver& driver, const Arguments& arguments, std::ostream& out) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    // At least one frame, since the sums below are divided by this count; 0 and negative numbers
    // measure one.
    const int frames = std::max(static_cast<int>(arguments.Number(0)), 1);
    driver.Draw();
    const auto start = std::chrono::steady_clock::now();
    // Counts all threads of the program, so the processor time of a frame can exceed its time on
    // the clock.
    const std::clock_t processorStart = std::clock();
    for (int i = 0; i < frames; ++i) {
        driver.Frames();
        driver.Painter().Draw();
        glFinish();
    }
    const DrawCounts& counts = driver.Painter().Counts();
    out << Format(R"({{"frame_ms":{0:F1},"processor_ms":{1:F1},"draw_calls":{2},"triangles":{3}}})",
                  Milliseconds(std::chrono::steady_clock::now() - start).count() / frames,
                  1000.0 * static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC / frames, counts.Calls,
                  counts.Triangles)
        << '\n';
}

// The last word, if it is one of these.
Spending SpendingOf(const Arguments& arguments) {
    constexpr std::pair<std::string_view, Spending> Ways[] = {
        {"randomly", Spending::Randomly}, {"dearest", Spending::DearestFirst}, {"guided", Spending::ByTheGuide}};
    // The caller has read word 0 by now, so there is a last word. It need not name a way: the 5 of
    // "level 5" matches no row and gives Sensibly.
    const std::string& last = arguments.Word(arguments.Count() - 1);
    const auto way = std::ranges::find(Ways, last, &std::pair<std::string_view, Spending>::first);
    return way == std::end(Ways) ? Spending::Sensibly : way->second;
}

void Autoplay(Driver& driver, const Arguments& arguments, std::ostream& out) {
    const std::string& goal = arguments.Word(0);
    Autoplayer player(driver, SpendingOf(arguments));
    // Any other first word must be a number of seconds, or Number throws. This form prints no
    // report.
    if (goal != "level" && goal != "world") return player.PlayFor(arguments.Number(0));
    const int number = static_cast<int>(arguments.Number(1));
    goal == "level" ? player.PlayToLevel(number) : player.PlayToWorld(number);
    const auto seconds = [](double time) { return std::lround(time); };
    // The goal word itself is the first key, so "level 5" reports "level":5. This is reached only
    // if the goal was, as the player throws when it gets stuck.
    nlohmann::ordered_json report{{goal, number},
                                  {"time", seconds(driver.Time())},
                                  {"longest_wait", seconds(player.LongestWait())},
                                  {"waiting_for", player.LongestWaitFor()}};
    if (player.FirstSale()) report["first_sale"] = seconds(*player.FirstSale());
    out << report.dump() << '\n';
}

// The name must match exactly, and the first row that does is run. Lambdas in the last column must
// capture nothing, or they would not convert to the plain function pointer there.
constexpr Command Table[] = {
    {"wait", "SECONDS", "plays that long; the wall clock moves with it", Wait},
    {"tap", "NAME", "presses and releases on the topmost button of that name",
     [](Driver& driver, const Arguments& name, std::ostream&) { driver.Tap(name.Text()); }},
    {"press", "X Y", "the pointer goes down, in pixels from the top left",
     [](Driver& driver, const Arguments& at, std::ostream&) {
         driver.Press({at.Float(0), at.Float(1)});
     }},
    {"move", "X Y", "the pointer moves",
     [](Driver& driver, const Arguments& to, std::ostream&) {
         driver.Move({to.Float(0), to.Float(1)});
     }},
    {"release", "", "the pointer comes up", [](Driver& driver, const Arguments&, std::ostream&) { driver.Release(); }},
    {"autoplay", "SECONDS|level N|world N [randomly|dearest|guided]",
     "plays by touches alone, for that long (and on until no dialog is up nor a pad is being paid) or until it gets "
     "there; spends foolishly "
     "if told how, or goes only where the guide points",
     Autoplay},
    {"state", "", "prints one JSON line about the game",
     [](Driver& driver, const Arguments&, std::ostream& out) { out << StateOf(driver) << '\n'; }},
    {"audit", "", "fails with what it finds if the books do not balance",
     [](Driver& driver, const Arguments&, std::ostream& out) {
         // Made only for its constructor, which returns once the game has loaded; it plays
         // nothing.
         Autoplayer waitsForTheGame(driver);
         const std::vector<std::string> faults = FaultsInTheBooks();
         // The faults are written before the throw, so the list is not lost when the line is
         // counted as failed.
         for (const std::string& fault : faults) out << fault << '\n';
         if (!faults.empty()) throw Error("the books do not balance");
     }},
    {"shot", "FILE.png", "a screenshot",
     [](Driver& driver, const Arguments& file, std::ostream&) { driver.Shot(file.Text()); }},
    {"view", "PITCH YAW [SIZE [X Y Z]]", "looks from elsewhere at the template named by --scene", View},
    {"measure", "FRAMES", "plays and draws that many frames, and prints what one cost", Measure},
    {"bench", "SECONDS", "plays that long, and prints what logic and drawing cost a frame",
     [](Driver& driver, const Arguments& time, std::ostream& out) { out << Bench(driver, time.Number(0)) << '\n'; }},
    {"frames", "SECONDS", "lets the bot play that long, drawing every frame, and prints the longest frames",
     [](Driver& driver, const Arguments& time, std::ostream& out) {
         out << FrameTimes(driver, time.Number(0)) << '\n';
     }},
    {"monkey", "SECONDS",
     "taps, drags and walks at random, while ads, purchases and the clock misbehave; then checks the books and plays "
     "on "
     "to the next level",
     [](Driver& driver, const Arguments& time, std::ostream& out) { out << Monkey(driver, time.Number(0)) << '\n'; }},
    {"debug", "N", "runs that entry of the debug menu, from 1",
     [](Driver&, const Arguments& entry, std::ostream&) {
         game::DebugMenu::RunEntry(static_cast<int>(entry.Number(0)));
     }},
    {"gizmos", "on|off", "shows the designers' markers in screenshots",
     [](Driver&, const Arguments& state, std::ostream&) { SystemOf<Gizmos>().Visible = state.Word(0) == "on"; }},
};

// The line must be trimmed and not empty, as a leading blank would give an empty name. "tap Big
// Button" splits into "tap" and " Big Button"; a line of one word leaves empty arguments.
void RunLine(Driver& driver, std::string_view line, std::ostream& out) {
    const std::string_view name = line.substr(0, line.find_first_of(Blanks));
    const auto command = std::ranges::find(Table, name, &Command::Name);
    if (command == std::end(Table)) throw Error("there is no such command");
    command->Run(driver, Arguments(line.substr(name.size())), out);
}

}  // namespace

Arguments::Arguments(std::string_view text) : m_Text(Trimmed(text)) {
    // Takes the word up to the next blank, drops it and trims what is left, so "3  dearest" gives
    // "3" and "dearest". As the text is trimmed each time, each word has at least one character
    // and the loop ends.
    for (text = m_Text; !text.empty(); text = Trimmed(text.substr(m_Words.back().size()))) {
        m_Words.emplace_back(text.substr(0, text.find_first_of(Blanks)));
    }
}

const std::string& Arguments::Word(size_t index) const {
    if (index >= m_Words.size()) throw Error("expected more arguments");
    return m_Words[index];
}

double Arguments::Number(size_t index) const {
    const std::optional<double> number = ParseNumber<double>(Word(index));
    // Infinity and NaN are refused too, since callers cast the result to int.
    if (!number || !std::isfinite(*number)) throw Error(Format("expected a number, found '{0}'", Word(index)));
    return *number;
}

const std::string& Arguments::Text() const {
    if (m_Text.empty()) throw Error("expected a name");
    return m_Text;
}

std::span<const Command> Commands() {
    return Table;
}

bool RunScript(Driver& driver, std::istream& script, std::ostream& out) {
    bool allWorked = true;
    int number = 1;
    // The count also moves on for lines that are skipped, so a message names the line as an editor
    // shows it.
    for (std::string text; std::getline(script, text); ++number) {
        const std::string_view line = Trimmed(text);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            RunLine(driver, line, out);
        } catch (const std::exception& fault) {
            std::cerr << Format("line {0}: {1}: {2}\n", number, line, fault.what());
            allWorked = false;
        }
        // Lets whoever reads the output through a pipe see each result as it comes, also what a
        // failed command had written.
        out.flush();
    }
    return allWorked;
}

}  // namespace playtest
