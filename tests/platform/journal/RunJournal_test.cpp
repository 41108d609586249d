/*
 * Checks that the run journal's hash covers the exact text of its entries, in order, with the
 * frame each came in. Each test notes entries, builds the expected text by hand and hashes it with
 * a separate FNV-1a. Resetting the run state empties the journal, which lets one test compare
 * several independent journals.
 */
#include "platform/journal/RunJournal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/scene/RunState.h"
#include "tests/support/World.h"
#include "tests/support/recording/JournalLog.h"

namespace {

using Platform::RunJournal;

// 64-bit FNV-1a, written out again so the journal's is checked against the text it should hash.
uint64_t Fnv1a(const std::string& text) {
    uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        // The cast matters for bytes of 0x80 and above: a signed char would be sign-extended and
        // flip the upper bits of the hash. The multiplication wraps modulo 2^64, as the hash
        // requires.
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return hash;
}

using RunJournalTest = Tests::WorldTest;

TEST_F(RunJournalTest, HashesTheCanonicalTextOfEveryEntryWithTheFrameItCameIn) {
    RunJournal::Note("damage", "Door", 12.5);
    // Moves on three frames, so the next two entries are marked 3 where the first has 0.
    Frames(3);
    RunJournal::Note("currency", "Gold", 40.0);
    // With no amount given, the entry is written with 0.
    RunJournal::Note("location start", "Location 2");
    EXPECT_EQ(RunJournal::Hash(),
              Fnv1a("0\tdamage\tDoor\t12.5\n3\tcurrency\tGold\t40\n3\tlocation start\tLocation "
                    "2\t0\n"));
    EXPECT_EQ(RunJournal::EntryCount(), 3U);
}

// The shortest text that reads back as the same double: amounts that differ in any bit differ.
TEST_F(RunJournalTest, WritesAmountsExactly) {
    struct Case {
        double amount;
        const char* text;
    };
    // Widening 0.1F to double exposes its rounding, so its text differs from that of 0.1. Negative
    // zero keeps its sign although it compares equal to zero.
    const Case cases[] = {
        {0.1, "0.1"},    {static_cast<double>(0.1F), "0.10000000149011612"},
        {-3.0, "-3"},    {-0.0, "-0"},
        {1e21, "1e+21"}, {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    };
    for (const Case& c : cases) {
        // Without the reset, each hash would also cover the entries of earlier cases.
        Platform::RunState::Reset();
        RunJournal::Note("damage", "Door", c.amount);
        EXPECT_EQ(RunJournal::Hash(), Fnv1a(std::string("0\tdamage\tDoor\t") + c.text + "\n"))
            << c.text;
    }
}

TEST_F(RunJournalTest, TheSameEntriesInAnotherOrderHashOtherwise) {
    RunJournal::Note("purchase", "Speed", 100.0);
    RunJournal::Note("purchase", "Strength", 100.0);
    const uint64_t first = RunJournal::Hash();
    Platform::RunState::Reset();
    RunJournal::Note("purchase", "Strength", 100.0);
    RunJournal::Note("purchase", "Speed", 100.0);
    EXPECT_NE(RunJournal::Hash(), first);
}

TEST_F(RunJournalTest, TheResetStartsAnEmptyJournalWithoutItsReaders) {
    Tests::EventLog log;
    // Must be attached before the first note, since its log is expected to hold that event.
    const Tests::JournalLog reader(log);
    RunJournal::Note("click", "Play Button");
    EXPECT_EQ(log.Take(), Tests::Events{"0: click Play Button 0"});

    Platform::RunState::Reset();
    EXPECT_EQ(RunJournal::Hash(), RunJournal::kEmptyHash);
    EXPECT_EQ(RunJournal::EntryCount(), 0U);
    RunJournal::Note("click", "Play Button");
    // Take has already handed over the first click, so an empty log means the second never reached
    // the reader.
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
