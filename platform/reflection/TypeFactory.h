/*
 * Supplies the Build() that turns a C++ type into its TypeInfo, picked at compile time by the
 * shape of the type. Enums and classes describe themselves through a builder, while Ref,
 * std::vector and RingBuffer are assembled here from the TypeInfo of their target or element. For
 * those, small templates with erased signatures are stored as function pointers in TypeOps, and
 * TypeInfo later calls them without knowing the C++ type. Each Build() ends in Finish(), which
 * passes ownership to the caller.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/RingBuffer.h"
#include "platform/reflection/ErasedValue.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"

namespace Platform::Detail {

// Depends on T so that the static_assert below fails only when its branch is instantiated, not
// whenever the template is parsed.
template <class T>
inline constexpr bool kAlwaysFalse = false;

// Builds the TypeInfo of one C++ type: described classes and enums here, Ref, std::vector and
// RingBuffer below.
template <class T>
struct TypeFactory {
    static std::unique_ptr<TypeInfo> Build() {
        if constexpr (std::is_enum_v<T>) {
            EnumBuilder<T> builder;
            // Found by argument-dependent lookup in the enum's namespace.
            DescribeEnum(builder);
            return builder.Finish();
        } else if constexpr (std::is_class_v<T>) {
            TypeBuilder<T> builder;
            T::Describe(builder);
            return builder.Finish();
        } else {
            static_assert(kAlwaysFalse<T>, "This type has no reflection");
        }
    }
};

template <class T>
Object* ReadReference(const void* ref) {
    return FromErased<Ref<T>>(ref).Get();
}

// The target's type was checked by TypeInfo::SetReference.
template <class T>
void WriteReference(void* ref, Object* target) {
    // A null target stays null through the cast, so no separate case is needed.
    FromErased<Ref<T>>(ref) = Ref<T>(static_cast<T*>(target));
}

template <class T>
struct TypeFactory<Ref<T>> {
    static std::unique_ptr<TypeInfo> Build() {
        // Needed now because the names below are composed from it. A class with a Ref to itself
        // does not recurse here, since its FieldInfo stores only the resolver.
        const TypeInfo& target = TypeOf<T>();
        GenericTypeBuilder builder(TypeKind::Reference);
        // For "Game.Combat.Weapon" this gives "Ref<Game.Combat.Weapon>" and "Ref<Weapon>". Cutting
        // the first at its last dot would leave "Weapon>", so both are passed.
        builder.SetNames("Ref<" + target.QualifiedName() + ">", "Ref<" + target.ShortName() + ">");
        builder.SetModule("Platform");
        builder.MarkSerializable();
        builder.SetReferencedType(target);
        builder.Ops().getReference = &ReadReference<T>;
        builder.Ops().setReference = &WriteReference<T>;
        FillValueOps<Ref<T>>(builder.Ops());
        return builder.Finish();
    }
};

template <class L>
size_t ListSize(const void* list) {
    return FromErased<L>(list).size();
}

template <class L>
void ListResize(void* list, size_t size) {
    FromErased<L>(list).resize(size);
}

template <class L>
void* ListElement(void* list, size_t index) {
    // The index is not checked here; TypeInfo::ListElement does that first. The result points into
    // the container, so resizing a std::vector can leave it dangling.
    return ErasedAddress(FromErased<L>(list)[index]);
}

// A list type L of elements E, named `kind`<element>.
template <class L, class E>
std::unique_ptr<TypeInfo> BuildList(const std::string& kind) {
    const TypeInfo& element = TypeOf<E>();
    GenericTypeBuilder builder(TypeKind::List);
    builder.SetNames(kind + "<" + element.QualifiedName() + ">",
                     kind + "<" + element.ShortName() + ">");
    builder.SetModule("Platform");
    builder.MarkSerializable();
    builder.SetElementType(element);
    builder.Ops().listSize = &ListSize<L>;
    builder.Ops().listResize = &ListResize<L>;
    builder.Ops().listElement = &ListElement<L>;
    FillValueOps<L>(builder.Ops());
    return builder.Finish();
}

template <class E>
struct TypeFactory<std::vector<E>> {
    static_assert(!std::is_same_v<E, bool>, "std::vector<bool> has no addressable elements");

    static std::unique_ptr<TypeInfo> Build() { return BuildList<std::vector<E>, E>("List"); }
};

template <class E>
struct TypeFactory<RingBuffer<E>> {
    static std::unique_ptr<TypeInfo> Build() { return BuildList<RingBuffer<E>, E>("Queue"); }
};

}  // namespace Platform::Detail
