#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/containers/DictionaryEnumerator.h"
#include "framework/containers/DictionaryKeyAttribute.h"
#include "platform/core/Errors.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Attributes.h"
#include "platform/reflection/ErasedValue.h"
#include "platform/reflection/Reflect.h"

namespace VORKEngine {

template <class TKey = void, class TValue = void>
class SerializableDictionary;

// The common base of every dictionary, SerializableDictionary<>, so that tools can recognise a
// dictionary field whatever its key and value types. It holds nothing and cannot stand alone.
template <>
class SerializableDictionary<void, void> {
protected:
    SerializableDictionary() = default;
    ~SerializableDictionary() = default;
    SerializableDictionary(const SerializableDictionary&) = default;
    SerializableDictionary& operator=(const SerializableDictionary&) = default;
};

namespace Detail {

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Platform::Ref<T>> = true;

// Only references can be absent; an empty Ref is, one to a destroyed object still names it.
template <class TKey>
bool IsAbsentKey(const TKey& key) {
    if constexpr (kIsRef<TKey>) {
        return key.Handle().IsNone();
    } else {
        return false;
    }
}

}  // namespace Detail

// A dictionary kept as an ordered list of pairs, which is what content stores, plus an index
// from key to position that is rebuilt after every load. Lookups go through the index; the list
// keeps the authored order for enumeration. A key that occurs twice in loaded data is indexed at
// its last occurrence, and the earlier pair stays in the list, unindexed.
template <class TKey, class TValue>
class SerializableDictionary : public SerializableDictionary<> {
    VORK_REFLECT_STRUCT(SerializableDictionary)

    struct SerializableKeyValuePair {
        VORK_REFLECT_STRUCT(SerializableKeyValuePair)

        SerializableKeyValuePair() = default;
        SerializableKeyValuePair(TKey key, TValue value)
            : Key(std::move(key)), Value(std::move(value)) {}

        void SetValue(TValue value) { Value = std::move(value); }

        TKey Key{};
        TValue Value{};
    };

private:
    struct PairItself {
        const SerializableKeyValuePair& operator()(const SerializableKeyValuePair& pair) const {
            return pair;
        }
    };
    struct PairValue {
        const TValue& operator()(const SerializableKeyValuePair& pair) const { return pair.Value; }
    };
    struct IndexKey {
        const TKey& operator()(const std::pair<const TKey, int32_t>& entry) const {
            return entry.first;
        }
    };
    using PairIterator = typename std::vector<SerializableKeyValuePair>::const_iterator;
    using IndexIterator = typename std::unordered_map<TKey, int32_t>::const_iterator;

public:
    using Enumerator = DictionaryEnumerator<PairIterator, PairItself>;
    using KeyEnumerator = DictionaryEnumerator<IndexIterator, IndexKey>;
    using ValueEnumerator = DictionaryEnumerator<PairIterator, PairValue>;

    SerializableDictionary() = default;

    // The value stored under key; KeyNotFoundException when the key is not indexed. Changing
    // a value in place through it is not a change of the dictionary.
    const TValue& operator[](const TKey& key) const { return pairs_[IndexOf(key)].Value; }
    TValue& operator[](const TKey& key) { return pairs_[IndexOf(key)].Value; }

    // Replaces the value of an indexed key in place, or appends a new pair.
    void Set(const TKey& key, TValue value) {
        const auto found = keyIndexes_.find(key);
        if (found == keyIndexes_.end()) {
            Add(key, std::move(value));
            return;
        }
        pairs_[static_cast<size_t>(found->second)].SetValue(std::move(value));
        ++version_;
    }

    void Add(TKey key, TValue value) {
        if (Detail::IsAbsentKey(key)) {
            throw Platform::ArgumentNullException("ключ не должен быть равен null");
        }
        if (keyIndexes_.contains(key)) {
            throw Platform::ArgumentException("этот ключ уже содержится в списке");
        }
        keyIndexes_.emplace(key, Count());
        pairs_.emplace_back(std::move(key), std::move(value));
        ++version_;
    }
    void Add(const SerializableKeyValuePair& pair) { Add(pair.Key, pair.Value); }

    bool ContainsKey(const TKey& key) const { return keyIndexes_.contains(key); }
    // As ContainsKey: the value is not compared.
    bool Contains(const SerializableKeyValuePair& pair) const { return ContainsKey(pair.Key); }

    bool Remove(const TKey& key) {
        const auto found = keyIndexes_.find(key);
        if (found == keyIndexes_.end()) {
            return false;
        }
        const int32_t removed = found->second;
        keyIndexes_.erase(found);
        pairs_.erase(pairs_.begin() + removed);
        // Only entries that pointed past the removed pair move; an unindexed duplicate stays
        // unindexed.
        for (int32_t position = removed; position < Count(); ++position) {
            const TKey& moved = pairs_[static_cast<size_t>(position)].Key;
            const auto entry = keyIndexes_.find(moved);
            if (entry != keyIndexes_.end() && entry->second == position + 1) {
                entry->second = position;
            }
        }
        ++version_;
        return true;
    }
    // As Remove(key): the value is not compared.
    bool Remove(const SerializableKeyValuePair& pair) { return Remove(pair.Key); }

