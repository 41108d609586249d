#pragma once

namespace VORKEngine {

// Makes the behaviour components known to the type registry, so content can name them.
void RegisterBehaviourTypes();

}  // namespace VORKEngine
