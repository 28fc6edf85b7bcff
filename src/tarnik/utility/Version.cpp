#include "tarnik/utility/Version.h"

#include "base/RunState.h"

namespace tarnik {
namespace {

std::unique_ptr<Version::IVersionHelper>& VersionHelper() {
    return base::RunState<std::unique_ptr<Version::IVersionHelper>>();
}

}  // namespace

void Version::SetVersionHelper(std::unique_ptr<IVersionHelper> helper) {
    VersionHelper() = std::move(helper);
}

std::string Version::GameVersion() {
    return VersionHelper() ? VersionHelper()->GameVersion() : std::string();
}

int Version::InternalGameVersion() {
    return VersionHelper() ? VersionHelper()->InternalGameVersion() : 0;
}

}  // namespace tarnik
