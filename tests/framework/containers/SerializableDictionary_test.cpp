/*
 * Exercises a dictionary that keeps its pairs in a serialized list and finds them through an index
 * from key to position. Loading fills the list directly, so OnAfterDeserialize has to run
 * afterwards to build the index and write keys into marked value fields. Loaded imitates that path
 * and can create duplicate keys, which Add refuses. The tests also cover failures that must leave
 * the data unchanged, enumerators that notice changes, and scene content, where a clone needs an
 * index of its own.
 */
#include "framework/containers/SerializableDictionary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/containers/DictionaryKeyAttribute.h"
#include "platform/content/Content.h"
#include "platform/content/Instantiate.h"
#include "platform/core/Errors.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/World.h"

using Platform::Ref;
using Platform::SceneObject;
using ::testing::ElementsAre;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;
using VORKEngine::SerializableDictionary;

namespace DictionaryTests {

using Scores = SerializableDictionary<std::string, int32_t>;
using Entries = std::vector<std::pair<std::string, int32_t>>;

// Takes the enumerator by value and stores decayed copies, so the result does not depend on the
// dictionary once the walk is over.
template <class Enumerator>
auto Collect(Enumerator enumerator) {
    std::vector<std::decay_t<decltype(*enumerator.begin())>> items;
    for (const auto& item : enumerator) {
        items.push_back(item);
    }
    return items;
}

// Lists the stored pairs, including duplicates that a lookup by key cannot reach.
Entries Walk(const Scores& scores) {
    Entries entries;
    for (const auto& pair : scores) {
        entries.emplace_back(pair.Key, pair.Value);
    }
    return entries;
}

// Puts pairs in place through reflection and announces the load, as the content loader does.
Scores Loaded(const Entries& entries) {
    Scores scores;
    // Goes through the reflected field because Add would throw on a repeated key, and several
    // tests need one.
    const Platform::FieldInfo* field = Platform::TypeOf<Scores>().FindField("pairs");
    auto& pairs = Platform::FromErased<std::vector<Scores::SerializableKeyValuePair>>(
        field->Address(Platform::ErasedAddress(scores)));
    for (const auto& [key, value] : entries) {
        pairs.emplace_back(key, value);
    }
    // Without this call the pairs would be present but not indexed, and lookups by key would miss
    // them.
    scores.OnAfterDeserialize();
    return scores;
}

// The first public fields are marked, so after a load they hold the entry's key; the mark on
// alias comes after an unmarked field and is ignored.
struct Unit {
    VORK_REFLECT_STRUCT(Unit)
    std::string id;
    std::string name;
    int32_t strength = 0;
    std::string alias;
};

void Unit::Describe(Platform::TypeBuilder<Unit>& t) {
    // One attribute object is shared by the three marked fields. The order of the Field calls
    // matters: strength has no mark and ends the leading run, so id and name receive the key and
    // alias does not.
    const auto key = std::make_shared<VORKEngine::DictionaryKeyAttribute>();
    t.Name("DictionaryTests.Unit")
        .Serializable()
        .Field<&Unit::id>("id", Platform::Visibility::Public, key)
        .Field<&Unit::name>("name", Platform::Visibility::Public, key)
        .Field<&Unit::strength>("strength")
        .Field<&Unit::alias>("alias", Platform::Visibility::Public, key);
}

// A marked field that cannot hold a text key.
struct Numbered {
    VORK_REFLECT_STRUCT(Numbered)
    int32_t number = 0;
};

// The mark sits on an int32 field, so a load with string keys has to fail here.
void Numbered::Describe(Platform::TypeBuilder<Numbered>& t) {
    t.Name("DictionaryTests.Numbered")
        .Serializable()
        .Field<&Numbered::number>("number", Platform::Visibility::Public,
                                  std::make_shared<VORKEngine::DictionaryKeyAttribute>());
}

// Holds one dictionary for each kind of content the last test loads: plain values with a repeated
// key, scene objects as keys, values with marked fields, and dictionaries nested as values.
class Tables : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Tables, ::Platform::SceneComponent)
    Scores scores;
    // The keys are object references, which cloning redirects; an index built before that step
    // would still hold the old objects.
    SerializableDictionary<Ref<SceneObject>, std::string> labels;
    SerializableDictionary<std::string, Unit> units;
    SerializableDictionary<std::string, Scores> groups;
};

