// The content folder: finds files, parses each once, and builds the prototypes that objects are instantiated from.
// Every mistake in content is a ContentError that names the file and line.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/content/ContentNode.h"

namespace engine {

class ContentLibrary {
public:
    explicit ContentLibrary(std::vector<std::string> folders);
    ~ContentLibrary();

    // Files go by their path in the content folder, with the ending. A path that leaves the folder is an error.
    std::optional<std::string> Locate(std::string_view file) const;
    std::string ReadFile(std::string_view file) const;
    // The files in and below a folder that have the ending, as paths without it, in name order.
    std::vector<std::string> List(std::string_view folder, std::string_view ending = ".yaml") const;
    // Adds or replaces a file, in memory only.
    void AddFile(const std::string& file, std::string text);

    // YAML files go by their path without the ending.
    bool HasDocument(std::string_view path) const;
    const ContentNode& Document(std::string_view path);
    // Reads and parses a document without keeping it. Like the other const calls, it may run on another thread while
    // the library is in use there, as long as no file is added meanwhile.
    ContentNode ParseDocument(std::string_view path) const;
    // Keeps a document that was parsed elsewhere, unless it was parsed here already.
    void Adopt(std::string_view path, ContentNode document);
    // The file that a `use` names, with its params filled in.
    const ContentNode& Expand(const ContentNode& use, const ContentNode& with);
    const ContentNode& Palette();

    // An object outside the scene, which never wakes.
    SceneObject& Prototype(std::string_view path);
    // From a path, or from an object written in place, such as `{use: models/guest, with: {hair: red}}`.
    SceneObject& Prototype(const ContentNode& source);

    // Fails, at the node, unless it is the path of a YAML file.
    void CheckPath(const ContentNode& path) const;

private:
    SceneObject& Build(const std::string& key, std::string_view name, const ContentNode& definition);

    std::vector<std::string> m_Folders;
    std::map<std::string, std::string, std::less<>> m_AddedFiles;
    TextMap<ContentNode> m_Documents;
    std::map<std::pair<uint64_t, uint64_t>, ContentNode> m_Expansions;
    TextMap<std::unique_ptr<SceneObject>> m_Prototypes;
    std::vector<std::string> m_Building;
};

}  // namespace engine
