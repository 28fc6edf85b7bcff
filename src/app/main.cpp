/*
 * Turns the command line into options, plays the game in its window and maps the outcome to an
 * exit code. The parser writes straight into local variables, so they are complete once parse
 * returns. Failures from there on arrive as exceptions and end as one message on standard error.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/Folders.h"
#include "app/MainLoop.h"
#include "base/Console.h"
#include "base/Format.h"
#include "platform/window/MessageWindow.h"

int main(int argc, char** argv) {
    app::Options options;
    CLI::App parser("Slice & Sip: run a restaurant. The language follows the system's (LANG).", "sliceandsip");
    parser.set_version_flag("--version", "Slice & Sip " GAME_VERSION);
    parser
        .add_option("--save", options.SavePath,
                    "Where progress is kept; by default sliceandsip/save.db in your data folder")
        ->type_name("FILE");
    // Each --content takes a single folder, and repeats keep their order, so the last one named
    // lies on top.
    parser.add_option("--content", options.ContentFolders, "The content folder; repeat it to lay others over it")
        ->type_name("DIR")
        ->allow_extra_args(false);
    parser.add_flag("--debug-menu", options.DebugMenu, "Show the developers' menu and the designers' markers");
    std::string frameLog;
    parser.add_option("--frame-log", frameLog, "At the end, write there what the frames cost, as JSON")
        ->type_name("FILE");
    bool isFromDesktop = false;
    parser.add_flag("--from-desktop", isFromDesktop,
                    "Started from the desktop: if the game can not start, say why in a window as well");

    try {
        parser.parse(argc, argv);
        // Looked up only after parsing, so that a missing home folder does not matter when --save
        // is given or only help is asked for.
        if (options.SavePath.empty()) options.SavePath = app::DefaultSavePath();
        app::PlayInWindow(options, frameLog);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& request) {
        // Requests for help or the version arrive as a ParseError too, with exit code 0. This
        // handler has to come before the one for std::exception, which would otherwise catch them
        // as failures.
        return parser.exit(request) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& fault) {
        const std::string reason = base::Printable(fault.what(), base::Console::LongestMessage);
        std::cerr << "sliceandsip: " << reason << '\n';
        // Nobody reads the standard error of a game started from a menu.
        if (isFromDesktop) platform::ShowMessageWindow("Slice & Sip can not start", reason);
        return EXIT_FAILURE;
    }
}
