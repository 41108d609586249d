#pragma once

namespace Tests {

// Keeps the X libraries and the GL driver loaded for the whole process. They keep a few
// allocations for its life; pinned, the leak checker can still name them (and is told to
// accept them) after the last window has closed. Call before opening a window.
void PinDisplayLibraries();

}  // namespace Tests
