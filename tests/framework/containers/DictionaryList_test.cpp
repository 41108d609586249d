/*
 * Exercises a dictionary whose keys each own a list of values, through adding, searching,
 * removing, enumerating and copying. Sample builds the two-key table that many tests start from,
 * and Walk flattens a table into ordered pairs, so one assertion covers both the order of keys and
 * the contents of their lists. Scores holds int32 values, where a value and an index look alike in
 * a call; Names holds strings, where the argument type alone picks the form. Expected results
 * depend on keys staying in the order they were added.
 */
#include "framework/containers/DictionaryList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;
using VORKEngine::DictionaryList;

namespace DictionaryListTests {

using Scores = DictionaryList<std::string, int32_t>;
using Names = DictionaryList<std::string, std::string>;

// Copies key and list out in enumeration order. Copying lets two tables be compared after the
// temporaries they came from are gone, as in Walk(Sample()).
std::vector<std::pair<std::string, std::vector<int32_t>>> Walk(const Scores& scores) {
    std::vector<std::pair<std::string, std::vector<int32_t>>> entries;
    for (const auto& pair : scores) {
        entries.emplace_back(pair.Key, pair.Value);
    }
    return entries;
}

// Gives "a" the list 1, 2 and "b" the list 1. The value 1 sits under both keys on purpose, so a
// search by value has to choose between them.
Scores Sample() {
    Scores scores;
    scores.Add("a", 1);
    scores.Add("a", 2);
    scores.Add("b", 1);
    return scores;
}

// Count is the number of keys, not of values: three adds give 2. The first FindAndRemove(1) turns
// "a" from 1, 2 into 2, the second has to go on to "b" and empties it, and the third finds no 1
// and returns false.
TEST(DictionaryList, AddAppendsToTheKeysListAndFindAndRemoveTakesFromTheFirstKeyOnly) {
    Scores scores = Sample();
    EXPECT_EQ(scores.Count(), 2);
    EXPECT_THAT(scores.GetValues("a"), ElementsAre(1, 2));
    EXPECT_EQ(scores.GetValue("a"), 1);

    EXPECT_TRUE(scores.FindAndRemove(1));
    EXPECT_THAT(Walk(scores), ElementsAre(Pair("a", ElementsAre(2)), Pair("b", ElementsAre(1))));
    EXPECT_TRUE(scores.FindAndRemove(1));
    // An emptied list stays under its key.
    EXPECT_THAT(Walk(scores), ElementsAre(Pair("a", ElementsAre(2)), Pair("b", IsEmpty())));
    EXPECT_FALSE(scores.FindAndRemove(1));
    EXPECT_EQ(scores.Count(), 2);
}

// The keys are added in an order that is neither ascending nor descending, so a container that
// sorted or hashed them would empty the lists in a different order and fail at the first wrong
// key.
TEST(DictionaryList, FindAndRemoveSearchesKeysInTheOrderTheyWereAdded) {
    Scores scores;
    for (const char* key : {"m", "z", "c", "q"}) {
        scores.Add(key, 7);
    }
    const std::vector<std::string> expected = {"m", "z", "c", "q"};
    for (const std::string& key : expected) {
        ASSERT_TRUE(scores.FindAndRemove(7));
        EXPECT_THAT(scores[key], IsEmpty()) << key;
    }
}

// Each case starts from the list x, y, x. Removing by value takes one occurrence, the first, which
// leaves y, x. An index outside 0 to 2 returns false and leaves the list alone, where GetValue on
// an empty list throws.
TEST(DictionaryList, RemovesSingleValuesByValueOrByIndex) {
    struct Case {
        const char* name;
        std::function<bool(Names&)> remove;
        bool removed;
        std::vector<std::string> left;
    };
    const std::vector<Case> cases = {
        {"first occurrence of a value",
         [](Names& n) { return n.Remove("k", "x"); },
         true,
         {"y", "x"}},
        {"absent value", [](Names& n) { return n.Remove("k", "z"); }, false, {"x", "y", "x"}},
        {"index", [](Names& n) { return n.Remove("k", 1); }, true, {"x", "x"}},
        {"last index", [](Names& n) { return n.Remove("k", 2); }, true, {"x", "y"}},
        {"index past the end", [](Names& n) { return n.Remove("k", 3); }, false, {"x", "y", "x"}},
        {"negative index", [](Names& n) { return n.Remove("k", -1); }, false, {"x", "y", "x"}},
    };
    for (const Case& c : cases) {
        Names names;
        names.Set("k", {"x", "y", "x"});
        EXPECT_EQ(c.remove(names), c.removed) << c.name;
        EXPECT_EQ(names["k"], c.left) << c.name;
    }
}

// With int32 values both forms would take the same arguments, so the numbers are chosen to tell
// them apart. In the list 1, 2 the value 2 exists but index 2 does not, so a true result proves a
// match by value. In the remaining list 1, index 0 exists but the value 0 does not, so a true
// result proves removal by index.
TEST(DictionaryList, WithInt32ValuesAPlainRemoveMatchesTheValueAndTheIndexFormIsNamed) {
    Scores scores = Sample();
    EXPECT_FALSE(scores.Remove("a", 5));
    EXPECT_THAT(scores["a"], ElementsAre(1, 2));

    EXPECT_TRUE(scores.Remove("a", 2));
    EXPECT_THAT(scores["a"], ElementsAre(1));
    EXPECT_TRUE(scores.Remove<int32_t>("a", 0));
    EXPECT_THAT(scores["a"], IsEmpty());
}

// A missing key is an error for these calls, unlike an absent value under an existing key, which
// gives false.
TEST(DictionaryList, KeysWithoutAListFailWithKeyNotFound) {
    const std::vector<std::pair<const char*, std::function<void(Scores&)>>> cases = {
        {"Remove(key, value)", [](Scores& s) { s.Remove("x", 1); }},
        {"Remove(key, index)", [](Scores& s) { s.Remove<int32_t>("x", 0); }},
        {"GetValue", [](Scores& s) { s.GetValue("x"); }},
        {"GetValues", [](Scores& s) { s.GetValues("x"); }},
        {"indexer", [](Scores& s) { s["x"]; }},
    };
    for (const auto& [name, call] : cases) {
        Scores scores = Sample();
        try {
            call(scores);
            ADD_FAILURE() << name << " did not throw";
        } catch (const Platform::KeyNotFoundException& e) {
            EXPECT_STREQ(e.what(), "The given key was not present in the dictionary.") << name;
        }
        // Nothing may be added by the failed call. This matters most for the indexer, which must
        // not create an empty list for "x" the way std::map does.
        EXPECT_EQ(Walk(scores), Walk(Sample())) << name;
    }
}

TEST(DictionaryList, GetValueOfAnEmptyListIsOutOfRangeAndTryGetValueGivesTheDefault) {
    Scores scores = Sample();
    scores.Set("empty", {});
    try {
        scores.GetValue("empty");
        ADD_FAILURE() << "no throw";
    } catch (const Platform::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(),
                     "Index was out of range. Must be non-negative and less than the size of the "
                     "collection.");
    }