    bool TryGetValue(const TKey& key, TValue& value) const {
        const auto found = keyIndexes_.find(key);
        if (found == keyIndexes_.end()) {
            value = TValue{};
            return false;
        }
        value = pairs_[static_cast<size_t>(found->second)].Value;
        return true;
    }

    // Every pair, indexed or not.
    int32_t Count() const { return static_cast<int32_t>(pairs_.size()); }
    bool IsReadOnly() const { return false; }

    // The indexed keys, in no particular order.
    KeyEnumerator Keys() const {
        return KeyEnumerator(version_, keyIndexes_.begin(), keyIndexes_.end());
    }
    // The values of every pair, in list order.
    ValueEnumerator Values() const {
        return ValueEnumerator(version_, pairs_.begin(), pairs_.end());
    }

    void Clear() {
        pairs_.clear();
        keyIndexes_.clear();
        ++version_;
    }

    // Writes pair i at arrayIndex + i of the array, which must have room for every pair.
    void CopyTo(std::vector<SerializableKeyValuePair>* array, int32_t arrayIndex) const {
        if (array == nullptr) {
            throw Platform::ArgumentNullException("аргумент array является null");
        }
        if (static_cast<int64_t>(array->size()) - arrayIndex < Count()) {
            throw Platform::ArgumentException("выходит за пределы");
        }
        if (arrayIndex < 0 && Count() > 0) {
            throw Platform::ArgumentOutOfRangeException(
                "Index was outside the bounds of the array.");
        }
        for (int32_t i = 0; i < Count(); ++i) {
            (*array)[static_cast<size_t>(arrayIndex + i)] = pairs_[static_cast<size_t>(i)];
        }
    }

    // Every pair in list order. Changing the dictionary makes the enumeration fail at its next
    // step with InvalidOperationException.
    Enumerator GetEnumerator() const { return Enumerator(version_, pairs_.begin(), pairs_.end()); }
    Enumerator begin() const { return GetEnumerator().begin(); }
    std::default_sentinel_t end() const { return {}; }

    // The loader and the cloner call this once the pairs are in place.
    void OnAfterDeserialize() {
        keyIndexes_.clear();
        for (int32_t position = 0; position < Count(); ++position) {
            const TKey& key = pairs_[static_cast<size_t>(position)].Key;
            if (!Detail::IsAbsentKey(key)) {
                keyIndexes_.insert_or_assign(key, position);
            }
        }
        ++version_;
        if constexpr (!Detail::kIsRef<TValue>) {
            WriteKeysIntoValues();
        }
    }

private:
    static std::string QualifiedTypeName() {
        return "VORKEngine.SerializableDictionary<" + Platform::TypeOf<TKey>().QualifiedName() +
               "," + Platform::TypeOf<TValue>().QualifiedName() + ">";
    }

    int32_t IndexOf(const TKey& key) const {
        const auto found = keyIndexes_.find(key);
        if (found == keyIndexes_.end()) {
            throw Platform::KeyNotFoundException(
                "The given key was not present in the dictionary.");
        }
        return found->second;
    }

    // Values whose leading public fields are marked DictionaryKey learn the key they are
    // stored under; the first public field without the mark ends the walk.
    void WriteKeysIntoValues() {
        const Platform::TypeInfo& keyType = Platform::TypeOf<TKey>();
        const Platform::TypeInfo& valueType = Platform::TypeOf<TValue>();
        for (SerializableKeyValuePair& pair : pairs_) {
            for (const Platform::FieldInfo* field : valueType.AllFields()) {
                if (field->Visibility() != Platform::Visibility::Public) {
                    continue;
                }
                if (field->FindAttribute<DictionaryKeyAttribute>() == nullptr) {
                    break;
                }
                if (&field->Type() != &keyType) {
                    throw Platform::ArgumentException("Object of type '" + keyType.QualifiedName() +
                                                      "' cannot be converted to type '" +
                                                      field->Type().QualifiedName() + "'.");
                }
                keyType.Assign(field->Address(Platform::ErasedAddress(pair.Value)),
                               Platform::ErasedAddress(pair.Key));
            }
        }
    }

    std::vector<SerializableKeyValuePair> pairs_;
    std::unordered_map<TKey, int32_t> keyIndexes_;
    // Bumped by every change, so running enumerations can tell.
    uint32_t version_ = 0;
};

template <class TKey, class TValue>
void SerializableDictionary<TKey, TValue>::Describe(
    Platform::TypeBuilder<SerializableDictionary>& type) {
    type.Name(QualifiedTypeName())
        .Serializable()
        .template Field<&SerializableDictionary::pairs_>("pairs", Platform::Visibility::Private,
                                                         Platform::SerializeField());
}

template <class TKey, class TValue>
void SerializableDictionary<TKey, TValue>::SerializableKeyValuePair::Describe(
    Platform::TypeBuilder<SerializableKeyValuePair>& type) {
    type.Name(QualifiedTypeName() + ".SerializableKeyValuePair")
        .Serializable()
        .template Field<&SerializableKeyValuePair::Key>("Key")
        .template Field<&SerializableKeyValuePair::Value>("Value");
}

}  // namespace VORKEngine
