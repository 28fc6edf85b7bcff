// The version of the framework and, through a helper, that of the game.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tarnik {

class Version {
public:
    class IVersionHelper {
    public:
        virtual ~IVersionHelper() = default;
        virtual std::string GameVersion() const = 0;
        virtual int InternalGameVersion() const = 0;
    };

    static constexpr std::string_view TarnikVersion = "2024.05.20";

    static void SetVersionHelper(std::unique_ptr<IVersionHelper> helper);
    // Empty and 0 without a helper.
    static std::string GameVersion();
    static int InternalGameVersion();
};

}  // namespace tarnik
