/*
 * Gives the component its reflected name; no fields are described.
 */
#include "framework/analytics/FaceBook.h"

namespace Metrics {

void FaceBook::Describe(Platform::TypeBuilder<FaceBook>& t) {
    t.Name("Metrics.FaceBook");
}

}  // namespace Metrics
