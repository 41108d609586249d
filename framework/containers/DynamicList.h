#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <utility>

#include "framework/containers/SerializableDictionary.h"
#include "platform/core/Errors.h"
#include "platform/reflection/Attributes.h"
#include "platform/reflection/Reflect.h"

namespace VORKEngine::Utils {

// A sparse list addressed by position: a position nothing was written to reads as nil. Count is
// one more than the highest position written. The elements are kept in a serialisable
// dictionary, so an authored list keeps them.
template <class T>
class DynamicList {
    VORK_REFLECT_STRUCT(DynamicList)

private:
    using Elements = SerializableDictionary<int32_t, T>;

public:
    // The written positions, in the order Values gives their elements.
    class IndexEnumerator {
    public:
        explicit IndexEnumerator(typename Elements::Enumerator pairs) : pairs_(pairs) {}

        bool MoveNext() { return pairs_.MoveNext(); }
        int32_t Current() const { return pairs_.Current().Key; }

        IndexEnumerator begin() const {
            IndexEnumerator first = *this;
            first.MoveNext();
            return first;
        }
        std::default_sentinel_t end() const { return {}; }

        int32_t operator*() const { return Current(); }
        IndexEnumerator& operator++() {
            MoveNext();
            return *this;
        }
        bool operator==(std::default_sentinel_t last) const { return pairs_ == last; }

    private:
        typename Elements::Enumerator pairs_;
    };

    DynamicList() = default;
    explicit DynamicList(T nil) : nil(std::move(nil)) {}

    const T& operator[](int32_t index) const {
        return elems_.ContainsKey(index) ? elems_[index] : nil;
    }
    // Any position is stored, a negative one too (it never raises Count). Writing nil stores
    // nothing: an element already at index stays, and so does Count.
    void Set(int32_t index, T value) {
        CheckPosition(index);
        if (value == nil) {
            return;
        }
        elems_.Set(index, std::move(value));
        count_ = std::max(count_, index + 1);
    }

    int32_t Count() const { return count_; }
    IndexEnumerator Indexes() const { return IndexEnumerator(elems_.GetEnumerator()); }
    typename Elements::ValueEnumerator Values() const { return elems_.Values(); }

    // Count is not stored: the loader and the cloner bring the elements, and it follows them.
    void OnAfterDeserialize() {
        count_ = 0;
        for (const auto& pair : elems_) {
            CheckPosition(pair.Key);
            count_ = std::max(count_, pair.Key + 1);
        }
    }

    // Stands for an empty position.
    T nil{};

private:
    // The one refused position: index + 1 would overflow Count. ArgumentOutOfRangeException.
    static void CheckPosition(int32_t index) {
        if (index == std::numeric_limits<int32_t>::max()) {
            throw Platform::ArgumentOutOfRangeException(
                "DynamicList position 2147483647 leaves no Count one above it");
        }
    }

    Elements elems_;
    int32_t count_ = 0;
};

template <class T>
void DynamicList<T>::Describe(Platform::TypeBuilder<DynamicList>& type) {
    type.Name("VORKEngine.Utils.DynamicList<" + Platform::TypeOf<T>().QualifiedName() + ">")
        .Serializable()
        .template Field<&DynamicList::nil>("nil")
        .template Field<&DynamicList::elems_>("elems", Platform::Visibility::Private,
                                              Platform::SerializeField())
        .template Field<&DynamicList::count_>("count", Platform::Visibility::Private);
}

}  // namespace VORKEngine::Utils
