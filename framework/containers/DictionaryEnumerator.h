#pragma once

#include <cstdint>
#include <iterator>

#include "platform/core/Errors.h"

namespace VORKEngine {

// One pass over a dictionary's storage that fails as soon as the dictionary changes under it,
// instead of reading storage that may have moved. It is both the enumerator (MoveNext, Current)
// and, for range-for, its own iterator.
template <class Iterator, class Projection>
class DictionaryEnumerator {
public:
    DictionaryEnumerator(const uint32_t& version, Iterator first, Iterator last)
        : version_(&version), expectedVersion_(version), current_(first), last_(last) {}

    bool MoveNext() {
        if (*version_ != expectedVersion_) {
            throw Platform::InvalidOperationException(
                "Collection was modified; enumeration operation may not execute.");
        }
        if (started_ && current_ != last_) {
            ++current_;
        }
        started_ = true;
        return current_ != last_;
    }

    decltype(auto) Current() const {
        if (!started_) {
            throw Platform::InvalidOperationException(
                "Enumeration has not started. Call MoveNext.");
        }
        if (current_ == last_) {
            throw Platform::InvalidOperationException("Enumeration already finished.");
        }
        return Projection{}(*current_);
    }

    // A pass cannot be rewound; ask the dictionary for a new one.
    [[noreturn]] void Reset() {
        throw Platform::NotSupportedException("Specified method is not supported.");
    }

    DictionaryEnumerator begin() const {
        DictionaryEnumerator first = *this;
        first.MoveNext();
        return first;
    }
    std::default_sentinel_t end() const { return {}; }

    decltype(auto) operator*() const { return Current(); }
    DictionaryEnumerator& operator++() {
        MoveNext();
        return *this;
    }
    bool operator==(std::default_sentinel_t) const { return current_ == last_; }

private:
    const uint32_t* version_;
    uint32_t expectedVersion_;
    Iterator current_;
    Iterator last_;
    bool started_ = false;
};

}  // namespace VORKEngine
