// A mistake in the shipped content keeps the game on its loading screen with a message that names the file, before
// the player could reach what is broken.
#include <fstream>
#include <sstream>

#include "app/GameStatus.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Engine.h"
#include "playtest/Driver.h"
#include "support/Log.h"
#include "support/Paths.h"

namespace game {
namespace {

// A file that cannot be opened gives an empty string here, which ShippedWith() then reports as
// text that no longer holds the passage.
std::string Shipped(const std::string& file) {
    std::ostringstream text;
    text << std::ifstream(support::SourcePath("content/" + file)).rdbuf();
    return text.str();
}

// Changes the first occurrence only. If the passage is gone, the test fails but runs on, so the
// return checks `at` again: replace() throws when given npos.
std::string ShippedWith(const std::string& file, std::string_view from, std::string_view to) {
    std::string text = Shipped(file);
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << file << " no longer holds " << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The text takes the place of the whole file, so a row either writes a tiny file of its own or
// changes one passage of the shipped one.
struct Fault {
    std::string File;
    std::string Text;
    std::string Message;
    // Of a value that the message quotes.
    std::string Quote = "";
};

TEST(ContentFaults, AreRefusedWhileLoadingByFileAndLine) {
    // In the long ID, YAML reads `\e` as one byte, so `\e[2J` is 4 bytes and 10,000 nines make it
    // the 10004 that the message counts.
    const Fault faults[] = {
        {"config/DressConfig.yaml", "", "config/DressConfig.yaml:1: expected a table"},
        {"config/DressConfig.yaml", "tableList: []", "config/DressConfig: expected a row with DressType Character"},
        {"config/DressConfig.yaml", "tableList: [{ID: \"\\e[2J" + std::string(10'000, '9') + "\"}]",
         "config/DressConfig.yaml:1: expected a number, found '\\x1B[2J9999", "9999... (cut from 10004 bytes)'"},
        {"config/DressConfig.yaml", ShippedWith("config/DressConfig.yaml", "{ID: 2,", "{ID: 1,"),
         "config/DressConfig.yaml:4: the ID 1 is an earlier row's too"},
        {"templates/forms/dress.yaml", ShippedWith("templates/forms/dress.yaml", "Page/List", "Page/Lost"),
         "templates/forms/dress.yaml:7: expected the path of an object"},
        {"templates/forms/dress.yaml", ShippedWith("templates/forms/dress.yaml", "children:", "children: ["),
         "templates/forms/dress.yaml:24: expected YAML"},
        {"config/UIFormConfig/dress.yaml", ShippedWith("config/UIFormConfig/dress.yaml", "forms/dress}", "kit/panel}"),
         "config/UIFormConfig/dress.yaml:2: expected a WindowInfo on the template of the form 'UIDress'"},
        {"config/UIFormConfig/dress.yaml", ShippedWith("config/UIFormConfig/dress.yaml", "UIDress,", "UIDres,"),
         "config/UIFormConfig/dress.yaml:2: the form 'UIDres' has no logic of that name"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.Message);
        // Declared before the driver, so it is in place while the game starts and outlives it.
        const support::ExpectedErrors refused{fault.Message, fault.Quote};
        playtest::Settings settings;
        settings.Game.ContentFolders = {support::SourcePath("content")};
        settings.Prepare = [&](app::Application& game) { game.Engine().Content().AddFile(fault.File, fault.Text); };
        playtest::Driver driver(settings);
        driver.Wait(3);
        // The message alone is not enough: the game must also still be loading after the wait.
        EXPECT_TRUE(app::IsLoading()) << "The game went on to play.";
    }
}

}  // namespace
}  // namespace game
