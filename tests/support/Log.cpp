/*
 * Puts a sink on the console for the length of each test, which keeps the lines and turns errors
 * into failures. ExpectedErrors lays its own sink over that one and passes messages on, with the
 * expected errors toned down.
 */
#include "support/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "base/RunState.h"

namespace support {
namespace {

using base::Console;
using base::Severity;

// A fault that repeats every frame is reported a few times, not thousands.
constexpr int MostErrorsReported = 8;

class Watcher : public testing::EmptyTestEventListener {
public:
    static inline Watcher* Instance = nullptr;
    std::vector<std::string> Lines;

    void OnTestStart(const testing::TestInfo&) override {
        Lines.clear();
        m_Errors = 0;
        Console::SetSink([this](Severity severity, std::string_view message) {
            if (std::getenv("TEST_LOG")) std::cerr << message << '\n';
            Lines.emplace_back(message);
            // Errors past the limit are still kept in Lines, so TimesLogged counts them too.
            if (severity == Severity::Error && ++m_Errors <= MostErrorsReported) ADD_FAILURE() << "Logged: " << message;
        });
    }

    void OnTestEnd(const testing::TestInfo&) override {
        Console::SetSink({});
        base::ResetRunState();
    }

private:
    int m_Errors = 0;
};

}  // namespace

// The console's sink holds this object's address, so the object must stay where it is. Nested ones
// must end in reverse order, as locals do, for each to put back the right sink.
ExpectedErrors::ExpectedErrors(std::initializer_list<std::string> texts) : m_Texts(texts), m_Seen(texts.size()) {
    m_Outer = Console::SetSink([this](Severity severity, std::string_view message) {
        bool expected = false;
        for (size_t i = 0; i < m_Texts.size(); ++i) {
            // The loop goes on after a match, so one error can satisfy several texts.
            if (severity == Severity::Error && message.find(m_Texts[i]) != message.npos) expected = m_Seen[i] = true;
        }
        m_Outer(expected ? Severity::Info : severity, message);
    });
}

ExpectedErrors::~ExpectedErrors() {
    Console::SetSink(m_Outer);
    for (size_t i = 0; i < m_Texts.size(); ++i) EXPECT_TRUE(m_Seen[i]) << "Never logged: " << m_Texts[i];
}

// Needs WatchTests to have run first, since it reads the lines of the watcher made there.
int TimesLogged(std::string_view text) {
    const auto holdsText = [&](const std::string& line) { return line.find(text) != line.npos; };
    return static_cast<int>(std::ranges::count_if(Watcher::Instance->Lines, holdsText));
}

void WatchTests() {
    // The test framework owns the listener from here on and deletes it.
    Watcher::Instance = new Watcher;
    testing::UnitTest::GetInstance()->listeners().Append(Watcher::Instance);
}

}  // namespace support
