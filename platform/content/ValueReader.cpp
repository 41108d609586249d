/*
 * Fills typed values in memory from JSON, with the reflected type choosing how each one is read.
 * ReadValue branches on the kind of type, and structs and lists lead back to it through their
 * fields and elements, so nested data is read by recursion. A field is written first and checked
 * against its attributes afterwards, so a failed check leaves the new value in place. Asset
 * references are resolved at once, while references by id are queued in the context with the
 * address to fill, as are structs with an after-load step. Those addresses must stay valid until
 * the context's queues have been worked through.
 */
#include "platform/content/ValueReader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "platform/content/Content.h"
#include "platform/content/ReferenceTarget.h"
#include "platform/math/Quat.h"
#include "platform/math/Rgba.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/reflection/Attributes.h"
#include "platform/reflection/Reflect.h"

namespace Platform {
namespace {

// Does not return, because Fail does not. Callers rely on this and use the JSON as the right kind
// straight after the test.
[[noreturn]] void Expected(LoadContext& context, const std::string& what, const Json& got) {
    context.Fail("expected " + what + ", got " + JsonKindName(got));
}

double ReadNumber(const Json& json, LoadContext& context) {
    if (!json.is_number()) {
        Expected(context, "a number", json);
    }
    return json.get<double>();
}

float ReadFloat(const Json& json, LoadContext& context) {
    const double value = ReadNumber(json, context);
    // Past the float range the value would silently become infinity.
    if (std::abs(value) > std::numeric_limits<float>::max()) {
        context.Fail("expected a number within the float range (up to 3.4e38 either way), got " +
                     json.dump());
    }
    return static_cast<float>(value);
}

// Accepts a whole number in either spelling, so 3 and 3.0 both give 3, while 3.5 fails. The range
// test comes before the conversion, since casting a double that does not fit is undefined.
template <class Int>
Int ReadInteger(const Json& json, LoadContext& context) {
    const double value = ReadNumber(json, context);
    // Whole numbers are checked exactly: as a double, 2^63 - 1 reads as 2^63.
    bool fits = false;
    // The unsigned case must come first, because is_number_integer is true for unsigned numbers
    // too. Read as int64_t, 2^64 - 1 would turn into -1 and seem to fit.
    if (json.is_number_unsigned()) {
        fits = std::in_range<Int>(json.get<uint64_t>());
    } else if (json.is_number_integer()) {
        fits = std::in_range<Int>(json.get<int64_t>());
    } else {
        const auto lowest = static_cast<double>(std::numeric_limits<Int>::min());
        // The upper bound is -lowest, a power of two that a double holds exactly: for 32 bits,
        // 2147483647.0 passes and 2147483648.0 fails. This works for signed types only, as an
        // unsigned one has a lowest of 0.
        fits = std::trunc(value) == value && value >= lowest && value < -lowest;
    }
    if (!fits) {
        context.Fail("expected a whole number that fits " + std::to_string(sizeof(Int) * 8) +
                     " bits, got " + json.dump());
    }
    // An integer is taken from the JSON directly, not from the double, which is exact only up to
    // 2^53: 9007199254740993 would come back as 9007199254740992.
    if (json.is_number_integer()) {
        return static_cast<Int>(json.get<int64_t>());
    }
    return static_cast<Int>(value);
}

void ReadPrimitive(const TypeInfo& type, void* value, const Json& json, LoadContext& context) {
    switch (type.Primitive()) {
        case PrimitiveId::Bool:
            if (!json.is_boolean()) {
                Expected(context, "true or false", json);
            }
            FromErased<bool>(value) = json.get<bool>();
            return;
        case PrimitiveId::Char:
            // The size counts bytes, so a letter that takes two bytes in UTF-8 is refused, as is
            // an empty string.
            if (!json.is_string() || json.get_ref<const std::string&>().size() != 1) {
                Expected(context, "a string of one character", json);
            }
            FromErased<char>(value) = json.get_ref<const std::string&>()[0];
            return;
        case PrimitiveId::Int32:
            FromErased<int32_t>(value) = ReadInteger<int32_t>(json, context);
            return;
        case PrimitiveId::Int64:
            FromErased<int64_t>(value) = ReadInteger<int64_t>(json, context);
            return;
        case PrimitiveId::Float:
            FromErased<float>(value) = ReadFloat(json, context);
            return;
        case PrimitiveId::Double:
            FromErased<double>(value) = ReadNumber(json, context);
            return;
        case PrimitiveId::String:
            if (!json.is_string()) {
                Expected(context, "a string", json);
            }
            FromErased<std::string>(value) = json.get<std::string>();
            return;
    }
}

std::string EnumChoices(const TypeInfo& type) {
    std::string names;
    for (const EnumEntry& e : type.EnumNames()) {
        names += names.empty() ? "" : ", ";
        names += "\"" + e.name + "\"";
    }
    return names;
}

// Names must match exactly, including case, and the first matching entry wins. A number is refused
// even when it equals the value of an entry.
int64_t EnumValueOf(const TypeInfo& type, const Json& json, LoadContext& context) {
    if (json.is_string()) {
        for (const EnumEntry& e : type.EnumNames()) {
            if (e.name == json.get_ref<const std::string&>()) {
                return e.value;
            }
        }
    }
    context.Fail("expected one of " + EnumChoices(type) + " for " + type.QualifiedName() +
                 ", got " + json.dump());
}

void ReadEnum(const TypeInfo& type, void* value, const Json& json, LoadContext& context) {
    // The entries are combined with OR: values 1 and 4 give 5, a repeated name changes nothing and
    // an empty array gives 0. For an enum without flags an array goes on to EnumValueOf, which
    // fails.
    if (type.IsFlags() && json.is_array()) {
        int64_t bits = 0;
        for (size_t i = 0; i < json.size(); ++i) {
            const PlaceScope scope(context, i);
            bits |= EnumValueOf(type, json[i], context);
        }
        type.SetEnumValue(value, bits);
        return;
    }
    type.SetEnumValue(value, EnumValueOf(type, json, context));
}

// The size is checked before anything is read, so callers may index the result up to min - 1
// without a test of their own.
std::vector<float> ReadFloats(const Json& json, size_t min, size_t max, const char* what,
                              LoadContext& context) {
    if (!json.is_array() || json.size() < min || json.size() > max) {
        Expected(context, what, json);
    }
    std::vector<float> out;
    for (size_t i = 0; i < json.size(); ++i) {
        // The scope adds the index to the place, so a failure names the element and not just the
        // array.
        const PlaceScope scope(context, i);
        out.push_back(ReadFloat(json[i], context));
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Writes the colour only after every digit has been accepted, so a false result leaves it as it
// was. For example, "#ff8000" gives 255/255, 128/255 and 0/255, with alpha 1.
bool ReadHexColour(const std::string& text, Rgba& colour) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return false;
    }
    float channels[4] = {0, 0, 0, 1};
    // Seven characters give three rounds and nine give four, so without alpha digits the fourth
    // channel keeps its 1.
    for (size_t c = 0; c * 2 + 1 < text.size(); ++c) {
        const int hi = HexDigit(text[1 + c * 2]);
        const int lo = HexDigit(text[2 + c * 2]);
        if (hi < 0 || lo < 0) {
            return false;
        }
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0F;
    }
    colour = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// The math types read from the short forms people write by hand; false for other types.
bool ReadMath(const TypeInfo& type, void* value, const Json& json, LoadContext& context) {
    // Types are compared by address, which relies on TypeOf giving the same TypeInfo as the one
    // the field carries.
    if (&type == &TypeOf<Vec2>()) {
        const auto v = ReadFloats(json, 2, 2, "[x, y]", context);
        FromErased<Vec2>(value) = {v[0], v[1]};
        return true;
    }
    if (&type == &TypeOf<Vec3>()) {
        const auto v = ReadFloats(json, 3, 3, "[x, y, z]", context);
        FromErased<Vec3>(value) = {v[0], v[1], v[2]};
        return true;
    }
    if (&type == &TypeOf<Quat>()) {
        // An object holds the components by name. Returning false lets ReadValue read it through
        // ReadFields like any other struct.
        if (json.is_object()) {
            return false;
        }
        const auto v = ReadFloats(json, 3, 3, "[x, y, z] Euler angles in degrees", context);
        FromErased<Quat>(value) = Quat::Euler(v[0], v[1], v[2]);
        return true;
    }
    if (&type == &TypeOf<Rgba>()) {
        if (json.is_string()) {
            if (!ReadHexColour(json.get<std::string>(), FromErased<Rgba>(value))) {
                context.Fail("expected a colour as \"#rrggbb\" or \"#rrggbbaa\", got " +
                             json.dump());
            }
            return true;
        }
        // Array channels are taken as written, not divided by 255 as hex digits are. Three numbers
        // give alpha 1.
        const auto v = ReadFloats(json, 3, 4, "[r, g, b] or [r, g, b, a] or \"#rrggbb\"", context);
        FromErased<Rgba>(value) = {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0F};
        return true;
    }
    return false;
}

void ReadReference(const TypeInfo& type, void* value, const Json& json, LoadContext& context) {
    if (json.is_null()) {
        type.SetReference(value, nullptr);
        return;
    }
    // The single key is required, so an object with both "ref" and "asset", or with an extra key,
    // matches neither form.
    const bool isRef = json.is_object() && json.size() == 1 && json.contains("ref");
    const bool isAsset = json.is_object() && json.size() == 1 && json.contains("asset");
    if (!isRef && !isAsset) {
        Expected(context, "null, {\"ref\": \"<id>\"} or {\"asset\": \"<path>\"}", json);
    }
    const Json& target = isRef ? json["ref"] : json["asset"];
    if (!target.is_string()) {
        // The scope is opened just for this failure, so the message points at the inner key. A
        // queued reference keeps the place of the field.
        const PlaceScope scope(context, isRef ? "ref" : "asset");
        Expected(context, isRef ? "an id" : "a content path", target);
    }
    if (isRef) {
        // The id may name an object that has not been read yet, so the field is not touched here.
        // The place is stored along with it, because the scopes that built it will have ended when
        // the reference is resolved.
        context.pending.push_back({value, &type, target.get<std::string>(), context.place});
        return;
    }
    const std::string path = target.get<std::string>();
    // These checks come before the load and are skipped for an asset that is already loaded.
    if (!Content::IsLoaded(path)) {
        context.RequireFile(path, "a content path");
        // A template still being loaded has led back to itself. Failing here keeps LoadOther from
        // starting it a second time, and the path added at the end of the chain shows where it
        // closes.
        if (Content::IsTemplateLoading(path)) {
            context.Fail(
                "expected a reference to a template that is not being loaded, but the chain " +
                Content::TemplatesLoading() + path + " is a cycle");
        }
        context.RequireLoadRoom(path);
    }
    Object* asset =
        context.LoadOther(path, "an asset", [&] { return Content::LoadAnyAsset(path); });
    // The asset itself need not have the wanted type: an object can stand for one of its
    // components. LoadOther is relied on to return an object or not return at all.
    Object* fitted = FitReferenceTarget(*asset, type.ReferencedType());
    if (fitted == nullptr) {
        context.Fail("expected an asset holding a " + type.ReferencedType().QualifiedName() +
                     ", but '" + path + "' is a " + asset->GetType().QualifiedName());
    }
    type.SetReference(value, fitted);
}

// A number of a primitive type as a double; false for the other types.
bool NumberOf(const TypeInfo& type, const void* value, double& number, bool& whole) {
    if (type.Kind() != TypeKind::Primitive) {
        return false;
    }
    // Set before the switch, so it is also true for a bool, char or string. Callers must use it
    // only when the function returns true.
    whole = true;
    switch (type.Primitive()) {
        case PrimitiveId::Int32:
            number = FromErased<int32_t>(value);
            return true;
        case PrimitiveId::Int64:
            number = static_cast<double>(FromErased<int64_t>(value));
            return true;
        case PrimitiveId::Float:
            whole = false;
            number = FromErased<float>(value);
            return true;
        case PrimitiveId::Double:
            whole = false;
            number = FromErased<double>(value);
            return true;
        default:
            return false;
    }
}

void RequireInRange(const RangeAttribute& range, double number, bool whole, const Json& json,
                    LoadContext& context) {
    // The number comes from the stored value, while the JSON serves only to quote what was
    // authored.
    if (!range.Contains(number)) {
        context.Fail("expected " + range.Expectation(whole) + ", got " + json.dump());
    }
}

// The field's value, just read from json, against the range its field allows.
void CheckRange(const TypeInfo& type, const void* value, const Json& json,
                const RangeAttribute& range, LoadContext& context) {
    double number = 0;
    bool whole = false;
    if (NumberOf(type, value, number, whole)) {
        RequireInRange(range, number, whole, json, context);
        return;
    }
    // The list stays empty for types other than Vec2 and Vec3, so a range on a list or a colour,
    // for instance, checks nothing.
    std::vector<float> axes;
    if (&type == &TypeOf<Vec2>()) {
        const Vec2& v = FromErased<Vec2>(value);
        axes = {v.x, v.y};
    } else if (&type == &TypeOf<Vec3>()) {
        const Vec3& v = FromErased<Vec3>(value);
        axes = {v.x, v.y, v.z};
    }
    for (size_t i = 0; i < axes.size(); ++i) {
        const PlaceScope scope(context, i);
        // Indexing the JSON works because ReadMath accepts these two types only as arrays with one
        // number per axis.
        RequireInRange(range, axes[i], false, json[i], context);
    }
}

void CheckContentPath(const Json& json, LoadContext& context) {
    // The field must be a string already read by ReadValue, since get_ref throws for another kind
    // of JSON.
    const std::string& path = json.get_ref<const std::string&>();
    std::string problem;
    // An empty path means none was chosen and passes here; NotEmptyAttribute is what forbids it.
    // An empty result from ResolveFile counts as failure, and problem completes the message.
    if (!path.empty() && Content::ResolveFile(path, problem).empty()) {
        context.Fail("expected a path inside the content folder, but " + problem);
    }
}

// What a NotEmpty field of the type must hold, after "expected ".
std::string NotEmptyExpectation(const TypeInfo& type) {
    switch (type.Kind()) {
        case TypeKind::List:
            return "a list with at least one entry";
        case TypeKind::Reference:
            return "a reference to a " + type.ReferencedType().QualifiedName();
        default:
            return "a text with at least one character";
    }
}

// Looks at the JSON, not at the stored value, so 0, false and an empty object do not count as
// empty.
bool IsEmptyValue(const Json& json) {
    return json.is_null() || (json.is_array() && json.empty()) ||
           (json.is_string() && json.get_ref<const std::string&>().empty());
}

}  // namespace

// Tests only whether the key is present. A field given as null or "" passes here and is caught in
// ReadFields.
void RequireNotEmptyFields(const TypeInfo& type, const Json& fields, LoadContext& context) {
    for (const FieldInfo* field : type.AllFields()) {
        if (field->FindAttribute<NotEmptyAttribute>() != nullptr &&
            !fields.contains(field->Name())) {
            context.Fail("expected '" + field->Name() + "' of " + type.QualifiedName() + ", " +
                         NotEmptyExpectation(field->Type()) + ", but it is left out");
        }
    }
}

void ReadFields(const TypeInfo& type, void* owner, const Json& fields, LoadContext& context) {
    if (!fields.is_object()) {
        Expected(context, "an object of fields of " + type.QualifiedName(), fields);
    }
    // Only names present in the JSON are visited, so a field left out keeps the value the owner
    // already had.
    for (const auto& item : fields.items()) {
        const std::string& name = item.key();
        const Json& json = item.value();
        // A failure leaves the lambda at once, so the attribute checks run only if ReadValue has
        // returned.
        context.Attempt([&] {
            const PlaceScope scope(context, name);
            const FieldInfo* field = type.FindField(name);
            if (field == nullptr) {
                context.Fail("expected a field of " + type.QualifiedName() + ", but it has no '" +
                             name + "'");
            }
            if (!field->IsSerialized()) {
                context.Fail("expected an authored field, but '" + name + "' of " +
                             type.QualifiedName() + " is not serialised");
            }
            // Must come before CheckRange, which reads the number back from the field.
            ReadValue(field->Type(), field->Address(owner), json, context);
            if (const auto* range = field->FindAttribute<RangeAttribute>()) {
                CheckRange(field->Type(), field->Address(owner), json, *range, context);
            }
            if (field->FindAttribute<ContentPathAttribute>() != nullptr) {
                CheckContentPath(json, context);
            }
            if (field->FindAttribute<NotEmptyAttribute>() != nullptr && IsEmptyValue(json)) {
                context.Fail("expected " + NotEmptyExpectation(field->Type()) + ", got " +
                             json.dump());
            }
        });
    }
    context.Attempt([&] { RequireNotEmptyFields(type, fields, context); });
}

void ReadValue(const TypeInfo& type, void* value, const Json& json, LoadContext& context) {
    switch (type.Kind()) {
        case TypeKind::Primitive:
            ReadPrimitive(type, value, json, context);
            return;
        case TypeKind::Enum:
            ReadEnum(type, value, json, context);
            return;
        case TypeKind::Struct:
            if (!ReadMath(type, value, json, context)) {
                ReadFields(type, value, json, context);
            }
            // Queued after its own fields have been read, so a struct nested in another is listed
            // before the one that holds it.
            if (type.HasAfterLoad()) {
                context.loaded.push_back({&type, value, context.place});
            }
            return;
        case TypeKind::List: {
            if (!json.is_array()) {
                Expected(context, "an array", json);
            }
            // The list gets its full size before any element is read. Elements put their addresses
            // into pending and loaded, and growing the list later could move them and leave those
            // pointers dangling.
            type.ListResize(value, json.size());
            for (size_t i = 0; i < json.size(); ++i) {
                context.Attempt([&] {
                    const PlaceScope scope(context, i);
                    ReadValue(type.ElementType(), type.ListElement(value, i), json[i], context);
                });
            }
            return;
        }
        case TypeKind::Reference:
            ReadReference(type, value, json, context);
            return;
        case TypeKind::Object:
            // An object cannot be authored in place as a value; fields refer to one through the
            // Reference kind.
            context.Fail("expected a field type that can be authored, not " + type.QualifiedName());
    }
}

}  // namespace Platform