    // The 9 put in beforehand shows that a failed TryGetValue overwrites its output with 0 and
    // does not leave the caller's value in place.
    int32_t value = 9;
    EXPECT_FALSE(scores.TryGetValue("empty", value));
    EXPECT_EQ(value, 0);
    value = 9;
    EXPECT_FALSE(scores.TryGetValue("missing", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(scores.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
}

// TryGetValues hands out a pointer to the stored list, so the pushed 3 shows up under "a".
// TryGetValue with a vector fills a separate one, so clearing it leaves the stored 1, 2, 3 intact.
TEST(DictionaryList, TryGetValuesGivesTheListItselfAndTryGetValueACopy) {
    Scores scores = Sample();
    std::vector<int32_t>* list = nullptr;
    ASSERT_TRUE(scores.TryGetValues("a", list));
    list->push_back(3);
    EXPECT_THAT(scores["a"], ElementsAre(1, 2, 3));

    std::vector<int32_t> copy;
    ASSERT_TRUE(scores.TryGetValue("a", copy));
    copy.clear();
    EXPECT_THAT(scores["a"], ElementsAre(1, 2, 3));

    const Scores& constant = scores;
    // Starts non-null so that the check below proves a miss resets the pointer.
    const std::vector<int32_t>* none = &copy;
    EXPECT_FALSE(constant.TryGetValues("missing", none));
    EXPECT_EQ(none, nullptr);
    EXPECT_FALSE(scores.TryGetValue("missing", copy));
}

TEST(DictionaryList, WholeListsBehaveAsADictionary) {
    Scores scores = Sample();
    scores.Add("c", std::vector<int32_t>{5, 6});
    try {
        // Adding a whole list under an existing key throws, while adding a single value under it
        // appends.
        scores.Add("a", std::vector<int32_t>{9});
        ADD_FAILURE() << "no throw";
    } catch (const Platform::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "этот ключ уже содержится в списке");
    }
    // Replacing a list keeps the key's place.
    scores.Set("a", {4});
    EXPECT_THAT(Walk(scores), ElementsAre(Pair("a", ElementsAre(4)), Pair("b", ElementsAre(1)),
                                          Pair("c", ElementsAre(5, 6))));
    std::vector<std::string> keys;
    for (const std::string& key : scores.Keys()) {
        keys.push_back(key);
    }
    EXPECT_THAT(keys, UnorderedElementsAre("a", "b", "c"));
    // The list under "b" holds 1 and the pair carries an empty one, so a true result means the
    // match is on the key alone.
    EXPECT_TRUE(scores.Contains(Scores::KeyValuePair("b", {})));
    EXPECT_FALSE(scores.IsReadOnly());

    // Sized for the three keys before the copy. They arrive in the order added, which puts "c" in
    // the last slot.
    std::vector<Scores::KeyValuePair> copied(3);
    scores.CopyTo(&copied, 0);
    EXPECT_EQ(copied[2].Key, "c");
    EXPECT_THAT(copied[2].Value, ElementsAre(5, 6));

    EXPECT_TRUE(scores.Remove("b"));
    EXPECT_FALSE(scores.ContainsKey("b"));
    // Removing a whole key that is gone returns false; the two-argument Remove throws in that
    // situation.
    EXPECT_FALSE(scores.Remove("b"));
    scores.Clear();
    EXPECT_EQ(scores.Count(), 0);
}

}  // namespace DictionaryListTests
