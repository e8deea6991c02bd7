#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessera::cli {

// Where gpsd listens: a host name or address and a TCP port, as texts for the client library.
struct GpsdAddress {
    std::string host = "localhost";
    std::string port = "2947";

    friend bool operator==(const GpsdAddress&, const GpsdAddress&) = default;
};

// Reads HOST[:PORT]: a name or IPv4 address with an optional port, or an IPv6 address, in
// brackets when a port follows ([::1]:2947). The port is a number from 1 to 65535; without one,
// gpsd's own 2947. nullopt for an empty host, one with a blank or control byte, or a port that
// is not such a number.
std::optional<GpsdAddress> ParseGpsdAddress(std::string_view text);

// HOST:PORT as messages name it, an IPv6 address in brackets; bytes that could act on a
// terminal shown as \xNN.
std::string AddressText(const GpsdAddress& address);

} // namespace tessera::cli
