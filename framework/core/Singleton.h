#pragma once

#include <memory>
#include <mutex>

namespace VORKEngine::Singletons {

// Base of plain objects that exist once: Instance creates T with its parameterless
// constructor on first use and keeps it for the rest of the run.
template <class T>
class Singleton {
public:
    static T& Instance();

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    inline static std::recursive_mutex m_Lock;
    inline static std::unique_ptr<T> m_Instance;
};

template <class T>
T& Singleton<T>::Instance() {
    const std::lock_guard lock(m_Lock);
    if (m_Instance == nullptr) {
        // Not make_unique: T may keep its constructor private and befriend this base.
        m_Instance.reset(new T());
    }
    return *m_Instance;
}

}  // namespace VORKEngine::Singletons
