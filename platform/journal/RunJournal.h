#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Event.h"

namespace Platform {

// What a run did that a replay has to do again, folded into one hash as it happens: the same
// seed and the same input give the same hash, and a replay that went another way does not.
// Noted so far: "damage" on health components (subject the object, amount the damage),
// "currency" (the currency, its new amount), "purchase" (the upgrade, the price paid), "level"
// (the upgrade, its new level) and "click" (the clicked object). Anything else the game does
// that a replay must repeat is one more Note call where it happens:
//   Platform::RunJournal::Note("location start", location.GetSceneObject().Name());
//
// Each entry is hashed as the text "<frame>\t<kind>\t<subject>\t<amount>\n" (the frame count
// when it was noted; the amount as the shortest decimal that reads back as the same double),
// with 64-bit FNV-1a over the whole run's text. Noting allocates nothing. Run state: the
// platform's reset starts an empty journal.
class RunJournal {
public:
    struct Entry {
        int32_t frame;
        std::string_view kind;
        std::string_view subject;
        double amount;
    };

    // FNV-1a's offset basis: the hash of a run that noted nothing.
    static constexpr uint64_t kEmptyHash = 14695981039346656037ULL;

    static void Note(std::string_view kind, std::string_view subject, double amount = 0.0);

    static uint64_t Hash();
    static uint64_t EntryCount();
    // Raised with each entry as it is noted, for whoever wants to read the run's entries; the
    // journal itself keeps only the hash.
    static Event<const Entry&>& OnNoted();
};

}  // namespace Platform
