// Where the preferences are kept between runs.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

// The empty alternative stands for a deleted key.
using PreferenceValue = std::variant<std::monostate, int, float, std::string>;

struct Preference {
    std::string Key;
    PreferenceValue Value;
};

class SaveFile {
public:
    virtual ~SaveFile() = default;

    virtual std::vector<Preference> Read() = 0;
    // Writes all the changes or, if it throws, none.
    virtual void Write(const std::vector<const Preference*>& changes) = 0;
    // Whether what was written before is gone (the file was deleted while the game ran), so that the next write must
    // hold every value.
    virtual bool IsLost() { return false; }
};

}  // namespace engine
