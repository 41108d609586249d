/*
 * Subtracts start from finish and normalizes, so the distance is lost: from (1, 0, 0) to (4, 0, 0)
 * gives (1, 0, 0).
 */
#include "framework/units/Vector3Extension.h"

namespace VORKEngine::Extensions {

Platform::Vec3 Vector3Extension::Direction(Platform::Vec3 startPosition,
                                           Platform::Vec3 finishPosition) {
    return (finishPosition - startPosition).Normalized();
}

}  // namespace VORKEngine::Extensions
