/*
 * Hands http and https links to a replaceable opener and reports whether that worked. The scheme
 * is checked before the opener is called, so a replacement sees only links that passed. Refusals
 * and failures are both logged and returned as false.
 */
#include "platform/web/WebLinks.h"

#include <SDL2/SDL.h>

#include <cctype>
#include <string_view>

#include "platform/core/Log.h"

namespace Platform {
namespace {

class SystemBrowser final : public LinkOpener {
public:
    bool Open(const std::string& url, std::string& error) override {
        if (SDL_OpenURL(url.c_str()) == 0) {
            return true;
        }
        error = SDL_GetError();
        return false;
    }
};

SystemBrowser systemBrowser;
// Never null, since SetOpener turns nullptr into the built-in opener; Open relies on that. A
// replacement is not owned and must outlive its use here.
LinkOpener* currentOpener = &systemBrowser;

// The prefix must be in lower case, because only the text is lowered: "HTTP" matches "http", but
// not the other way round.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        // The cast matters: tolower is undefined for negative values, which a plain char can hold
        // for non-ASCII bytes.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

bool IsWebLink(std::string_view url) {
    return StartsWithIgnoringCase(url, "http://") || StartsWithIgnoringCase(url, "https://");
}

}  // namespace

bool WebLinks::Open(const std::string& url) {
    if (!IsWebLink(url)) {
        Log::Warning("Refused to open the link '" + url +
                     "': only http:// and https:// links open");
        return false;
    }
    std::string error;
    if (!currentOpener->Open(url, error)) {
        Log::Warning("Could not open the link '" + url + "': " + error);
        return false;
    }
    return true;
}

LinkOpener* WebLinks::SetOpener(LinkOpener* opener) {
    LinkOpener* previous = currentOpener;
    currentOpener = opener != nullptr ? opener : &systemBrowser;
    return previous;
}

}  // namespace Platform
