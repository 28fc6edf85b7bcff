// Builds ContentNodes straight from the YAML parser's events.
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <sstream>

#include "base/Format.h"
#include "engine/content/ContentData.h"

namespace engine {

// Keeps a stack of the containers still being read and hands each finished node to the innermost
// one, or to Root when none is open. For `a: [1, 2]` the map opens, `a` becomes a key, the list
// opens and takes 1 and 2, and the end of the list makes it the value of `a`. The end of the map
// makes that map the Root.
class ContentParser : public YAML::EventHandler {
    // Must stay declared before Root, whose initializer calls Begin and so reads it.
    std::shared_ptr<const std::string> m_File;

public:
    // An empty file is nothing, but still a place that a mistake can be reported at.
    explicit ContentParser(const std::string& fileName)
        : m_File(std::make_shared<std::string>(fileName)), Root(Begin(Kind::Null, YAML::Mark())) {}

    ContentNode Root;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Begin(Kind::Null, mark), anchor); }
    // An anchor is recorded only once its node is complete, so an alias within that same node
    // finds nothing here. The alias goes to Place rather than Add because it defines no anchor of
    // its own.
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        if (!m_Anchors.contains(anchor)) ContentNode(Begin(Kind::Null, mark)).Fail("an alias is inside its own anchor");
        Place(m_Anchors[anchor]);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        Data data = Begin(Kind::Scalar, mark);
        data.Text = value;
        // yaml-cpp gives the tag "!" to a scalar that is not plain, such as one in quotes, and "?"
        // to a plain one.
        data.IsQuoted = tag == "!";
        Add(std::move(data), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        m_Open.push_back({Begin(Kind::List, mark), anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        m_Open.push_back({Begin(Kind::Map, mark), anchor});
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    using Data = ContentNode::Data;
    using Kind = ContentNode::Kind;

    struct Open {
        Data Contents;
        YAML::anchor_t Anchor;
        // Used in maps only: true between a key and its value.
        bool AwaitsValue = false;
    };

    Data Begin(Kind kind, const YAML::Mark& mark) const {
        // yaml-cpp counts lines from 0.
        return {.Kind = kind, .File = m_File, .Line = mark.line + 1};
    }

    void Close() {
        // The container has to leave the stack before it is added, or Place would take it for its
        // own parent.
        Open closed = std::move(m_Open.back());
        m_Open.pop_back();
        Add(std::move(closed.Contents), closed.Anchor);
    }

    void Add(Data data, YAML::anchor_t anchor) {
        ContentNode node(std::move(data));
        if (anchor != YAML::NullAnchor) m_Anchors[anchor] = node;
        Place(std::move(node));
    }

    void Place(ContentNode node) {
        if (m_Open.empty()) {
            Root = std::move(node);
            return;
        }
        Open& open = m_Open.back();
        // In a map, nodes arrive as key, value, key, value. The exchange flips AwaitsValue and
        // returns what it was, so a node after a key fills the last entry, and any other node is a
        // new key.
        std::vector<ContentEntry>& entries = open.Contents.Entries;
        if (open.Contents.Kind == Kind::List) {
            open.Contents.Items.push_back(std::move(node));
        } else if (std::exchange(open.AwaitsValue, !open.AwaitsValue)) {
            entries.back().Value = std::move(node);
        } else if (std::ranges::find(entries, node.Text(), &ContentEntry::Key) == entries.end()) {
            entries.push_back({node.Text(), {}});
        } else {
            node.Fail(Format("the key '{0}' is written twice", node.Text()));
        }
    }

    std::vector<Open> m_Open;
    std::map<YAML::anchor_t, ContentNode> m_Anchors;
};

ContentNode ContentNode::Parse(const std::string& yaml, const std::string& fileName) {
    std::istringstream stream(yaml);
    ContentParser handler(fileName);
    try {
        YAML::Parser(stream).HandleNextDocument(handler);
    } catch (const YAML::Exception& fault) {
        throw ContentError(Format("{0}:{1}: expected YAML: {2}", fileName, fault.mark.line + 1, fault.msg));
    }
    return handler.Root;
}

}  // namespace engine
