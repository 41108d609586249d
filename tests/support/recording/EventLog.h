#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Tests {

using Events = std::vector<std::string>;

// What happened, in order, one text entry each, so that order tests compare against a table.
class EventLog {
public:
    void Add(std::string entry) { entries_.push_back(std::move(entry)); }
    const Events& Entries() const { return entries_; }
    // The entries so far; the log starts over.
    Events Take() { return std::exchange(entries_, {}); }
    void Clear() { entries_.clear(); }

private:
    Events entries_;
};

}  // namespace Tests
