/*
 * Covers the store of unique identifiers: adding and finding entries, generating new ones and
 * loading the shared instance from a content file. Most tests use an empty store created in SetUp,
 * while the last writes a JSON resource to a temporary folder and reads it through Instance. The
 * test of failed generation depends on seeding the random source twice, so that the store meets a
 * sequence already used up.
 */
#include "framework/units/UniqueIDStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Random.h"
#include "tests/framework/units/UnitsWorld.h"

namespace UnitsTests {
namespace {

using VORKEngine::UniqueIDStore;

// Keeps the store's order and any repeats, so comparisons also notice reordered or extra entries.
std::vector<int32_t> IDs(const UniqueIDStore& store) {
    std::vector<int32_t> ids;
    for (const UniqueIDStore::Elem& e : store.store) {
        ids.push_back(e.ID);
    }
    return ids;
}

class UniqueIDStoreTest : public UnitsWorld {
protected:
    void SetUp() override {
        UnitsWorld::SetUp();
        store = &Platform::DataAsset::CreateInstance<UniqueIDStore>();
    }

    UniqueIDStore* store = nullptr;
};

TEST_F(UniqueIDStoreTest, AddedIdentifiersAreFoundAndADuplicateIsRefused) {
    store->AddID(5);
    store->AddID(9);
    EXPECT_TRUE(store->IsHaveID(9));
    EXPECT_FALSE(store->IsHaveID(7));
    ASSERT_NE(store->GetIDElem(9), nullptr);
    EXPECT_EQ(store->GetIDElem(9)->ID, 9);
    EXPECT_EQ(store->GetIDElem(9)->name, "");
    EXPECT_EQ(store->GetIDElem(7), nullptr);

    // The exception is caught by hand because its message is checked too.
    try {
        store->AddID(5);
        FAIL() << "a duplicate was added";
    } catch (const Platform::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "данный ID уже содержится в хранилище");
    }
    // The refused duplicate left no entry behind.
    EXPECT_EQ(IDs(*store), (std::vector<int32_t>{5, 9}));
}

TEST_F(UniqueIDStoreTest, GetIDElemGivesTheFirstEntryWithTheIdentifier) {
    // Assigned directly, since AddID would refuse the second 4.
    store->store = {UniqueIDStore::Elem(3), UniqueIDStore::Elem(4), UniqueIDStore::Elem(4)};
    store->store[1].name = "Rogue";
    store->store[2].name = "Helicopter";
    EXPECT_EQ(store->GetIDElem(4)->name, "Rogue");
}

TEST_F(UniqueIDStoreTest, GeneratedIdentifiersArePositiveNewAndRecorded) {
    std::set<int32_t> generated;
    for (int i = 0; i < 200; ++i) {
        const int32_t id = store->GenerateNewUniqueID();
        EXPECT_GT(id, 0);
        generated.insert(id);
    }
    // A set drops repeats, so 200 elements mean 200 different identifiers.
    EXPECT_EQ(generated.size(), 200U);
    EXPECT_EQ(store->store.size(), 200U);
    for (int32_t id : generated) {
        EXPECT_TRUE(store->IsHaveID(id));
    }
}

TEST_F(UniqueIDStoreTest, GenerationGivesUpAfterAHundredTakenCandidates) {
    // Take in advance every candidate the seeded source will offer.
    Platform::Random::Seed(99);
    for (int32_t i = 0; i < UniqueIDStore::MAX_DEPTH; ++i) {
        const auto candidate = static_cast<int32_t>(Platform::Random::NextUInt());
        // The absolute value is taken in 64 bits because that of INT32_MIN, 2147483648, doesn't
        // fit in an int32_t. The check below then skips it, as it does zero and candidates already
        // stored, which AddID would refuse.
        const int64_t positive = std::abs(static_cast<int64_t>(candidate));
        if (positive > 0 && positive <= INT32_MAX && !store->IsHaveID(positive)) {
            store->AddID(static_cast<int32_t>(positive));
        }
    }
    const std::vector<int32_t> before = IDs(*store);
    // The same seed makes the generator draw the same candidates again, each of them now unusable.
    Platform::Random::Seed(99);

    // Failure is reported as 0, which can't be mistaken for a generated identifier because those
    // are positive.
    EXPECT_EQ(store->GenerateNewUniqueID(), 0);
    EXPECT_EQ(TakeWarnings(),
              std::vector<std::string>{"Уникальный ID не удалось сгенерировать с 100 попыток"});
    EXPECT_EQ(IDs(*store), before);
}

TEST_F(UniqueIDStoreTest, TheInstanceIsTheAuthoredResource) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "siege-unique-id-store-tests";
    std::filesystem::create_directories(folder / "resources");
    std::ofstream(folder / "resources" / "UniqueIDStore.json") << R"({
        "type": "VORKEngine.UniqueIDStore",
        "fields": {"IsAutoGenerate": true,
                   "store": [{"name": "Rammer", "ID": 11}, {"name": "Rogue", "ID": 12}]}})";
    // Must come before Instance(), which reads resources/UniqueIDStore.json under this root.
    Platform::Content::SetRoot(folder.string());

    UniqueIDStore& instance = UniqueIDStore::Instance();
    EXPECT_TRUE(instance.IsAutoGenerate);
    EXPECT_EQ(IDs(instance), (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(instance.GetIDElem(12)->name, "Rogue");

    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace UnitsTests
