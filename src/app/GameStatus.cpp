#include "app/GameStatus.h"

#include "engine/scene/Time.h"

namespace app {

bool IsLoading() {
    return engine::Time::FrameCount() == 0;
}

}  // namespace app
