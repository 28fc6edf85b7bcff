/*
 * Replaces mentions such as `$name` in a content tree, either with a template's parameters or with
 * the index of a repeat. Both entry points fill m_Values and let Apply walk the tree, with
 * Interpolate handling mentions inside longer texts and keys. The nodes passed in are not changed:
 * Apply copies those that contain a mention and returns the others as they are. Parameters leave
 * `$i` and `$n` in place unless declared, so that a later index pass can fill them.
 */
#include "engine/content/Substitution.h"

#include <cctype>

#include "base/Format.h"
#include "engine/content/ContentData.h"

namespace engine {
namespace {

struct Mention {
    std::string_view Name;
    // Counts the dollar sign and any braces, so it tells how much text the mention takes up.
    size_t Length;
};

// The parameter that a text beginning with "$" names. "$0.99" names none.
Mention MentionAt(std::string_view text) {
    // "${size}px" gives the name "size" and the length 7. Braces let a letter follow the name
    // directly.
    if (text.starts_with("${") && text.find('}') != text.npos) {
        return {text.substr(2, text.find('}') - 2), text.find('}') + 1};
    }
    size_t end = 1;
    // A name starts with a letter; digits and underscores may follow. So "$a_1-b" names "a_1", and
    // "$0.99" yields an empty name of length 1. The parameter is an unsigned char because isalpha
    // is undefined for negative values.
    const auto isInName = [&](unsigned char letter) {
        return std::isalpha(letter) || (end > 1 && (std::isdigit(letter) || letter == '_'));
    };
    while (end < text.size() && isInName(text[end])) ++end;
    return {text.substr(1, end - 1), end};
}

}  // namespace

ContentNode Substitution::WithParams(const ContentNode& document, const ContentNode& with, const ContentNode& use) {
    const std::span<const ContentEntry> params = document["params"].Entries();
    for (const auto& [name, value] : with.Entries()) {
        if (std::ranges::find(params, name, &ContentEntry::Key) != params.end()) continue;
        value.Fail(Format("'{0}' is not among the params of {1}", name, document.Where()));
    }

    Substitution substitution;
    // A null in `with` counts as not given and falls back to the default. Values from `with` are
    // taken as they are, without substitution.
    for (const auto& [name, fallback] : params) {
        // A default may use the parameters before it.
        ContentNode value = with[name] ? with[name] : substitution.Apply(fallback, false);
        if (!value) (use ? use : fallback).Fail(Format("expected `with` to give '{0}' to {1}", name, document.Where()));
        substitution.m_Values.push_back({name, std::move(value)});
    }
    return substitution.Apply(document, true);
}

ContentNode Substitution::WithIndex(const ContentNode& repeated, int index) {
    const auto number = [&](int value) {
        const ContentNode::Data& place = *repeated.m_Data;
        // The number takes the file and line of the repeated node, so a mistake is reported there.
        return ContentNode(
            {.Kind = ContentNode::Kind::Scalar, .File = place.File, .Line = place.Line, .Text = ToText(value)});
    };
    Substitution substitution;
    substitution.m_IsIndex = true;
    // The first turn has `$i` = 0 and `$n` = 1.
    substitution.m_Values = {{"i", number(index)}, {"n", number(index + 1)}};
    return substitution.Apply(repeated, true);
}

ContentNode Substitution::Apply(const ContentNode& node, bool isTop) const {
    if (!node || !node.m_Data->HasDollar) return node;
    // An inner repeat is left whole, so that its `$i` is filled in on its own turns. isTop lets
    // through the repeat that is being expanded.
    if (m_IsIndex && !isTop && node.IsMap() && node["repeat"]) return node;

    // A text that is nothing but a mention becomes the value's node itself, so a parameter can
    // supply a list or a map. "$size px" is longer than its mention and becomes text instead.
    if (node.IsScalar() && node.Text().starts_with('$')) {
        const Mention mention = MentionAt(node.Text());
        const ContentNode* value = mention.Length == node.Text().size() ? Find(mention.Name) : nullptr;
        if (value) return *value;
    }

    ContentNode::Data data = *node.m_Data;
    data.Text = Interpolate(data.Text, node);
    for (ContentNode& item : data.Items) item = Apply(item, false);
    for (auto& [key, value] : data.Entries) {
        key = Interpolate(key, node);
        value = Apply(value, false);
    }
    return ContentNode(std::move(data));
}

std::string Substitution::Interpolate(std::string_view text, const ContentNode& place) const {
    std::string result;
    for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
        const auto [name, length] = MentionAt(text.substr(dollar));
        result += text.substr(0, dollar);
        if (const ContentNode* value = Find(name)) {
            // Arithmetic is worked out first, so that `$width / 2` halves all of `1 + 2`.
            const bool isArithmetic = !value->m_Data->IsQuoted && !ParseNumber<double>(value->Text());
            const std::optional<double> number = isArithmetic ? EvaluateArithmetic(value->Text()) : std::nullopt;
            result += number ? ToText(*number) : value->Text();
        } else if (m_IsIndex || name.empty() || name == "i" || name == "n") {
            // Copied through unchanged: any unknown name in an index pass, and otherwise a bare
            // dollar sign or an undeclared `$i` or `$n`.
            result += text.substr(dollar, length);
        } else {
            place.Fail(Format("expected '{0}' to be declared in this file's params", name));
        }
        // Scanning goes on behind the mention, so a dollar sign inside an inserted value is not
        // expanded again.
        text.remove_prefix(dollar + length);
    }
    return result += text;
}

const ContentNode* Substitution::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_Values, name, &ContentEntry::Key);
    return found == m_Values.end() ? nullptr : &found->Value;
}

}  // namespace engine
