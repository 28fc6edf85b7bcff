/*
 * Gives checked access to parsed content: the readers test the kind of the node, convert its text
 * and throw a ContentError with the place if that fails. Numbers go through EvaluateArithmetic,
 * and colour names through the palette of the current engine. A node is a shared pointer to
 * constant data whose hash is worked out once, from the inside out. A node without data counts as
 * Null, and operator[] returns such a node for an absent key, so lookups can be chained.
 */
#include "engine/content/ContentNode.h"

#include <charconv>

#include "base/Format.h"
#include "engine/content/ContentData.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// Of a value that a message quotes; enough to recognise it.
constexpr size_t QuotedLength = 120;

uint64_t Combine(uint64_t hash, uint64_t more) {
    // The result depends on the order of the calls. Multiplication carries differences towards the
    // high bits, and the shift brings them back down.
    hash = (hash ^ more) * 0x9E3779B97F4A7C15;
    return hash ^ (hash >> 29);
}

template <int Size>
glm::vec<Size, float> ReadVector(const ContentNode& node) {
    if (node.IsScalar()) return glm::vec<Size, float>(node.AsFloat());
    if (!node.IsList() || node.Items().size() != Size) node.FailExpecting(Format("a list of {0} numbers", Size));
    glm::vec<Size, float> vector;
    // A wrong item fails in its own AsFloat, so the message names the item's line.
    for (int i = 0; i < Size; ++i) vector[i] = node.Items()[i].AsFloat();
    return vector;
}

std::optional<Color> ParseHexColor(std::string_view text) {
    // sizeof counts the closing zero of the literal, which makes up for the '#': 9 for
    // "#RRGGBBAA".
    const bool hasAlpha = text.size() == sizeof("RRGGBBAA");
    if (!text.starts_with('#') || (!hasAlpha && text.size() != sizeof("RRGGBB"))) return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    if (!hasAlpha) bits = bits << 8 | 0xFF;
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 0xFF; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

ContentNode::ContentNode(Data data) {
    const std::hash<std::string> hashText;
    data.Hash = Combine(static_cast<uint64_t>(data.Kind), hashText(data.Text));
    data.HasDollar = data.Text.find('$') != std::string::npos;
    const auto include = [&](const ContentNode& inner) {
        // Inner nodes are complete already, so their hashes cover whatever lies below them.
        data.Hash = Combine(data.Hash, inner.Hash());
        data.HasDollar |= inner.m_Data && inner.m_Data->HasDollar;
    };
    for (const ContentNode& item : data.Items) include(item);
    for (const auto& [key, value] : data.Entries) {
        data.Hash = Combine(data.Hash, hashText(key));
        data.HasDollar |= key.find('$') != std::string::npos;
        include(value);
    }
    m_Data = std::make_shared<const Data>(std::move(data));
}

ContentNode::Kind ContentNode::GetKind() const {
    return m_Data ? m_Data->Kind : Kind::Null;
}

const std::string& ContentNode::Text() const {
    if (!IsScalar()) FailExpecting("a text");
    return m_Data->Text;
}

bool ContentNode::AsBool() const {
    if (!IsScalar() || (Text() != "true" && Text() != "false")) FailExpecting("true or false");
    return Text() == "true";
}

int ContentNode::AsInt() const {
    const double number = AsDouble();
    // Tested before the cast, which is undefined for a value out of range. "6 / 2" gives 3, while
    // "7 / 2" fails as 3.5.
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    if (!fits || number != std::floor(number)) FailExpecting("a whole number");
    return static_cast<int>(number);
}

double ContentNode::AsDouble() const {
    const std::optional<double> number = IsScalar() ? EvaluateArithmetic(Text()) : std::nullopt;
    if (!number) FailExpecting("a number");
    return *number;
}

Vec2 ContentNode::AsVec2() const {
    return ReadVector<2>(*this);
}

Vec3 ContentNode::AsVec3() const {
    return ReadVector<3>(*this);
}

Vec4 ContentNode::AsVec4() const {
    return ReadVector<4>(*this);
}

Color ContentNode::AsColor() const {
    if (IsScalar()) {
        const bool isName = !Text().starts_with('#');
        const ContentNode& written = isName ? Engine::Current().Content().Palette()[Text()] : *this;
        // A name must lead straight to a hex colour, as the result is not looked up again. An
        // unknown name gives nothing and fails below, at this node.
        if (const auto color = written ? ParseHexColor(written.Text()) : std::nullopt) return *color;
    }
    FailExpecting("a colour (\"#RRGGBB\" in quotes, or a name from the palette)");
}

std::span<const ContentNode> ContentNode::Items() const {
    if (!*this) return {};
    if (!IsList()) FailExpecting("a list");
    return m_Data->Items;
}

std::span<const ContentEntry> ContentNode::Entries() const {
    if (!*this) return {};
    if (!IsMap()) FailExpecting("a map");
    return m_Data->Entries;
}

const ContentNode& ContentNode::operator[](std::string_view key) const {
    // Static, because the caller gets a reference that has to outlive the call.
    static constinit const ContentNode absent;
    for (const ContentEntry& entry : Entries()) {
        if (entry.Key == key) return entry.Value;
    }
    return absent;
}

const ContentNode& ContentNode::Require(std::string_view key) const {
    const ContentNode& value = (*this)[key];
    // Reported at this map, since an absent value has no place of its own.
    if (!value) Fail(Format("expected a value for '{0}'", key));
    return value;
}

void ContentNode::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Entries()) {
        if (std::ranges::find(keys, key) != keys.end()) continue;
        std::string known;
        for (const std::string_view allowed : keys) known += Format(known.empty() ? "{0}" : ", {0}", allowed);
        // Fails at the value rather than the map, to point closer to the stray key.
        value.Fail(Format("unknown key '{0}'; expected one of: {1}", key, known));
    }
}

uint64_t ContentNode::Hash() const {
    // An absent value and a written `~` both give 0, whatever data the node holds.
    return *this ? m_Data->Hash : 0;
}

std::string ContentNode::Where() const {
    return m_Data ? Format("{0}:{1}", *m_Data->File, m_Data->Line) : "content";
}

void ContentNode::Fail(std::string_view message) const {
    throw ContentError(Format("{0}: {1}", Where(), message));
}

void ContentNode::FailExpecting(std::string_view expected) const {
    // Text is called for a scalar alone; otherwise it would call back here without end.
    const std::string found = IsScalar() ? Format("'{0}'", Printable(Text(), QuotedLength))
                              : IsList() ? "a list"
                              : IsMap()  ? "a map"
                                         : "nothing";
    Fail(Format("expected {0}, found {1}", expected, found));
}

}  // namespace engine
