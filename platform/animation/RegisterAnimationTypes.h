#pragma once

namespace Platform {

// Registers the animator, its controller and clips and the values they are authored with, so
// content can name them.
void RegisterAnimationTypes();

}  // namespace Platform
