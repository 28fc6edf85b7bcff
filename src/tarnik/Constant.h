// The defaults of data modules and of sounds.
#pragma once

namespace tarnik::Constant {

// Named starting values: a priority of 0 for modules, and for sounds a single pass from time 0,
// not muted, with volume and pitch at 1 and no fade at either end.
inline constexpr int DefaultPriority = 0;

inline constexpr float DefaultTime = 0;
inline constexpr bool DefaultMute = false;
inline constexpr bool DefaultLoop = false;
inline constexpr float DefaultVolume = 1;
inline constexpr float DefaultFadeInSeconds = 0;
inline constexpr float DefaultFadeOutSeconds = 0;
inline constexpr float DefaultPitch = 1;
inline constexpr float DefaultPanStereo = 0;
inline constexpr float DefaultSpatialBlend = 0;
inline constexpr float DefaultMaxDistance = 100;
inline constexpr float DefaultDopplerLevel = 1;

}  // namespace tarnik::Constant
