// A parsed piece of a content file: nothing, a scalar, a list or an ordered map. It is immutable, cheap to copy, and
// knows where it was written, so that whoever reads it can report a mistake with file and line.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Error.h"
#include "engine/Math.h"
#include "engine/Prelude.h"

namespace engine {

class ContentError : public Error {
public:
    using Error::Error;
};

struct ContentEntry;

class ContentNode {
public:
    enum class Kind { Null, Scalar, List, Map };

    ContentNode() = default;
    static ContentNode Parse(const std::string& yaml, const std::string& fileName);

    Kind GetKind() const;
    bool IsScalar() const { return GetKind() == Kind::Scalar; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }
    // False for a key that is absent or `~`.
    explicit operator bool() const { return GetKind() != Kind::Null; }

    // Each of these fails if the node is something else. Nothing counts as an empty list or map.
    const std::string& Text() const;
    bool AsBool() const;
    int AsInt() const;
    // A number, or arithmetic such as `$length / 2 + 1`.
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    // One number stands for all.
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    Vec4 AsVec4() const;
    // "#RRGGBB", "#RRGGBBAA" or a name from the palette.
    Color AsColor() const;
    std::span<const ContentNode> Items() const;
    std::span<const ContentEntry> Entries() const;

    // Nothing if the key is absent.
    const ContentNode& operator[](std::string_view key) const;
    const ContentNode& Require(std::string_view key) const;
    // Fails on any other key.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    // The same for equal content, wherever it was written.
    uint64_t Hash() const;
    // "file:line"
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;
    [[noreturn]] void FailExpecting(std::string_view expected) const;

private:
    friend class ContentParser;
    friend class Substitution;
    struct Data;

    explicit ContentNode(Data data);

    std::shared_ptr<const Data> m_Data;
};

struct ContentEntry {
    std::string Key;
    ContentNode Value;
};

}  // namespace engine
