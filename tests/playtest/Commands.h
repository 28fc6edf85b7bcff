// The language of playtest scripts: one command a line. A new command is one more row of the table in Commands.cpp.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

class Driver;

// What follows a command's name. Asking for what is missing or is no number throws.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    size_t Count() const { return m_Words.size(); }
    const std::string& Word(size_t index) const;
    double Number(size_t index) const;
    float Float(size_t index) const { return static_cast<float>(Number(index)); }
    // All of it, for a name that may hold blanks.
    const std::string& Text() const;

private:
    std::string m_Text;
    std::vector<std::string> m_Words;
};

struct Command {
    std::string_view Name;
    std::string_view Usage;
    std::string_view Effect;
    // Only JSON lines go to `out`.
    void (*Run)(Driver& driver, const Arguments& arguments, std::ostream& out);
};

std::span<const Command> Commands();

// Runs every line, also after one has failed, and returns whether all worked. Failures go to standard error.
// Empty lines and those that begin with # are passed over.
bool RunScript(Driver& driver, std::istream& script, std::ostream& out);

}  // namespace playtest
