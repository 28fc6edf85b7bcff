/*
 * Opens the rating prompt on yes, and closes the window on either answer.
 */
#include "ui/settings/Win_RateWindow.h"

#include "monetization/publisher/QVRateMgr.h"

namespace game {

ButtonRoutes Win_RateWindow::Buttons() {
    return {{"btnYes", {this, &Win_RateWindow::Rate}}, {"btnNo", [this] { CloseForm(); }}};
}

void Win_RateWindow::Rate() {
    Quorvane::QVRateMgr::ShowRate();
    CloseForm();
}

}  // namespace game
