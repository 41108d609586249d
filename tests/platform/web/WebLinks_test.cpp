/*
 * Runs WebLinks::Open against a RecordingOpener and a LogCapture and checks three things for a
 * link: the result, what reached the opener and which warnings were logged. A refused link must
 * leave the opener untouched; a failed opening must give false and log the reason.
 */
#include "platform/web/WebLinks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/web/RecordingOpener.h"
#include "tests/support/LogCapture.h"

namespace {

using Platform::WebLinks;
using Tests::RecordingOpener;

struct LinkCase {
    const char* url;
    bool opens;
};

TEST(WebLinksTest, OnlyWebLinksReachTheBrowser) {
    // The scheme is matched whatever its case, but from the first character and with both slashes,
    // so a leading space or "https:/" is refused, as is an empty link.
    const LinkCase cases[] = {
        {"https://example.org/siege?level=2", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {" https://example.org", false},
        {"https:/example.org", false},
        {"", false},
    };
    for (const LinkCase& c : cases) {
        // Made anew for each case, so the one-element lists expected below hold nothing from an
        // earlier link.
        Tests::LogCapture log;
        RecordingOpener opener;
        EXPECT_EQ(WebLinks::Open(c.url), c.opens) << c.url;
        if (c.opens) {
            EXPECT_EQ(opener.opened, std::vector<std::string>{c.url});
            EXPECT_TRUE(log.Warnings().empty()) << c.url;
        } else {
            EXPECT_TRUE(opener.opened.empty()) << c.url;
            EXPECT_EQ(log.Warnings(),
                      std::vector<std::string>{"Refused to open the link '" + std::string(c.url) +
                                               "': only http:// and https:// links open"});
        }
    }
}

TEST(WebLinksTest, ALinkTheSystemCannotOpenIsAWarningWithTheReason) {
    Tests::LogCapture log;
    RecordingOpener opener;
    opener.failure = "no browser";
    EXPECT_FALSE(WebLinks::Open("https://example.org"));
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{
                                  "Could not open the link 'https://example.org': no browser"});
}

}  // namespace
