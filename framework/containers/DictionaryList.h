#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "framework/containers/SerializableDictionary.h"
#include "platform/core/Errors.h"

namespace VORKEngine {

// A multi-map: each key holds an ordered list of values. The dictionary-level operations act on
// whole lists; the value-level ones on single values. Keys keep the order they were added in, so
// FindAndRemove always searches the oldest key first.
template <class TKey, class TValue>
class DictionaryList {
    using Pairs = SerializableDictionary<TKey, std::vector<TValue>>;

public:
    using List = std::vector<TValue>;
    using KeyValuePair = typename Pairs::SerializableKeyValuePair;

    // The list of key; KeyNotFoundException when the key has none.
    List& operator[](const TKey& key) { return pairs_[key]; }
    const List& operator[](const TKey& key) const { return pairs_[key]; }
    // Replaces the list of key, or adds it under a new key.
    void Set(const TKey& key, List list) { pairs_.Set(key, std::move(list)); }

    // The keys in no particular order; the lists in key order.
    typename Pairs::KeyEnumerator Keys() const { return pairs_.Keys(); }
    typename Pairs::ValueEnumerator Values() const { return pairs_.Values(); }

    // ArgumentException when key already has a list.
    void Add(TKey key, List list) { pairs_.Add(std::move(key), std::move(list)); }
    void Add(const KeyValuePair& pair) { pairs_.Add(pair); }
    // Appends value to the list of key, creating the list for a new key.
    void Add(const TKey& key, TValue value) {
        List* list = nullptr;
        if (TryGetValues(key, list)) {
            list->push_back(std::move(value));
            return;
        }
        pairs_.Add(key, List{std::move(value)});
    }

    // Removes the key together with its list.
    bool Remove(const TKey& key) { return pairs_.Remove(key); }
    // As Remove(key): the list is not compared.
    bool Remove(const KeyValuePair& pair) { return pairs_.Remove(pair); }
    // Removes the first occurrence of value from the list of key; KeyNotFoundException when the
    // key has no list. A list emptied this way stays under its key.
    bool Remove(const TKey& key, const TValue& value) {
        List& list = pairs_[key];
        const auto found = std::find(list.begin(), list.end(), value);
        if (found == list.end()) {
            return false;
        }
        list.erase(found);
        return true;
    }
    // Removes the element at index of the list of key; false when index is out of range,
    // KeyNotFoundException when the key has no list. A template so that, for int32_t values, a
    // plain call removes by value; Remove<int32_t>(key, index) names this one.
    template <std::same_as<int32_t> Index>
    bool Remove(const TKey& key, Index index) {
        List& list = pairs_[key];
        if (index < 0 || index >= static_cast<int32_t>(list.size())) {
            return false;
        }
        list.erase(list.begin() + index);
        return true;
    }

    // Removes value from the first list, in key order, that contains it.
    bool FindAndRemove(const TValue& value) {
        for (const KeyValuePair& pair : pairs_) {
            const auto found = std::find(pair.Value.begin(), pair.Value.end(), value);
            if (found != pair.Value.end()) {
                // The enumeration ends here, so changing the list under it is safe.
                List& list = pairs_[pair.Key];
                list.erase(list.begin() + std::distance(pair.Value.begin(), found));
                return true;
            }
        }
        return false;
    }

    // The first value of key; KeyNotFoundException when the key has no list,
    // ArgumentOutOfRangeException when its list is empty.
    const TValue& GetValue(const TKey& key) const {
        const List& list = pairs_[key];
        if (list.empty()) {
            throw Platform::ArgumentOutOfRangeException(
                "Index was out of range. Must be non-negative and less than the size of the "
                "collection.");
        }
        return list.front();
    }
    // A copy of the list of key; KeyNotFoundException when the key has none.
    List GetValues(const TKey& key) const { return pairs_[key]; }

    // As GetValue, with the default value and false where GetValue would fail.
    bool TryGetValue(const TKey& key, TValue& value) const {
        const List* list = nullptr;
        if (!TryGetValues(key, list) || list->empty()) {
            value = TValue{};
            return false;
        }
        value = list->front();
        return true;
    }
    // A copy of the list of key, or an empty list and false.
    bool TryGetValue(const TKey& key, List& list) const { return pairs_.TryGetValue(key, list); }
    // The list of key itself, or null and false.
    bool TryGetValues(const TKey& key, List*& list) {
        list = pairs_.ContainsKey(key) ? &pairs_[key] : nullptr;
        return list != nullptr;
    }
    bool TryGetValues(const TKey& key, const List*& list) const {
        list = pairs_.ContainsKey(key) ? &pairs_[key] : nullptr;
        return list != nullptr;
    }

    bool ContainsKey(const TKey& key) const { return pairs_.ContainsKey(key); }
    // As ContainsKey: the list is not compared.
    bool Contains(const KeyValuePair& pair) const { return pairs_.Contains(pair); }
    // The number of keys.
    int32_t Count() const { return pairs_.Count(); }
    bool IsReadOnly() const { return false; }
    void Clear() { pairs_.Clear(); }
    void CopyTo(std::vector<KeyValuePair>* array, int32_t arrayIndex) const {
        pairs_.CopyTo(array, arrayIndex);
    }

    // Every (key, list) pair in key order; fails at its next step once a key or a whole list
    // changes.
    typename Pairs::Enumerator GetEnumerator() const { return pairs_.GetEnumerator(); }
    typename Pairs::Enumerator begin() const { return pairs_.begin(); }
    std::default_sentinel_t end() const { return {}; }

private:
    Pairs pairs_;
};

}  // namespace VORKEngine
