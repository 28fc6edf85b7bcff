/*
 * Joins paths to the source folder or to a temporary one, whose lifetime is that of its object.
 */
#include "support/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace support {

std::string SourcePath(std::string_view relative) {
    return std::filesystem::path(SOURCE_FOLDER) / relative;
}

TemporaryFolder::TemporaryFolder() : m_Path(std::filesystem::temp_directory_path() / "sliceandsip-XXXXXX") {
    // Replaces the six X's in place, so m_Path holds the real name afterwards.
    if (!mkdtemp(m_Path.data())) throw std::runtime_error("Can not create " + m_Path);
}

TemporaryFolder::~TemporaryFolder() {
    // Takes the error instead of an exception, which must not leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

std::string TemporaryFolder::Path(std::string_view relative) const {
    return std::filesystem::path(m_Path) / relative;
}

}  // namespace support
