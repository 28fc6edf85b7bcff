// Marks a part of a dialog that is not drawn while another dialog lies over it.
#pragma once

#include "tarnikhost/Prelude.h"

namespace tarnikhost {

// A window under another one would show its ribbon, its edges and its close button round the one over it, dimmed, and
// seem a second form open at once: it is hidden until it is on top again. A page that fills the screen has none, as it
// is seen, dimmed, as the place that the dialog over it goes back to.
class HiddenWhileCovered : public Component {};

}  // namespace tarnikhost