void Tables::Describe(Platform::TypeBuilder<Tables>& t) {
    t.Name("DictionaryTests.Tables")
        .Field<&Tables::scores>("scores")
        .Field<&Tables::labels>("labels")
        .Field<&Tables::units>("units")
        .Field<&Tables::groups>("groups");
}

TEST(SerializableDictionary, KeepsPairsInInsertionOrderAndLooksThemUpByKey) {
    Scores scores;
    scores.Add("a", 1);
    scores.Add({"b", 2});
    // Set appends a new key but replaces the value of an existing one in place, so "a" stays first
    // with 10.
    scores.Set("c", 3);
    scores.Set("a", 10);

    EXPECT_THAT(Walk(scores), ElementsAre(Pair("a", 10), Pair("b", 2), Pair("c", 3)));
    EXPECT_EQ(scores.Count(), 3);
    EXPECT_FALSE(scores.IsReadOnly());
    EXPECT_EQ(scores["b"], 2);
    // The indexer returns a reference to the stored value, so 2 becomes 7 in the dictionary
    // itself.
    scores["b"] += 5;
    EXPECT_EQ(std::as_const(scores)["b"], 7);
    EXPECT_TRUE(scores.ContainsKey("c"));
    // Only the key is compared; "c" holds 3, not 999.
    EXPECT_TRUE(scores.Contains({"c", 999}));
    EXPECT_FALSE(scores.ContainsKey("d"));

    int32_t value = -1;
    EXPECT_TRUE(scores.TryGetValue("c", value));
    EXPECT_EQ(value, 3);
    // A miss overwrites the output with the default, so the 3 from the previous lookup becomes 0.
    EXPECT_FALSE(scores.TryGetValue("d", value));
    EXPECT_EQ(value, 0);

    EXPECT_THAT(Collect(scores.Keys()), UnorderedElementsAre("a", "b", "c"));
    EXPECT_THAT(Collect(scores.Values()), ElementsAre(10, 7, 3));

    std::vector<Scores::SerializableKeyValuePair> array(5);
    // Three pairs copied from slot 1 fill slots 1 to 3. Slots 0 and 4 must keep their blank keys.
    scores.CopyTo(&array, 1);
    EXPECT_EQ(array[0].Key, "");
    EXPECT_EQ(array[1].Key, "a");
    EXPECT_EQ(array[3].Value, 3);
    EXPECT_EQ(array[4].Key, "");

    // Removing by pair also goes by key alone: the stored value is 7, not 999.
    EXPECT_TRUE(scores.Remove(Scores::SerializableKeyValuePair("b", 999)));
    scores.Clear();
    EXPECT_EQ(scores.Count(), 0);
    EXPECT_FALSE(scores.ContainsKey("a"));
}

// Removing "b" moves "c" from position 2 to 1, and its index entry has to move with it, or the
// following read and Set would use a stale position.
TEST(SerializableDictionary, RemovingShiftsTheIndexOfLaterPairsOnly) {
    Scores scores = Loaded({{"a", 1}, {"b", 2}, {"c", 3}});
    EXPECT_TRUE(scores.Remove("b"));
    EXPECT_FALSE(scores.Remove("b"));
    EXPECT_EQ(scores["c"], 3);
    scores.Set("c", 30);
    EXPECT_THAT(Walk(scores), ElementsAre(Pair("a", 1), Pair("c", 30)));
    EXPECT_TRUE(scores.Remove("a"));
    EXPECT_EQ(scores["c"], 30);

    // "a" at 1 is shadowed by its last occurrence; once that goes, the early pair stays
    // unindexed even when the pairs before it move.
    Scores shadowed = Loaded({{"z", 0}, {"a", 1}, {"b", 2}, {"a", 3}});
    // The index holds "a" at 3, so that pair goes and z, a, b remain. Removing "z" then shifts "b"
    // from 2 to 1. The pair "a" with 1 is still listed, but no index entry leads to it.
    EXPECT_TRUE(shadowed.Remove("a"));
    EXPECT_TRUE(shadowed.Remove("z"));
    EXPECT_FALSE(shadowed.ContainsKey("a"));
    EXPECT_EQ(shadowed["b"], 2);
    EXPECT_THAT(Walk(shadowed), ElementsAre(Pair("a", 1), Pair("b", 2)));
}

