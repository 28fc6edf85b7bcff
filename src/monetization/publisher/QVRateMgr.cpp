/*
 * Hands both ways of asking for a rating to the rating dialog service, and keeps no state.
 */
#include "monetization/publisher/QVRateMgr.h"

#include "engine/services/Dialogs.h"
#include "monetization/publisher/Singleton.h"

namespace Quorvane {

void QVRateMgr::ShowRate() {
    Service<RatingDialog>().Show();
}

void QVRateMgr::ShowJumpRate() {
    Service<RatingDialog>().OpenStorePage();
}

}  // namespace Quorvane
