/*
 * Finds content files in memory or in the folders, parses them, and builds prototypes from them. A
 * request for a prototype by path goes through Document, which parses a file at first use, then
 * Substitution, then Build. Documents, expansions and prototypes are kept in maps of their own and
 * handed out by reference. Nothing here drops an entry from these maps, so a file has to be added
 * before its document is first asked for.
 */
#include "engine/content/ContentLibrary.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "base/Format.h"
#include "base/ScopeExit.h"
#include "engine/content/PrototypeBuilder.h"
#include "engine/content/Substitution.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool StaysInside(std::string_view path) {
    const std::vector<std::string_view> names = Split(path, '/');
    // Whole names are compared, so "a..b" passes where "a/../b" does not.
    return !path.starts_with('/') && std::ranges::find(names, "..") == names.end();
}

void CheckStaysInside(std::string_view path) {
    if (!StaysInside(path)) throw ContentError(Format("The path '{0}' leaves the content folder.", path));
}

std::string FileOf(std::string_view documentPath) {
    return std::string(documentPath) + ".yaml";
}

}  // namespace

ContentLibrary::ContentLibrary(std::vector<std::string> folders) : m_Folders(std::move(folders)) {}

ContentLibrary::~ContentLibrary() = default;

std::optional<std::string> ContentLibrary::Locate(std::string_view file) const {
    CheckStaysInside(file);
    // The last folder is searched first, so its files hide those of the same path in earlier
    // folders.
    for (auto folder = m_Folders.rbegin(); folder != m_Folders.rend(); ++folder) {
        const fs::path path = fs::path(*folder) / file;
        // With the error code, a path that can not be examined counts as absent instead of
        // throwing.
        if (std::error_code unreadable; fs::is_regular_file(path, unreadable)) return path.string();
    }
    return std::nullopt;
}

std::string ContentLibrary::ReadFile(std::string_view file) const {
    if (const auto added = m_AddedFiles.find(file); added != m_AddedFiles.end()) return added->second;
    const std::optional<std::string> path = Locate(file);
    if (!path) throw ContentError(Format("{0}: expected this file in the content folder", file));
    std::ifstream stream(*path, std::ios::binary);
    if (!stream) throw ContentError(Format("{0}: the file can not be read", *path));
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> ContentLibrary::List(std::string_view folder, std::string_view ending) const {
    CheckStaysInside(folder);
    const std::string prefix = std::string(folder) + '/';
    // The set sorts the names and merges a file that several folders hold.
    std::set<std::string> found;
    const auto consider = [&](const std::string& file) {
        if (file.starts_with(prefix) && file.ends_with(ending))
            found.insert(file.substr(0, file.size() - ending.size()));
    };
    for (const auto& [file, text] : m_AddedFiles) consider(file);
    for (const std::string& root : m_Folders) {
        const fs::path start = fs::path(root) / prefix;
        // A folder that a root lacks sets this and gives an empty range instead of throwing.
        std::error_code absent;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(start, absent)) {
            if (entry.is_regular_file()) consider(prefix + entry.path().string().substr(start.string().size()));
        }
    }
    return {found.begin(), found.end()};
}

void ContentLibrary::AddFile(const std::string& file, std::string text) {
    m_AddedFiles[file] = std::move(text);
}

bool ContentLibrary::HasDocument(std::string_view path) const {
    return m_Documents.contains(path) || m_AddedFiles.contains(FileOf(path)) || Locate(FileOf(path));
}

const ContentNode& ContentLibrary::Document(std::string_view path) {
    if (const auto known = m_Documents.find(path); known != m_Documents.end()) return known->second;
    // A failed parse throws before anything is stored, so the next call tries again.
    return m_Documents.emplace(path, ParseDocument(path)).first->second;
}

ContentNode ContentLibrary::ParseDocument(std::string_view path) const {
    const std::string file = FileOf(path);
    return ContentNode::Parse(ReadFile(file), file);
}

void ContentLibrary::Adopt(std::string_view path, ContentNode document) {
    if (!m_Documents.contains(path)) m_Documents.emplace(path, std::move(document));
}

void ContentLibrary::CheckPath(const ContentNode& path) const {
    // Tested first because Locate would throw for such a path without naming the node's file and
    // line.
    if (!StaysInside(path.Text())) path.FailExpecting("a path inside the content folder");
    if (!HasDocument(path.Text())) path.FailExpecting("the path of a content file");
}

const ContentNode& ContentLibrary::Expand(const ContentNode& use, const ContentNode& with) {
    // Equal content gives an equal key, so uses in different places share one expansion.
    const std::pair key(use.Hash(), with.Hash());
    if (const auto known = m_Expansions.find(key); known != m_Expansions.end()) return known->second;
    CheckPath(use);
    return m_Expansions.emplace(key, Substitution::WithParams(Document(use.Text()), with, use)).first->second;
}

const ContentNode& ContentLibrary::Palette() {
    static constinit const ContentNode none;
    return HasDocument("palette") ? Document("palette") : none;
}

SceneObject& ContentLibrary::Prototype(std::string_view path) {
    if (const auto known = m_Prototypes.find(path); known != m_Prototypes.end()) return *known->second;
    // The name is what follows the last slash. Without a slash, rfind gives npos, and adding 1
    // wraps to 0, which takes the whole path.
    return Build(std::string(path), path.substr(path.rfind('/') + 1), Substitution::WithParams(Document(path), {}, {}));
}

SceneObject& ContentLibrary::Prototype(const ContentNode& source) {
    if (source.IsScalar()) {
        CheckPath(source);
        return Prototype(source.Text());
    }
    // The hash tells apart nodes that come from the same line with different content.
    const std::string key = Format("{0} #{1}", source.Where(), source.Hash());
    const auto known = m_Prototypes.find(key);
    return known != m_Prototypes.end() ? *known->second : Build(key, "", source);
}

SceneObject& ContentLibrary::Build(const std::string& key, std::string_view name, const ContentNode& definition) {
    // BuildPrototype gets this library and can come back here for other prototypes. A key still on
    // the stack means a loop, such as a needing b and b needing a.
    if (std::ranges::find(m_Building, key) != m_Building.end()) definition.Fail("this template refers to itself");
    m_Building.push_back(key);
    const ScopeExit done([this] { m_Building.pop_back(); });
    std::unique_ptr<SceneObject> prototype = BuildPrototype(*this, name, definition);
    // Stored after the build, so a prototype that failed or is still being built is not found in
    // the map.
    return *m_Prototypes.emplace(key, std::move(prototype)).first->second;
}

}  // namespace engine
