#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/LoadReport.h"

namespace Platform {

// Names that content gives things of a kind ("pool": the pools objects make and take from),
// gathered over every file of the folder: a name one file uses must be defined by some file.
struct ContentNames {
    struct Use {
        std::string kind;
        std::string name;
        // The checked file (its index in the check's list) and the place of the name in it.
        size_t file;
        std::string place;
    };

    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> defined;
    std::vector<Use> uses;
};

// What a type's content check (ContentCheckAttribute.h) finds in one component or asset read
// from a file. Places are JSON pointers inside the object checked ("/fields/values"; "" for
// the object itself) and are reported in its file, like the loader's errors.
class ContentFindings {
public:
    ContentFindings(LoadReport& report, size_t file, std::string place, ContentNames& names);

    void Error(std::string_view place, const std::string& problem);
    void Warning(std::string_view place, const std::string& problem);
    // The object defines a thing of the kind by this name, for any file of the folder to use.
    void Defines(const std::string& kind, const std::string& name);
    // The object names a thing of the kind at the place: an error unless some file defines it.
    void Uses(const std::string& kind, const std::string& name, std::string_view place);

private:
    std::string PlaceOf(std::string_view inner) const;

    LoadReport& report_;
    size_t file_;
    std::string place_;
    ContentNames& names_;
};

}  // namespace Platform
