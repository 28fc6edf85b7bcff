// Chinese text needs a font that has its characters. Without one every label would be a row of boxes, so the game
// does not start, and says which package brings the font.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/GameStatus.h"
#include "base/ScopeExit.h"
#include "engine/scene/Engine.h"
#include "platform/render/canvas/Fonts.h"
#include "playtest/Driver.h"
#include "support/Log.h"
#include "support/Paths.h"

namespace app {
namespace {

TEST(ChineseFont, WithoutOneAChineseStartIsRefusedNamingThePackage) {
    // Only the folder of the game's own typeface, which has no Chinese characters.
    const std::optional<Fonts::File> latin = Fonts::Nearest("Quicksand:bold");
    ASSERT_TRUE(latin);
    const support::TemporaryFolder folder;
    std::ofstream(folder.Path("fonts.conf"))
        << "<?xml version=\"1.0\"?><fontconfig><dir>" << std::filesystem::path(latin->Path).parent_path().string()
        << "</dir><cachedir>" << folder.Path("cache") << "</cachedir></fontconfig>";
    setenv("FONTCONFIG_FILE", folder.Path("fonts.conf").c_str(), 1);
    const ScopeExit restore([] { unsetenv("FONTCONFIG_FILE"); });

    playtest::Settings settings;
    settings.Game.ContentFolders = {support::SourcePath("content")};
    settings.Locale = "en_GB";
    EXPECT_TRUE(playtest::Driver(settings).WaitUntil([] { return !IsLoading(); }, 5)) << "English needs no more";

    const support::ExpectedErrors refused{"no installed font has Chinese characters. Install fonts-wqy-microhei."};
    settings.Locale = "zh_CN";
    playtest::Driver(settings).Wait(1);
}

}  // namespace
}  // namespace app
