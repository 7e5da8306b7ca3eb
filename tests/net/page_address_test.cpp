// Taking an address apart into host, port and path, and writing it for the wire.
#include <gtest/gtest.h>

#include <ostream>

#include "net/page_address.h"

namespace qinghe {
namespace {

struct AddressCase {
    const char* address;
    PageAddress parsed;
};

void PrintTo(const AddressCase& c, std::ostream* out) {
    *out << '"' << c.address << '"';
}

class PageAddressTest : public testing::TestWithParam<AddressCase> {};

TEST_P(PageAddressTest, TakesHostPortAndPath) {
    EXPECT_EQ(ParsePageAddress(GetParam().address), GetParam().parsed);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, PageAddressTest,
    testing::Values(AddressCase{"http://dict.example.com:8080/s?wd=Mary&x=1",
                                {"dict.example.com", 8080, "/s?wd=Mary&x=1"}},
                    AddressCase{"http://dict.example.com", {"dict.example.com", 80, "/"}},
                    AddressCase{"http://dict.example.com:81", {"dict.example.com", 81, "/"}},
                    AddressCase{"http://Dict.EXAMPLE.com/Path/To",
                                {"dict.example.com", 80, "/Path/To"}},
                    AddressCase{"HTTP://dict.example.com/a", {"dict.example.com", 80, "/a"}},
                    AddressCase{"dict.example.com/s?wd=Ann", {"dict.example.com", 80, "/s?wd=Ann"}},
                    AddressCase{"dict.example.com", {"dict.example.com", 80, "/"}},
                    // Only the host part is searched for a port: a colon in the path is path.
                    AddressCase{"http://host/a:b", {"host", 80, "/a:b"}},
                    AddressCase{"http://host:http/", {"host", 0, "/"}},
                    AddressCase{"http://host:99999/", {"host", 0, "/"}},
                    AddressCase{"", {"", 80, "/"}}));

TEST(WireAddressTest, EncodesWhatARequestLineCannotHold) {
    EXPECT_EQ(WireAddress({"dict.example.com", 80, "/s?wd=Mary Ann"}),
              "http://dict.example.com:80/s?wd=Mary%20Ann");
    EXPECT_EQ(WireAddress({"h", 8080, "/s?wd=Zo\xC3\xAB\"<\r\n"}),
              "http://h:8080/s?wd=Zo%C3%AB%22%3C%0D%0A");
    EXPECT_EQ(WireAddress({"h", 80, "/a/b?x=1&y=%41"}), "http://h:80/a/b?x=1&y=%41");
}

}  // namespace
}  // namespace qinghe
