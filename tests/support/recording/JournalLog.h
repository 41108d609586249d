#pragma once

#include "platform/journal/RunJournal.h"
#include "tests/support/recording/EventLog.h"

namespace Tests {

// Notes each entry of the run's journal, while it lives, into a log as "<frame>: <kind>
// <subject> <amount>" (the amount as a stream prints it: "12.5").
class JournalLog {
public:
    explicit JournalLog(EventLog& log);
    ~JournalLog();
    JournalLog(const JournalLog&) = delete;
    JournalLog& operator=(const JournalLog&) = delete;

private:
    void Noted(const Platform::RunJournal::Entry& entry);

    EventLog& log_;
};

}  // namespace Tests
