/*
 * Tests the run-time descriptions of types: names, fields, base chains, kinds, attributes and
 * creation. The small types at the top describe themselves through Describe, and TypeOf hands out
 * one TypeInfo per type, so the tests compare descriptions by address. Fields are read and written
 * through untyped addresses, which is sound only if the owner pointer has the form the field
 * expects: the Object part for object types, the plain address for structs. Names, order and
 * defaults in the Describe functions are part of the expected results.
 */
#include "platform/reflection/TypeInfo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Attributes.h"
#include "platform/reflection/Reflect.h"

namespace Platform {
namespace {

class KeyNameAttribute : public Attribute {
    // Members of a class start out private, but make_shared calls the constructor and the tests
    // read key. The macro therefore has to leave the access public for what follows it.
    VORK_REFLECT_ATTRIBUTE(KeyNameAttribute, ::Platform::Attribute)
    explicit KeyNameAttribute(std::string name) : key(std::move(name)) {}
    std::string key;
};

void KeyNameAttribute::Describe(TypeBuilder<KeyNameAttribute>& type) {
    type.Name("Tests.KeyNameAttribute").Field<&KeyNameAttribute::key>("key");
}

class Creature : public Object {
public:
    // The pure virtual Act makes the type abstract, so its description must exist while creating
    // an instance is refused.
    VORK_REFLECT_OBJECT(Creature, ::Platform::Object)
    virtual void Act() = 0;
    int32_t health = 10;
};

void Creature::Describe(TypeBuilder<Creature>& type) {
    type.Name("Tests.Creature").Field<&Creature::health>("health");
}

// Its fields cover the combinations of visibility and serialization marks that the field tests
// tell apart.
class Walker final : public Creature {
public:
    VORK_REFLECT_OBJECT(Walker, Creature)
    void Act() override {}
    float speed = 1;
    bool skipped = false;

protected:
    int32_t stride_ = 0;

private:
    Ref<Creature> target_;
    double cache_ = 0;
};

// Describe is a member, so it may take the address of protected and private fields. C++ does not
// pass on their access, which is why visibility is given by hand, with public as the default. The
// registered names drop the trailing underscore, and lookups use the registered form.
void Walker::Describe(TypeBuilder<Walker>& type) {
    type.Name("Tests.Walker")
        .Serializable()
        .Attribute(std::make_shared<KeyNameAttribute>("walker"))
        .Field<&Walker::speed>("speed")
        .Field<&Walker::skipped>("skipped", Visibility::Public, NonSerialized())
        .Field<&Walker::stride_>("stride", Visibility::Protected)
        .Field<&Walker::target_>("target", Visibility::Private, SerializeField(),
                                 std::make_shared<KeyNameAttribute>("id"))
        .Field<&Walker::cache_>("cache", Visibility::Private);
}

struct Tagged {
    virtual ~Tagged() = default;
    // A marker: it keeps its 7 unless a write through a wrong address lands in this part of the
    // object.
    int64_t tag = 7;
};

// The polymorphic first base puts the Object part away from the start of the object.
class Mixed : public Tagged, public Object {
public:
    VORK_REFLECT_OBJECT(Mixed, ::Platform::Object)
    int32_t value = 0;
};

void Mixed::Describe(TypeBuilder<Mixed>& type) {
    type.Name("Tests.Mixed").Field<&Mixed::value>("value");
}

// Lists references to its own type. (A plain Ref<Node> member cannot be declared: Ref needs a
// complete type.)
class Node : public Object {
public:
    VORK_REFLECT_OBJECT(Node, ::Platform::Object)
    std::vector<Ref<Node>> children;
};

void Node::Describe(TypeBuilder<Node>& type) {
    type.Name("Tests.Node").Field<&Node::children>("children");
}

// Holds values of its own type.
struct TreeItem {
    VORK_REFLECT_STRUCT(TreeItem)
    std::string label;
    // A vector may be declared with an element type that is still incomplete, which lets the
    // struct contain itself. The description must likewise cope with a field type that leads back
    // to the type being described.
    std::vector<TreeItem> children;
};

void TreeItem::Describe(TypeBuilder<TreeItem>& type) {
    type.Name("Tests.TreeItem")
        .Field<&TreeItem::label>("label")
        .Field<&TreeItem::children>("children");
}

struct Point {
    VORK_REFLECT_STRUCT(Point)
    int32_t x = 0;
};

// Marked as a value type and serializable. TreeItem has neither mark, and the tests on kinds use
// that difference.
void Point::Describe(TypeBuilder<Point>& type) {
    type.Name("Tests.Point").ValueType().Serializable().Field<&Point::x>("x");
}

template <class K, class V>
struct Pairing {
    VORK_REFLECT_STRUCT(Pairing)
};

// The name is put together from the arguments' full names, so each instantiation describes itself
// under a name of its own.
template <class K, class V>
void Pairing<K, V>::Describe(TypeBuilder<Pairing>& t) {
    t.Name("Tests.Generic.Pairing<" + TypeOf<K>().QualifiedName() + "," +
           TypeOf<V>().QualifiedName() + ">");
}

TEST(TypeInfoTest, ShortNameOfAGenericTypeKeepsItsArguments) {
    const TypeInfo& type = TypeOf<Pairing<int32_t, Point>>();
    // The prefix must be cut at the last dot before the "<". Cutting at the last dot of the whole
    // name would leave just "Point>".
    EXPECT_EQ(type.ShortName(), "Pairing<System.Int32,Tests.Point>");
}

TEST(TypeInfoTest, OwnFieldsKeepDeclarationOrderVisibilityAndSerialization) {
    struct Expected {
        const char* name;
        Visibility visibility;
        bool serialized;
    };
    // Public fields are serialized unless marked NonSerialized, and the others only with
    // SerializeField. That is why skipped is off and target is on.
    const std::vector<Expected> expected = {
        {"speed", Visibility::Public, true},      {"skipped", Visibility::Public, false},
        {"stride", Visibility::Protected, false}, {"target", Visibility::Private, true},
        {"cache", Visibility::Private, false},
    };
    const TypeInfo& walker = TypeOf<Walker>();
    ASSERT_EQ(walker.Fields().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const FieldInfo& field = walker.Fields()[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(field.Name(), expected[i].name);
        EXPECT_EQ(field.Visibility(), expected[i].visibility);
        EXPECT_EQ(field.IsSerialized(), expected[i].serialized);
        EXPECT_EQ(&field.DeclaringType(), &walker);
    }
    // Index 3 is target. Its type is the reference to Creature, not Creature itself.
    EXPECT_EQ(&walker.Fields()[3].Type(), &TypeOf<Ref<Creature>>());
}

TEST(TypeInfoTest, AllFieldsAndFindFieldReachTheBase) {
    const TypeInfo& walker = TypeOf<Walker>();
    std::vector<std::string> names;
    for (const FieldInfo* field : walker.AllFields()) {
        names.push_back(field->Name());
    }
    // AllFields puts the base's fields first, while Fields leaves them out.
    EXPECT_THAT(names,
                testing::ElementsAre("health", "speed", "skipped", "stride", "target", "cache"));

    const FieldInfo* health = walker.FindField("health");
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(&health->DeclaringType(), &TypeOf<Creature>());
    EXPECT_EQ(walker.FindField("missing"), nullptr);
}

TEST(TypeInfoTest, FieldAddressesWriteIntoTheObjectThroughItsObjectPointer) {
    Walker walker;
    // Field addresses are counted from the Object part, so the owner must be converted to Object*
    // before it loses its type. A void* taken straight from the derived pointer could differ.
    void* owner = ErasedAddress(walker);
    ASSERT_EQ(owner, static_cast<void*>(static_cast<Object*>(&walker)));

    const TypeInfo& type = TypeOf<Walker>();
    *static_cast<int32_t*>(type.FindField("health")->Address(owner)) = 42;
    *static_cast<float*>(type.FindField("speed")->Address(owner)) = 2.5f;
    EXPECT_EQ(walker.health, 42);
    EXPECT_EQ(walker.speed, 2.5f);

    const FieldInfo& target = *type.FindField("target");
    // References are set and read through the field's type, so the caller needs no knowledge of
    // how a Ref is laid out. Here the walker simply refers to itself.
    target.Type().SetReference(target.Address(owner), &walker);
    EXPECT_EQ(target.Type().GetReference(target.Address(owner)), &walker);

    // In Mixed the Object part does not start where the object does. get() yields the Object
    // pointer, and value must be found from there. An offset counted from the start of Mixed would
    // write to the wrong place, so both value and tag are checked.
    std::unique_ptr<Object> mixed = TypeOf<Mixed>().Create();
    *static_cast<int32_t*>(TypeOf<Mixed>().FindField("value")->Address(mixed.get())) = 5;
    EXPECT_EQ(static_cast<Mixed&>(*mixed).value, 5);
    EXPECT_EQ(static_cast<Mixed&>(*mixed).tag, 7);
}

TEST(TypeInfoTest, BaseChainAndSubtyping) {
    const TypeInfo& object = TypeOf<Object>();
    const TypeInfo& creature = TypeOf<Creature>();
    const TypeInfo& walker = TypeOf<Walker>();
    EXPECT_EQ(walker.Base(), &creature);
    EXPECT_EQ(creature.Base(), &object);
    EXPECT_EQ(object.Base(), nullptr);

    // Is accepts the type itself as well as its bases, while IsSubclassOf wants a true base. They
    // therefore differ when a type is compared with itself.
    EXPECT_TRUE(walker.Is(walker));
    EXPECT_TRUE(walker.Is(object));
    EXPECT_FALSE(creature.Is(walker));
    EXPECT_FALSE(walker.IsSubclassOf(walker));
    EXPECT_TRUE(walker.IsSubclassOf(creature));
    EXPECT_TRUE(walker.IsSubclassOf(object));
    EXPECT_FALSE(object.IsSubclassOf(object));

    EXPECT_TRUE(walker.DerivesFromObject());
    EXPECT_TRUE(object.DerivesFromObject());
    // A struct has no Object in its chain, so it fits nowhere under it.
    EXPECT_FALSE(TypeOf<Point>().DerivesFromObject());
    EXPECT_FALSE(TypeOf<Point>().Is(object));
}

TEST(TypeInfoTest, ConcreteObjectTypesCreateInstancesOfThemselves) {
    const TypeInfo& walker = TypeOf<Walker>();
    ASSERT_TRUE(walker.CanCreate());
    std::unique_ptr<Object> created = walker.Create();
    // Create returns the base pointer, so the run-time type is checked twice: by the reflected
    // description and by the language's own cast.
    EXPECT_EQ(&created->GetType(), &walker);
    EXPECT_NE(dynamic_cast<Walker*>(created.get()), nullptr);

    // Object counts as abstract too. CanCreate gives the answer in advance, and Create throws
    // instead of returning null.
    for (const TypeInfo* abstract : {&TypeOf<Creature>(), &TypeOf<Object>()}) {
        SCOPED_TRACE(abstract->QualifiedName());
        EXPECT_TRUE(abstract->IsAbstract());
        EXPECT_FALSE(abstract->CanCreate());
        EXPECT_THROW((void)abstract->Create(), InvalidOperationException);
    }
    EXPECT_EQ(TypeOf<Object>().QualifiedName(), "Platform.Object");
    EXPECT_EQ(TypeOf<Object>().Kind(), TypeKind::Object);
}

TEST(TypeInfoTest, TypesHoldingTheirOwnRefsAndValuesResolve) {
    const TypeInfo& node = TypeOf<Node>();
    const TypeInfo& children = node.FindField("children")->Type();
    EXPECT_EQ(children.Kind(), TypeKind::List);
    // The full name spells out the element type with its namespace. The short one shortens the
    // inner names as well, unlike a generic type named in Describe, which keeps its arguments as
    // written.
    EXPECT_EQ(children.QualifiedName(), "List<Ref<Tests.Node>>");
    EXPECT_EQ(children.ShortName(), "List<Ref<Node>>");

    const TypeInfo& ref = children.ElementType();
    EXPECT_EQ(ref.Kind(), TypeKind::Reference);
    EXPECT_EQ(ref.QualifiedName(), "Ref<Tests.Node>");
    EXPECT_EQ(&ref.ReferencedType(), &node);

    const TypeInfo& item = TypeOf<TreeItem>();
    // Following the field's element type leads back to the very same TypeInfo, not to a second
    // description of TreeItem.
    EXPECT_EQ(&item.FindField("children")->Type().ElementType(), &item);
}

TEST(TypeInfoTest, KindsAndValueSemantics) {
    struct Case {
        const TypeInfo* type;
        TypeKind kind;
        bool valueType;
    };
    // Kind alone does not decide value semantics: Point and TreeItem are both structs, and only
    // Point asked for ValueType. A string counts as a primitive value here.
    const std::vector<Case> cases = {
        {&TypeOf<bool>(), TypeKind::Primitive, true},
        {&TypeOf<std::string>(), TypeKind::Primitive, true},
        {&TypeOf<Vec3>(), TypeKind::Struct, true},
        {&TypeOf<Point>(), TypeKind::Struct, true},
        {&TypeOf<TreeItem>(), TypeKind::Struct, false},
        {&TypeOf<Walker>(), TypeKind::Object, false},
        {&TypeOf<Ref<Walker>>(), TypeKind::Reference, false},
        {&TypeOf<std::vector<int32_t>>(), TypeKind::List, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type->QualifiedName());
        EXPECT_EQ(c.type->Kind(), c.kind);
        EXPECT_EQ(c.type->IsValueType(), c.valueType);
        // IsClass is the exact opposite of IsValueType, so even a list or a struct without the
        // mark is a class in this sense.
        EXPECT_EQ(c.type->IsClass(), !c.valueType);
    }
    EXPECT_TRUE(TypeOf<Walker>().IsSerializable());
    EXPECT_FALSE(TypeOf<TreeItem>().IsSerializable());
}

TEST(TypeInfoTest, MathTypesAreNativeValueStructs) {
    struct Case {
        const TypeInfo* type;
        const char* name;
        std::vector<std::string> fields;
    };
    const std::vector<Case> cases = {
        {&TypeOf<Vec2>(), "Platform.Vec2", {"x", "y"}},
        {&TypeOf<Vec3>(), "Platform.Vec3", {"x", "y", "z"}},
        {&TypeOf<Quat>(), "Platform.Quat", {"x", "y", "z", "w"}},
        {&TypeOf<Rgba>(), "Platform.Rgba", {"r", "g", "b", "a"}},
    };
    const TypeInfo& native = TypeOf<NativeClassAttribute>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.type->QualifiedName(), c.name);
        // The assembly-qualified form adds a comma, a space and the module: "Platform.Vec2,
        // Platform".
        EXPECT_EQ(c.type->AssemblyQualifiedName(), std::string(c.name) + ", Platform");
        EXPECT_TRUE(c.type->IsSerializable());
        std::vector<std::string> fields;
        for (const FieldInfo& field : c.type->Fields()) {
            fields.push_back(field.Name());
            // The component types are compared by address with the one description of float.
            EXPECT_EQ(&field.Type(), &TypeOf<float>());
        }
        EXPECT_EQ(fields, c.fields);
        EXPECT_NE(c.type->FindAttribute<NativeClassAttribute>(), nullptr);
        // Looking up by template argument and by TypeInfo must give the same attribute instance,
        // not an equal copy.
        EXPECT_EQ(c.type->FindAttribute(native), c.type->FindAttribute<NativeClassAttribute>());
        EXPECT_TRUE(c.type->HasAttributeNamed("NativeClassAttribute"));
    }

