#pragma once

namespace tolva::TolvaUI {

// Whether the desktop asks applications to reduce motion, read once from the
// desktop portal's settings (GNOME's "enable-animations"). False when there is
// no session bus or no portal answers.
bool desktopReducesMotion();

}  // namespace tolva::TolvaUI
