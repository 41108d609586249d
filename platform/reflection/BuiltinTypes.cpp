/*
 * Supplies the TypeInfo of the primitives, the string, the math types and the two reflection
 * roots, Object and Attribute. Each TypeOf specialisation builds its type on the first call, adds
 * it to the registry and keeps the returned reference in a function static, so later calls give
 * the same object. Primitives and strings pass through RegisterPrimitive, which fills in their
 * value operations; the rest pass through RegisterDescribed, which leaves the details to a
 * callback.
 */
#include <string>

#include "platform/reflection/Attributes.h"
#include "platform/reflection/Reflect.h"

namespace Platform {
namespace {

// T only selects the value operations; identity comes from the arguments. A shortName of "Int32"
// yields the qualified name "System.Int32", although the module is still "Platform".
template <class T>
const TypeInfo& RegisterPrimitive(PrimitiveId id, std::string shortName) {
    Detail::GenericTypeBuilder builder(TypeKind::Primitive);
    builder.SetNames("System." + shortName, shortName);
    builder.SetModule("Platform");
    builder.SetPrimitive(id);
    builder.SetValueType(true);
    builder.MarkSerializable();
    // Must come before Finish, which gives the TypeInfo away.
    Detail::FillValueOps<T>(builder.Ops());
    return TypeRegistry::Instance().Add(builder.Finish());
}

template <class T>
const TypeInfo& RegisterDescribed(std::string qualifiedName, void (*describe)(TypeBuilder<T>&)) {
    TypeBuilder<T> builder;
    // Name and module are set before the callback runs, so a callback that does nothing still
    // yields a type that Finish accepts.
    builder.Name(std::move(qualifiedName)).Module("Platform");
    describe(builder);
    return TypeRegistry::Instance().Add(builder.Finish());
}

// The math types: serialisable value types implemented natively.
template <class T>
void MarkMath(TypeBuilder<T>& type) {
    // NativeClass() returns one shared instance, so the math types all hold the same attribute
    // object.
    type.ValueType().Serializable().Attribute(NativeClass());
}

}  // namespace

// An explicit specialisation takes the place of the general TypeOf, and must be declared before
// any use that would instantiate the general one for the same type.
template <>
const TypeInfo& TypeOf<bool>() {
    // The static's initialiser runs once, even when threads race to the first call, so the type is
    // added to the registry a single time from here.
    static const TypeInfo& type = RegisterPrimitive<bool>(PrimitiveId::Bool, "Boolean");
    return type;
}

template <>
const TypeInfo& TypeOf<char>() {
    static const TypeInfo& type = RegisterPrimitive<char>(PrimitiveId::Char, "Char");
    return type;
}

template <>
const TypeInfo& TypeOf<int32_t>() {
    static const TypeInfo& type = RegisterPrimitive<int32_t>(PrimitiveId::Int32, "Int32");
    return type;
}

template <>
const TypeInfo& TypeOf<int64_t>() {
    static const TypeInfo& type = RegisterPrimitive<int64_t>(PrimitiveId::Int64, "Int64");
    return type;
}

template <>
const TypeInfo& TypeOf<float>() {
    static const TypeInfo& type = RegisterPrimitive<float>(PrimitiveId::Float, "Single");
    return type;
}

template <>
const TypeInfo& TypeOf<double>() {
    static const TypeInfo& type = RegisterPrimitive<double>(PrimitiveId::Double, "Double");
    return type;
}

template <>
const TypeInfo& TypeOf<std::string>() {
    static const TypeInfo& type = RegisterPrimitive<std::string>(PrimitiveId::String, "String");
    return type;
}

template <>
const TypeInfo& TypeOf<Vec2>() {
    static const TypeInfo& type =
        RegisterDescribed<Vec2>("Platform.Vec2", [](TypeBuilder<Vec2>& t) {
            MarkMath(t);
            t.Field<&Vec2::x>("x").Field<&Vec2::y>("y");
        });
    return type;
}

template <>
const TypeInfo& TypeOf<Vec3>() {
    static const TypeInfo& type =
        RegisterDescribed<Vec3>("Platform.Vec3", [](TypeBuilder<Vec3>& t) {
            MarkMath(t);
            t.Field<&Vec3::x>("x").Field<&Vec3::y>("y").Field<&Vec3::z>("z");
        });
    return type;
}

template <>
const TypeInfo& TypeOf<Quat>() {
    static const TypeInfo& type =
        RegisterDescribed<Quat>("Platform.Quat", [](TypeBuilder<Quat>& t) {
            MarkMath(t);
            // Finish keeps the order of this chain in the type's field list, so reordering it
            // changes what code that walks the fields sees.
            t.Field<&Quat::x>("x").Field<&Quat::y>("y").Field<&Quat::z>("z").Field<&Quat::w>("w");
        });
    return type;
}

template <>
const TypeInfo& TypeOf<Rgba>() {
    static const TypeInfo& type =
        RegisterDescribed<Rgba>("Platform.Rgba", [](TypeBuilder<Rgba>& t) {
            MarkMath(t);
            t.Field<&Rgba::r>("r").Field<&Rgba::g>("g").Field<&Rgba::b>("b").Field<&Rgba::a>("a");
        });
    return type;
}

template <>
const TypeInfo& TypeOf<Object>() {
    // Needs only a name and module: no base and no fields, hence the empty callback.
    static const TypeInfo& type =
        RegisterDescribed<Object>("Platform.Object", [](TypeBuilder<Object>&) {});
    return type;
}

template <>
const TypeInfo& TypeOf<Attribute>() {
    static const TypeInfo& type = RegisterDescribed<Attribute>(
        "Platform.Attribute", [](TypeBuilder<Attribute>& t) { t.Abstract(); });
    return type;
}

}  // namespace Platform
