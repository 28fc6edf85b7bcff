// Where tests find the shipped content and their own fixtures, and where they may write.
#pragma once

#include <string>
#include <string_view>

namespace support {

// The absolute form of a path written from the root of the source tree.
std::string SourcePath(std::string_view relative);

// A new, empty folder that is removed again with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::string Path(std::string_view relative = "") const;

private:
    std::string m_Path;
};

}  // namespace support