    // A struct has no Object part, so the plain address of the value serves as the owner.
    Quat rotation;
    *static_cast<float*>(TypeOf<Quat>().FindField("w")->Address(&rotation)) = 0.5f;
    EXPECT_EQ(rotation.w, 0.5f);
}

TEST(TypeInfoTest, AttributesAreFoundByTypeByBaseTypeAndByName) {
    const TypeInfo& walker = TypeOf<Walker>();
    ASSERT_NE(walker.FindAttribute<KeyNameAttribute>(), nullptr);
    EXPECT_EQ(walker.FindAttribute<KeyNameAttribute>()->key, "walker");
    // Asking for the base type Attribute also finds attributes derived from it, here the same
    // instance as the exact search.
    EXPECT_EQ(walker.FindAttribute(TypeOf<Attribute>()), walker.FindAttribute<KeyNameAttribute>());
    EXPECT_EQ(walker.FindAttribute<NativeClassAttribute>(), nullptr);
    EXPECT_FALSE(walker.HasAttributeNamed("NativeClassAttribute"));
    // The name lookup takes the full name here and the bare class name further down for
    // SerializeFieldAttribute.
    EXPECT_TRUE(walker.HasAttributeNamed("Tests.KeyNameAttribute"));

    const FieldInfo& target = *walker.FindField("target");
    ASSERT_NE(target.FindAttribute<KeyNameAttribute>(), nullptr);
    // The class and its field each carry a KeyNameAttribute. The keys "walker" and "id" show that
    // the two lookups do not mix.
    EXPECT_EQ(target.FindAttribute<KeyNameAttribute>()->key, "id");
    EXPECT_NE(target.FindAttribute(TypeOf<SerializeFieldAttribute>()), nullptr);
    EXPECT_TRUE(target.HasAttributeNamed("SerializeFieldAttribute"));
    EXPECT_FALSE(target.HasAttributeNamed("NonSerializedAttribute"));

    const TypeInfo& serializeField = TypeOf<SerializeFieldAttribute>();
    // Attributes are described like other types, with a name, a base and fields of their own.
    EXPECT_EQ(serializeField.QualifiedName(), "Platform.SerializeFieldAttribute");
    EXPECT_EQ(serializeField.Base(), &TypeOf<Attribute>());
    EXPECT_EQ(&SerializeField()->GetType(), &serializeField);
    EXPECT_EQ(TypeOf<KeyNameAttribute>().Fields().at(0).Name(), "key");
}

TEST(TypeInfoTest, KindSpecificQueriesRejectOtherKinds) {
    EXPECT_EQ(TypeOf<int32_t>().Primitive(), PrimitiveId::Int32);
    // These queries make sense for one kind each. A struct has no primitive id, no referenced type
    // and no element type, so each call throws instead of returning a placeholder.
    EXPECT_THROW((void)TypeOf<Point>().Primitive(), InvalidOperationException);
    EXPECT_THROW((void)TypeOf<Point>().ReferencedType(), InvalidOperationException);
    EXPECT_THROW((void)TypeOf<Point>().ElementType(), InvalidOperationException);
}

}  // namespace
}  // namespace Platform
