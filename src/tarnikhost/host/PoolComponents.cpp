/*
 * Decides at the start of the scene whether the reference pool checks strictly, and passes later
 * changes on to it. The flag itself lives in ReferencePool; the component holds just the mode from
 * which the first value is worked out.
 */
#include "tarnikhost/host/PoolComponents.h"

#include "engine/content/Fields.h"
#include "tarnik/reference/ReferencePool.h"

namespace tarnikhost {
namespace {

#ifdef __OPTIMIZE__
// GCC and Clang define __OPTIMIZE__ when optimization is on, so a build with -O2 does not count as
// development and one with -O0 does.
constexpr bool IsDevelopmentBuild = false;
#else
constexpr bool IsDevelopmentBuild = true;
#endif

}  // namespace

EnumNames NamesOf(ReferenceStrictCheckType) {
    using enum ReferenceStrictCheckType;
    return NameTable<AlwaysEnable, OnlyEnableWhenDevelopment, OnlyEnableInEditor, AlwaysDisable>();
}

bool ReferencePoolComponent::EnableStrictCheck() const {
    return ReferencePool::EnableStrictCheck();
}

void ReferencePoolComponent::SetEnableStrictCheck(bool enable) {
    ReferencePool::SetEnableStrictCheck(enable);
    if (enable)
        Log::Info("Strict checking is enabled for the Reference Pool. It will drastically affect the performance.");
}

void ReferencePoolComponent::Describe(Fields& fields) {
    fields.Optional("EnableStrictCheck", m_EnableStrictCheck);
}

void ReferencePoolComponent::OnStart() {
    using enum ReferenceStrictCheckType;
    // OnlyEnableInEditor matches neither test and so gives false, as AlwaysDisable does.
    // OnlyEnableWhenDevelopment gives true just in an unoptimized build.
    SetEnableStrictCheck(m_EnableStrictCheck == AlwaysEnable ||
                         (m_EnableStrictCheck == OnlyEnableWhenDevelopment && IsDevelopmentBuild));
}

}  // namespace tarnikhost
