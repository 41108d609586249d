/*
 * Names the attribute types for reflection, words numeric ranges as text, and hands out attribute
 * instances for Describe functions. Attributes without parameters and the two fixed ranges are
 * built on the first call and then shared, while Within and Between make a new instance per call
 * because their bounds vary. Expectation and the fixed ranges must agree on the largest float as
 * the mark of an open upper end.
 */
#include "platform/reflection/Attributes.h"

#include <cstdio>
#include <limits>

namespace Platform {

void SerializeFieldAttribute::Describe(TypeBuilder<SerializeFieldAttribute>& type) {
    type.Name("Platform.SerializeFieldAttribute").Module("Platform");
}

void NonSerializedAttribute::Describe(TypeBuilder<NonSerializedAttribute>& type) {
    type.Name("Platform.NonSerializedAttribute").Module("Platform");
}

void NativeClassAttribute::Describe(TypeBuilder<NativeClassAttribute>& type) {
    type.Name("Platform.NativeClassAttribute").Module("Platform");
}

void RangeAttribute::Describe(TypeBuilder<RangeAttribute>& type) {
    type.Name("Platform.RangeAttribute").Module("Platform");
}

void ContentPathAttribute::Describe(TypeBuilder<ContentPathAttribute>& type) {
    type.Name("Platform.ContentPathAttribute").Module("Platform");
}

void NotEmptyAttribute::Describe(TypeBuilder<NotEmptyAttribute>& type) {
    type.Name("Platform.NotEmptyAttribute").Module("Platform");
}

namespace {

// The largest finite float stands for "no upper end".
constexpr double kFloatMax = std::numeric_limits<float>::max();

std::string Number(double value) {
    char text[32];
    // With %g a number keeps six significant digits and loses trailing zeros: 0.5 stays "0.5",
    // 10000 stays "10000", but 1000000 becomes "1e+06".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

std::string RangeAttribute::Expectation(bool whole) const {
    const std::string kind = whole ? "a whole number " : "a number ";
    // The open end is tested first, so the largest float never shows up in the text. Positive()
    // gives "a number above 0", NotNegative() "a number of 0 or more".
    if (max_ >= kFloatMax) {
        return kind + (minIncluded_ ? "of " + Number(min_) + " or more" : "above " + Number(min_));
    }
    if (minIncluded_ && maxIncluded_) {
        return kind + "from " + Number(min_) + " to " + Number(max_);
    }
    // At least one end is excluded here. Between(0, 1) gives "a number above 0 and below 1";
    // including only the lower end gives "a number above 0 or equal and below 1".
    return kind + "above " + Number(min_) + (minIncluded_ ? " or equal" : "") + " and below " +
           Number(max_) + (maxIncluded_ ? " or equal" : "");
}

std::shared_ptr<const SerializeFieldAttribute> SerializeField() {
    static const auto attribute = std::make_shared<const SerializeFieldAttribute>();
    return attribute;
}

std::shared_ptr<const NonSerializedAttribute> NonSerialized() {
    static const auto attribute = std::make_shared<const NonSerializedAttribute>();
    return attribute;
}

std::shared_ptr<const NativeClassAttribute> NativeClass() {
    static const auto attribute = std::make_shared<const NativeClassAttribute>();
    return attribute;
}

std::shared_ptr<const ContentPathAttribute> ContentPath() {
    static const auto attribute = std::make_shared<const ContentPathAttribute>();
    return attribute;
}

std::shared_ptr<const NotEmptyAttribute> NotEmpty() {
    static const auto attribute = std::make_shared<const NotEmptyAttribute>();
    return attribute;
}

std::shared_ptr<const RangeAttribute> Positive() {
    // Zero is excluded and the largest float included, so Contains accepts every positive finite
    // float but neither infinity nor NaN.
    static const auto attribute =
        std::make_shared<const RangeAttribute>(0.0, kFloatMax, false, true);
    return attribute;
}

std::shared_ptr<const RangeAttribute> NotNegative() {
    static const auto attribute =
        std::make_shared<const RangeAttribute>(0.0, kFloatMax, true, true);
    return attribute;
}

std::shared_ptr<const RangeAttribute> Within(double min, double max) {
    return std::make_shared<const RangeAttribute>(min, max, true, true);
}

std::shared_ptr<const RangeAttribute> Between(double min, double max) {
    return std::make_shared<const RangeAttribute>(min, max, false, false);
}

}  // namespace Platform
