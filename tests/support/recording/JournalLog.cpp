/*
 * Listens to the run journal's event from construction to destruction and adds one formatted line
 * per entry to a log the caller owns, which must outlive it.
 */
#include "tests/support/recording/JournalLog.h"

#include <sstream>

namespace Tests {

JournalLog::JournalLog(EventLog& log) : log_(log) {
    Platform::RunJournal::OnNoted().Add<&JournalLog::Noted>(this);
}

JournalLog::~JournalLog() {
    // Names the same method and instance as the Add, so the event keeps no callback into a
    // destroyed object.
    Platform::RunJournal::OnNoted().Remove<&JournalLog::Noted>(this);
}

void JournalLog::Noted(const Platform::RunJournal::Entry& entry) {
    std::ostringstream text;
    text << entry.frame << ": " << entry.kind << ' ' << entry.subject << ' ' << entry.amount;
    log_.Add(text.str());
}

}  // namespace Tests
