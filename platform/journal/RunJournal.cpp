/*
 * Folds each noted entry into a running hash, counts it, then passes it to listeners. The journal
 * is a part of the run state, fetched anew on each call rather than held here.
 */
#include "platform/journal/RunJournal.h"

#include <charconv>

#include "platform/scene/RunState.h"
#include "platform/scene/Time.h"

namespace Platform {
namespace {

constexpr uint64_t kFnvPrime = 1099511628211ULL;

struct Journal {
    uint64_t hash = RunJournal::kEmptyHash;
    uint64_t entries = 0;
    Event<const RunJournal::Entry&> noted;

    // The hash carries over between calls, so adding text in pieces equals adding it joined. The
    // cast keeps bytes above 127 from being sign-extended.
    void Add(std::string_view text) {
        for (const char c : text) {
            hash = (hash ^ static_cast<unsigned char>(c)) * kFnvPrime;
        }
    }
};

Journal& J() {
    return RunState::Part<Journal>();
}

// Room for any int32_t and for the longest shortest form of a double.
constexpr size_t kNumberChars = 32;

// The result points into buffer, so it must be used before the buffer is filled again.
template <class Number>
std::string_view Format(Number value, char (&buffer)[kNumberChars]) {
    const std::to_chars_result written = std::to_chars(buffer, buffer + kNumberChars, value);
    return {buffer, static_cast<size_t>(written.ptr - buffer)};
}

}  // namespace

void RunJournal::Note(std::string_view kind, std::string_view subject, double amount) {
    Journal& journal = J();
    const Entry entry{Time::FrameCount(), kind, subject, amount};
    char number[kNumberChars];
    // Frame 12, "damage", "Rock" and 2.5 hash as "12\tdamage\tRock\t2.5\n"; changing the order or
    // separators changes every hash.
    journal.Add(Format(entry.frame, number));
    journal.Add("\t");
    journal.Add(kind);
    journal.Add("\t");
    journal.Add(subject);
    journal.Add("\t");
    journal.Add(Format(amount, number));
    journal.Add("\n");
    ++journal.entries;
    // Raised last, so listeners see the hash and count with this entry included. The entry views
    // the caller's text, so a listener must copy what it keeps.
    journal.noted.Invoke(entry);
}

uint64_t RunJournal::Hash() {
    return J().hash;
}

uint64_t RunJournal::EntryCount() {
    return J().entries;
}

Event<const RunJournal::Entry&>& RunJournal::OnNoted() {
    return J().noted;
}

}  // namespace Platform
