/*
 * Checks which addresses may be handed to a browser, and that an opener applies that rule before
 * it opens anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/UrlOpener.h"

namespace {

TEST(WebAddress, OnlyAbsoluteHttpAndHttpsAddressesWithAHostPass) {
  struct Case {
    std::string url;
    bool passes;
  };
  // The scheme is compared without regard to case. A user name or a port alone doesn't count as a
  // host, and spaces, control characters and the delete character are refused.
  const Case cases[] = {
      {"https://example.org", true},
      {"http://example.org/path?q=1#top", true},
      {"HTTPS://Example.org/", true},
      {"https://user@example.org:8080/", true},
      {"", false},
      {"example.org", false},
      {"//example.org", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:cat@example.org", false},
      {"ftp://example.org", false},
      {"https://", false},
      {"https:///path", false},
      {"https://@/", false},
      {"https://:80/", false},
      {"https://exa mple.org", false},
      {"https://example.org\n--option", false},
      {std::string("https://example.org\0x", 21), false},
      {"https://example.org\x7f", false},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::IsWebAddress(c.url), c.passes) << c.url;
}

TEST(RecordingUrlOpener, KeepsTheWebAddressesItOpensAndRefusesTheRest) {
  engine::RecordingUrlOpener opener;
  EXPECT_TRUE(opener.Open("https://example.org"));
  EXPECT_FALSE(opener.Open("file:///etc/passwd"));
  // The refused address leaves no trace in the list.
  EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://example.org"});
}

}  // namespace