// Count is the number of stored pairs, 3, while Keys comes from the index and gives two. The
// lookup of "a" reads position 2, the later pair.
TEST(SerializableDictionary, LoadIndexesEachKeyAtItsLastOccurrenceAndKeepsEveryPair) {
    const Scores scores = Loaded({{"a", 1}, {"b", 2}, {"a", 3}});
    EXPECT_EQ(scores.Count(), 3);
    EXPECT_EQ(scores["a"], 3);
    EXPECT_THAT(Walk(scores), ElementsAre(Pair("a", 1), Pair("b", 2), Pair("a", 3)));
    EXPECT_THAT(Collect(scores.Keys()), UnorderedElementsAre("a", "b"));
}

TEST(SerializableDictionary, LoadWritesTheKeyIntoTheLeadingMarkedFieldsOfEachValue) {
    SerializableDictionary<std::string, Unit> units;
    units.Add("rammer", Unit{"", "", 4, ""});
    // Stands in for a load: the blank id and name take the key "rammer", while strength and the
    // unmarked-run rule for alias are left as they were.
    units.OnAfterDeserialize();
    EXPECT_EQ(units["rammer"].id, "rammer");
    EXPECT_EQ(units["rammer"].name, "rammer");
    EXPECT_EQ(units["rammer"].strength, 4);
    EXPECT_EQ(units["rammer"].alias, "");

    SerializableDictionary<std::string, Numbered> numbered;
    numbered.Add("one", Numbered{});
    EXPECT_THROW(numbered.OnAfterDeserialize(), Platform::ArgumentException);
}

TEST(SerializableDictionary, DescribesItselfByItsKeyAndValueTypes) {
    // The form without type arguments is a common base, so code can recognize a dictionary
    // whatever its key and value types.
    static_assert(std::is_base_of_v<SerializableDictionary<>, Scores>);
    EXPECT_EQ(Platform::TypeOf<Scores>().QualifiedName(),
              "VORKEngine.SerializableDictionary<System.String,System.Int32>");
    const Platform::FieldInfo* pairs = Platform::TypeOf<Scores>().FindField("pairs");
    ASSERT_NE(pairs, nullptr);
    EXPECT_TRUE(pairs->IsSerialized());
    const Platform::TypeInfo& pair = pairs->Type().ElementType();
    EXPECT_EQ(pair.QualifiedName(),
              "VORKEngine.SerializableDictionary<System.String,System.Int32>."
              "SerializableKeyValuePair");
    // Key and Value are also the names that scene text uses for a pair, so renaming them would
    // break authored content.
    ASSERT_EQ(pair.Fields().size(), 2U);
    EXPECT_EQ(pair.Fields()[0].Name(), "Key");
    EXPECT_EQ(pair.Fields()[1].Name(), "Value");
}

// Provides data that the failing calls could damage: three indexed pairs, one pair keyed by an
// object, and five blank array slots.
class DictionaryFailures : public Tests::WorldTest {
public:
    void SetUp() override {
        WorldTest::SetUp();
        scores = Loaded({{"a", 1}, {"b", 2}, {"c", 3}});
        byObject.Add(&SceneObject::Create("Keyed"), 1);
    }

    Scores scores;
    // Keyed by reference because a string key cannot be null, and two of the cases need a null
    // key.
    SerializableDictionary<Ref<SceneObject>, int32_t> byObject;
    std::vector<Scores::SerializableKeyValuePair> array =
        std::vector<Scores::SerializableKeyValuePair>(5);
};

