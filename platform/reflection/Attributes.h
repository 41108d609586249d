#pragma once

#include <memory>
#include <string>

#include "platform/reflection/Reflect.h"
#include "platform/reflection/TypeInfo.h"

namespace Platform {

// Makes a non-public field serialised.
class SerializeFieldAttribute : public Attribute {
    VORK_REFLECT_ATTRIBUTE(SerializeFieldAttribute, ::Platform::Attribute)
};

// Keeps a field out of serialisation even when it is public.
class NonSerializedAttribute : public Attribute {
    VORK_REFLECT_ATTRIBUTE(NonSerializedAttribute, ::Platform::Attribute)
};

// Marks a type the platform implements natively, such as the math types.
class NativeClassAttribute : public Attribute {
    VORK_REFLECT_ATTRIBUTE(NativeClassAttribute, ::Platform::Attribute)
};

// The values an authored number may take; content outside them is an error at the field (for a
// vector, at the component). Either end may be left out of the range.
class RangeAttribute : public Attribute {
    VORK_REFLECT_ATTRIBUTE(RangeAttribute, ::Platform::Attribute)

    RangeAttribute(double min, double max, bool minIncluded, bool maxIncluded)
        : min_(min), max_(max), minIncluded_(minIncluded), maxIncluded_(maxIncluded) {}

    bool Contains(double value) const {
        return (minIncluded_ ? value >= min_ : value > min_) &&
               (maxIncluded_ ? value <= max_ : value < max_);
    }
    // What the range asks for, after "expected ": "a number above 0", "a whole number from 2 to
    // 10000".
    std::string Expectation(bool whole) const;

private:
    double min_;
    double max_;
    bool minIncluded_;
    bool maxIncluded_;
};

// A field holding a path inside the content folder ("sounds/hit.wav"); content naming anything
// outside it is an error at the field, before the file is read.
class ContentPathAttribute : public Attribute {
    VORK_REFLECT_ATTRIBUTE(ContentPathAttribute, ::Platform::Attribute)
};

// A field content must give, and give something: a list with an entry, a text with a character,
// a reference to an object or asset. Left out or empty, it is an error at the field (left out, at
// the fields that lack it): what cannot work without it fails as it loads, not in a frame.
class NotEmptyAttribute : public Attribute {
    VORK_REFLECT_ATTRIBUTE(NotEmptyAttribute, ::Platform::Attribute)
};

// Shared instances, for Describe functions.
std::shared_ptr<const SerializeFieldAttribute> SerializeField();
std::shared_ptr<const NonSerializedAttribute> NonSerialized();
std::shared_ptr<const NativeClassAttribute> NativeClass();
std::shared_ptr<const ContentPathAttribute> ContentPath();
std::shared_ptr<const NotEmptyAttribute> NotEmpty();
// Above zero: sizes, masses, distances.
std::shared_ptr<const RangeAttribute> Positive();
// Zero or more.
std::shared_ptr<const RangeAttribute> NotNegative();
// From min to max, both included.
std::shared_ptr<const RangeAttribute> Within(double min, double max);
// Above min and below max.
std::shared_ptr<const RangeAttribute> Between(double min, double max);

}  // namespace Platform
