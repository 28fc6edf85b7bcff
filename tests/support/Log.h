// Every test's view of the log. An error fails the test unless it was asked for with ExpectedErrors.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Console.h"

namespace support {

// Each of the texts must be part of an error that is logged while this lives; errors that hold one of them pass.
class ExpectedErrors {
public:
    ExpectedErrors(std::initializer_list<std::string> texts);
    ~ExpectedErrors();
    ExpectedErrors(const ExpectedErrors&) = delete;
    ExpectedErrors& operator=(const ExpectedErrors&) = delete;

private:
    std::vector<std::string> m_Texts;
    std::vector<bool> m_Seen;
    base::Console::Sink m_Outer;
};

// How many lines of this test's log, of any severity, hold the text.
int TimesLogged(std::string_view text);

// Makes every test begin with fresh run state and an empty log. Set TEST_LOG to see the log as it is written.
void WatchTests();

}  // namespace support
