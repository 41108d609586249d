#pragma once

namespace Tests {

// A left-button press and release at a point of the window (in window points, from the upper
// left corner), pushed onto the window's own event queue as a person's mouse puts them there.
void PushClick(int x, int y);

}  // namespace Tests
