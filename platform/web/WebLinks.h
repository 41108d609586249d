#pragma once

#include <string>

namespace Platform {

// Where links go; the default one hands them to the system's browser.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // False, with the reason in error, when the link could not be handed over.
    virtual bool Open(const std::string& url, std::string& error) = 0;
};

// Opens web links in the system's browser. Only http:// and https:// links (the scheme in any
// case) are opened: anything else could start a local program or read a file, so it is
// refused with a warning that names it.
class WebLinks {
public:
    // True when the link was handed to the opener.
    static bool Open(const std::string& url);

    // Replaces the opener; nullptr restores the system's. Returns the previous opener.
    static LinkOpener* SetOpener(LinkOpener* opener);
};

}  // namespace Platform