TEST_F(DictionaryFailures, FailWithTheirTextsAndChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(DictionaryFailures&)> act;
        std::type_index error;
        std::string message;
    };
    // Copying three pairs from slot 3 would need slots 3 to 5 of an array that ends at 4. A
    // negative start is reported with a different exception type than running past the end.
    const std::vector<Case> cases = {
        {"add an absent key", [](auto& f) { f.byObject.Add(nullptr, 2); },
         typeid(Platform::ArgumentNullException), "ключ не должен быть равен null"},
        {"set an absent key", [](auto& f) { f.byObject.Set(nullptr, 2); },
         typeid(Platform::ArgumentNullException), "ключ не должен быть равен null"},
        {"add an indexed key", [](auto& f) { f.scores.Add("b", 20); },
         typeid(Platform::ArgumentException), "этот ключ уже содержится в списке"},
        {"copy to no array", [](auto& f) { f.scores.CopyTo(nullptr, 0); },
         typeid(Platform::ArgumentNullException), "аргумент array является null"},
        {"copy past the end", [](auto& f) { f.scores.CopyTo(&f.array, 3); },
         typeid(Platform::ArgumentException), "выходит за пределы"},
        {"copy before the start", [](auto& f) { f.scores.CopyTo(&f.array, -1); },
         typeid(Platform::ArgumentOutOfRangeException),
         "Index was outside the bounds of the array."},
        {"get a key that is not indexed", [](auto& f) { (void)f.scores["d"]; },
         typeid(Platform::KeyNotFoundException),
         "The given key was not present in the dictionary."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.act(*this);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            // Caught through the base class, the exception still gives its actual type to typeid,
            // so a related type with the same text would not pass.
            EXPECT_TRUE(std::type_index(typeid(e)) == c.error) << typeid(e).name();
            EXPECT_EQ(e.what(), c.message);
        }
        // The cases share one fixture, so checking after each of them pins a stray change on the
        // case that made it.
        EXPECT_THAT(Walk(scores), ElementsAre(Pair("a", 1), Pair("b", 2), Pair("c", 3)));
        EXPECT_EQ(byObject.Count(), 1);
        // A refused copy must not have filled slots before noticing the problem; starting from
        // slot 3, two pairs would have fitted.
        for (const auto& slot : array) {
            EXPECT_EQ(slot.Key, "");
        }
    }
}

TEST(SerializableDictionary, ChangingItFailsARunningEnumerationAtItsNextStep) {
    struct Case {
        const char* name;
        std::function<void(Scores&)> act;
        bool changes;
    };
    // Replacing the value of an indexed key counts as a change although no pair moves, and so does
    // a reload of the same data. Removing a missing key and reading do not count.
    const std::vector<Case> cases = {
        {"add", [](Scores& s) { s.Add("d", 4); }, true},
        {"set a new key", [](Scores& s) { s.Set("d", 4); }, true},
        {"set an indexed key", [](Scores& s) { s.Set("a", 10); }, true},
        {"remove", [](Scores& s) { s.Remove("a"); }, true},
        {"clear", [](Scores& s) { s.Clear(); }, true},
        {"reload", [](Scores& s) { s.OnAfterDeserialize(); }, true},
        {"remove a missing key", [](Scores& s) { s.Remove("z"); }, false},
        {"read", [](Scores& s) { (void)s.ContainsKey("a"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scores scores = Loaded({{"a", 1}, {"b", 2}, {"c", 3}});
        int32_t steps = 0;
        auto walk = [&] {
            for (const auto& pair : scores) {
                // Counted before the change is made, so the count includes the pair during which
                // it happens.
                ++steps;
                // Changing at the last pair still fails: the step that finds the end checks too.
                if (pair.Key == "c") {
                    c.act(scores);
                }
            }
        };
        if (c.changes) {
            EXPECT_THROW(walk(), Platform::InvalidOperationException);
        } else {
            EXPECT_NO_THROW(walk());
        }
        // Three steps in both outcomes: the change comes at the third pair, and the exception
        // arises only when the loop tries to move on.
        EXPECT_EQ(steps, 3);
    }
}

TEST(SerializableDictionary, EnumeratorsCannotBeResetAndGuardKeysAndValuesToo) {
    Scores scores = Loaded({{"a", 1}, {"b", 2}});
    Scores::Enumerator enumerator = scores.GetEnumerator();
    // An enumerator starts before the first pair, so there is no current one until MoveNext has
    // succeeded.
    EXPECT_THROW((void)enumerator.Current(), Platform::InvalidOperationException);
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current().Key, "a");
    try {
        enumerator.Reset();
        ADD_FAILURE() << "reset";
    } catch (const Platform::NotSupportedException& e) {
        EXPECT_STREQ(e.what(), "Specified method is not supported.");
    }
    // The refused Reset leaves the position alone, so this step reaches "b". After the end,
    // further calls keep returning false.
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_FALSE(enumerator.MoveNext());
    EXPECT_FALSE(enumerator.MoveNext());

    Scores::KeyEnumerator keys = scores.Keys();
    ASSERT_TRUE(keys.MoveNext());
    // The removal itself succeeds; the key enumerator notices it at its next step.
    scores.Remove(keys.Current());
    try {
        keys.MoveNext();
        ADD_FAILURE() << "keys";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Collection was modified; enumeration operation may not execute.");
    }

    // Obtained after the removal, so it starts valid and fails only because of the Add that
    // follows.
    Scores::ValueEnumerator values = scores.Values();
    ASSERT_TRUE(values.MoveNext());
    scores.Add("c", 3);
    EXPECT_THROW(values.MoveNext(), Platform::InvalidOperationException);
}

class DictionaryContent : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The scene text names Tables as a component type, so the type is registered before any
        // test body loads the text.
        Platform::TypeRegistry::Instance().RegisterTypes<Tables>();
    }
};

