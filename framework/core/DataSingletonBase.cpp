/*
 * Describes the shared base to reflection as abstract, since only derived assets are created.
 */
#include "framework/core/DataSingletonBase.h"

namespace VORKEngine::Singletons {

void DataSingletonBase::Describe(Platform::TypeBuilder<DataSingletonBase>& t) {
    t.Name("VORKEngine.Singletons.DataSingletonBase").Abstract();
}

}  // namespace VORKEngine::Singletons
