#pragma once

namespace VORKEngine::BuffSystem {

// The common shape of modified values; neither stat class derives from it yet.
template <class T>
class ModifiedStat {
public:
    virtual ~ModifiedStat() = 0;
};

template <class T>
ModifiedStat<T>::~ModifiedStat() = default;

}  // namespace VORKEngine::BuffSystem
