// The pooled variables beyond those of the core, for data nodes and state machines.
#pragma once

#include "base/Clock.h"
#include "engine/Math.h"
#include "engine/canvas/Rect.h"
#include "engine/scene/Camera.h"
#include "tarnik/variable/Variable.h"
#include "tarnikhost/Prelude.h"

namespace tarnikhost {

using VarByte = OperatorVariable<uint8_t>;
using VarSByte = OperatorVariable<int8_t>;
using VarInt16 = OperatorVariable<int16_t>;
using VarUInt16 = OperatorVariable<uint16_t>;
using VarUInt32 = OperatorVariable<uint32_t>;
using VarUInt64 = OperatorVariable<uint64_t>;
using VarDecimal = OperatorVariable<long double>;
using VarChar = OperatorVariable<char>;
using VarByteArray = OperatorVariable<std::vector<uint8_t>>;
using VarCharArray = OperatorVariable<std::vector<char>>;
using VarDateTime = OperatorVariable<Ticks>;
using VarObject = OperatorVariable<UserData>;

using VarVector2 = OperatorVariable<Vec2>;
using VarVector3 = OperatorVariable<Vec3>;
using VarVector4 = OperatorVariable<Vec4>;
using VarQuaternion = OperatorVariable<Quat>;
using VarRect = OperatorVariable<Rect>;
using VarColor = OperatorVariable<Color>;
using VarColor32 = OperatorVariable<glm::u8vec4>;
// A surface in this engine is no more than its colour.
using VarMaterial = VarColor;
using VarTexture = OperatorVariable<std::shared_ptr<RenderTexture>>;

using VarEngineObject = OperatorVariable<Ref<Object>>;
using VarSceneObject = OperatorVariable<Ref<SceneObject>>;
using VarTransform = VarSceneObject;

}  // namespace tarnikhost
