/*
 * Checks how a gpsd address given as text is split into host and port, and how it is written back
 * for messages. One table runs accepted texts through ParseGpsdAddress and then AddressText; the
 * other lists texts that must give no address at all.
 */
#include "cli/gpsd_address.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tessera::cli {
namespace {

TEST(GpsdAddressTest, HostsPortsAndHowMessagesNameThem) {
    struct Case {
        std::string text;
        std::string host;
        std::string port;
        std::string shown;
    };
    // Several colons without brackets make the whole text the host, so "::1" gets the default port
    // 2947, while "[::1]" may be followed by a port. Bytes outside ASCII stay raw in host and are
    // escaped in shown.
    const std::vector<Case> cases = {
        {"localhost", "localhost", "2947", "localhost:2947"},
        {"gps.example.org:3000", "gps.example.org", "3000", "gps.example.org:3000"},
        {"127.0.0.1:1", "127.0.0.1", "1", "127.0.0.1:1"},
        {"10.0.0.2:65535", "10.0.0.2", "65535", "10.0.0.2:65535"},
        {"::1", "::1", "2947", "[::1]:2947"},
        {"[::1]", "::1", "2947", "[::1]:2947"},
        {"[fe80::1%eth0]:2948", "fe80::1%eth0", "2948", "[fe80::1%eth0]:2948"},
        {"h\xc3\xa9te", "h\xc3\xa9te", "2947", "h\\xc3\\xa9te:2947"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto address = ParseGpsdAddress(c.text);
        ASSERT_TRUE(address);
        EXPECT_EQ(address->host, c.host);
        EXPECT_EQ(address->port, c.port);
        EXPECT_EQ(AddressText(*address), c.shown);
    }
}

TEST(GpsdAddressTest, RefusesWhatNamesNoHostOrPort) {
    // A blank or control byte also keeps out the client library's names of its other sources.
    for (const std::string text :
         {"", ":2947", "localhost:", "localhost:0", "localhost:65536", "localhost:02947",
          "localhost:29x7", "localhost:-1", "localhost:+2947", "[::1", "[::1]2947", "[]:2947",
          "[::1]:", "shared memory", "DBUS export", "host\tname", "host\x7f"}) {
        EXPECT_EQ(ParseGpsdAddress(text), std::nullopt) << text;
    }
}

} // namespace
} // namespace tessera::cli
