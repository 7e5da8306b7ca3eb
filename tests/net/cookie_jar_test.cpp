// The process's cookies, by host.
#include <gtest/gtest.h>

#include "net/cookie_jar.h"

namespace qinghe {
namespace {

using namespace std::chrono_literals;

TEST(CookieJarTest, OffersStoredCookiesToTheSameHostOnly) {
    CookieJar jar;
    jar.Store("a.example", "sid=42; Path=/; HttpOnly");
    jar.Store("a.example", "lang=zh");
    EXPECT_EQ(jar.CookiesFor("a.example"), "lang=zh; sid=42");
    EXPECT_EQ(jar.CookiesFor("b.example"), "");
}

TEST(CookieJarTest, ALaterCookieReplacesOneOfTheSameName) {
    CookieJar jar;
    jar.Store("h", "sid=1");
    jar.Store("h", "sid=2");
    EXPECT_EQ(jar.CookiesFor("h"), "sid=2");
}

TEST(CookieJarTest, ExpiredCookiesAreDroppedOrNeverOffered) {
    CookieJar jar;
    const auto now = CookieJar::Clock::now();
    jar.Store("h", "sid=1", now);
    jar.Store("h", "sid=gone; Max-Age=0", now);
    jar.Store("h", "old=1; Expires=Thu, 01 Jan 1970 00:00:00 GMT", now);
    jar.Store("h", "short=1; Max-Age=60", now);
    EXPECT_EQ(jar.CookiesFor("h", now), "short=1");
    EXPECT_EQ(jar.CookiesFor("h", now + 61s), "");
}

TEST(CookieJarTest, IgnoresLinesWithoutAName) {
    CookieJar jar;
    jar.Store("h", "novalue");
    jar.Store("h", "=1");
    jar.Store("", "a=1");
    EXPECT_EQ(jar.CookiesFor("h"), "");
}

}  // namespace
}  // namespace qinghe
