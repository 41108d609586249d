#pragma once

#include <mutex>

#include "framework/core/DataSingletonBase.h"
#include "platform/content/Content.h"
#include "platform/content/DataAsset.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"

namespace VORKEngine::Singletons {

// Base of the data assets that exist once. Instance loads the resource named after T's short
// name (e.g. "GameConstants") or, when there is none, makes an empty in-memory asset with T's
// default values. T names ::VORKEngine::Singletons::DataSingletonBase as its reflected base.
template <class T>
class DataSingleton : public DataSingletonBase {
public:
    static T& Instance();
    // The same instance, for tools that reach a data singleton through its type at run time.
    static Platform::Object& GetInstance() { return Instance(); }

protected:
    DataSingleton() = default;

private:
    inline static std::recursive_mutex m_Lock;
    // Reads as none once the content it came from is reset, so the next access loads again.
    inline static Platform::Ref<T> m_Instance;
};

template <class T>
T& DataSingleton<T>::Instance() {
    const std::lock_guard lock(m_Lock);
    if (T* instance = m_Instance.Get()) {
        return *instance;
    }
    T* loaded = Platform::Resources::Load<T>(Platform::TypeOf<T>().ShortName());
    T& instance = loaded != nullptr ? *loaded : Platform::DataAsset::CreateInstance<T>();
    m_Instance = instance;
    return instance;
}

}  // namespace VORKEngine::Singletons
