/*
 * Picks the default places for content and save by trying candidates in a fixed order and taking
 * the first that fits. When none does, the error names the command-line option that helps.
 */
#include "app/Folders.h"

#include <cstdlib>
#include <filesystem>

#include "base/Error.h"

namespace app {

namespace fs = std::filesystem;

std::string DefaultContentFolder() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    // For a program in /usr/bin, the second candidate becomes /usr/share/sliceandsip/content.
    for (const char* relative : {"content", "../share/sliceandsip/content", "../../content"}) {
        const fs::path folder = (programFolder / relative).lexically_normal();
        // The palette marks a real content folder, so another folder that happens to have the name
        // is passed over.
        if (fs::exists(folder / "palette.yaml")) return folder;
    }
    throw base::Error("There is no content folder near " + programFolder.string() + ". Name one with --content.");
}

std::string DefaultSavePath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A variable that is set but empty counts as unset.
    if (data && *data) return fs::path(data) / "sliceandsip/save.db";
    if (home && *home) return fs::path(home) / ".local/share/sliceandsip/save.db";
    throw base::Error("There is no home folder to keep the save in. Name a file with --save.");
}

}  // namespace app