TEST_F(DictionaryContent, LoadsFromContentAndRebuildsTheIndexOnClones) {
    // The text gives "rogue" a strength but no id, so the id checked below can only come from its
    // key. It also repeats keys at both levels, "a" in scores and "x" inside "north", to show that
    // nested dictionaries are indexed too.
    Platform::Content::LoadSceneFromText(R"({"objects": [{
        "name": "Holder",
        "components": [{"type": "DictionaryTests.Tables", "fields": {
            "scores": {"pairs": [{"Key": "a", "Value": 1}, {"Key": "b", "Value": 2},
                                 {"Key": "a", "Value": 3}]},
            "labels": {"pairs": [{"Key": {"ref": "gate"}, "Value": "gate"},
                                 {"Key": null, "Value": "nobody"}]},
            "units": {"pairs": [{"Key": "rogue", "Value": {"strength": 2}}]},
            "groups": {"pairs": [{"Key": "north", "Value": {"pairs": [
                {"Key": "x", "Value": 5}, {"Key": "x", "Value": 6}]}}]}
        }}],
        "children": [{"name": "Gate", "id": "gate"}]
    }]})",
                                         "dictionaries");
    SceneObject& holder = Platform::SceneManager::ActiveScene().RootAt(0);
    SceneObject& gate = holder.ChildObject(0);

    // The child is a parameter because the same label must be found under the original gate in the
    // loaded object and under the copied gate in the clone.
    auto check = [](const Tables& tables, SceneObject& child) {
        EXPECT_EQ(tables.scores.Count(), 3);
        EXPECT_EQ(tables.scores["a"], 3);
        EXPECT_THAT(Walk(tables.scores), ElementsAre(Pair("a", 1), Pair("b", 2), Pair("a", 3)));
        // The pair with the null key is kept by the load, although Add and Set refuse such a key.
        EXPECT_EQ(tables.labels.Count(), 2);
        EXPECT_EQ(tables.labels[Ref<SceneObject>(child)], "gate");
        EXPECT_EQ(tables.units["rogue"].id, "rogue");
        EXPECT_EQ(tables.units["rogue"].strength, 2);
        EXPECT_EQ(tables.groups["north"].Count(), 2);
        // The inner dictionary is indexed at its last "x" as well, so 6 is read and not 5.
        EXPECT_EQ(tables.groups["north"]["x"], 6);
    };
    const Tables& loaded = *holder.GetComponent<Tables>();
    {
        SCOPED_TRACE("loaded");
        check(loaded, gate);
    }

    SceneObject& clone = Platform::Instantiate(holder);
    const Tables& cloned = *clone.GetComponent<Tables>();
    {
        SCOPED_TRACE("cloned");
        check(cloned, clone.ChildObject(0));
    }
    // The clone's keys were redirected to its own child before it was indexed.
    EXPECT_FALSE(cloned.labels.ContainsKey(Ref<SceneObject>(gate)));
}

}  // namespace DictionaryTests
