// Completing the caller's header lines.
#include <gtest/gtest.h>

#include "net/request_headers.h"

namespace qinghe {
namespace {

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(RequestHeadersTest, AddsTheThreeMissingLines) {
    const std::string headers = CompleteRequestHeaders("", "http://h:80/x");
    EXPECT_EQ(Count(headers, "Accept: "), 1);
    EXPECT_NE(headers.find("*/*\r\n"), std::string::npos);
    EXPECT_NE(headers.find("Referer: http://h:80/x\r\n"), std::string::npos);
    EXPECT_NE(headers.find("Accept-Language: zh-cn\r\n"), std::string::npos);
}

TEST(RequestHeadersTest, KeepsTheCallersLinesWhateverTheirCase) {
    const std::string headers = CompleteRequestHeaders(
        "referer: http://elsewhere/\r\nACCEPT: text/html\r\naccept-language: en\r\nX-A: 1\r\n",
        "http://h:80/x");
    EXPECT_EQ(headers,
              "referer: http://elsewhere/\r\nACCEPT: text/html\r\naccept-language: en\r\n"
              "X-A: 1\r\n");
}

TEST(RequestHeadersTest, EndsEveryLineInCrLf) {
    EXPECT_EQ(HeaderLines("A: 1\nB: 2\r\n\r\nC: 3"),
              (std::vector<std::string>{"A: 1", "B: 2", "C: 3"}));
    const std::string headers = CompleteRequestHeaders("X-A: 1", "r");
    EXPECT_EQ(headers.rfind("X-A: 1\r\n", 0), 0u);
}

TEST(RequestHeadersTest, BodyLinesKeepAGivenContentType) {
    EXPECT_EQ(BodyHeaders("", 5),
              "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 5\r\n");
    EXPECT_EQ(BodyHeaders("content-type: text/plain\r\n", 12), "Content-Length: 12\r\n");
}

}  // namespace
}  // namespace qinghe
