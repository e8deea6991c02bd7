/*
 * Splits an address text into host and port and joins them again for messages. Parsing checks only
 * the form and looks nothing up.
 */
#include "cli/gpsd_address.hpp"

#include "cli/text.hpp"

#include <algorithm>

namespace tessera::cli {

namespace {

bool IsPort(std::string_view text) {
    // At most five digits keep stoi within range: 70000 passes here and fails the comparison
    // below. Refusing a leading 0 also excludes port 0.
    if (text.empty() || text.size() > 5 || text.front() == '0' ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    return std::stoi(std::string(text)) <= 65535;
}

} // namespace

std::optional<GpsdAddress> ParseGpsdAddress(std::string_view text) {
    GpsdAddress address;
    std::string_view host = text;
    std::string_view port;
    bool hasPort = false;
    if (text.starts_with('[')) {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        // For "[::1]:2947" the bracket closes at index 4, so the host is the 3 characters "::1"
        // and the rest is ":2947".
        host = text.substr(1, close - 1);
        const std::string_view rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (!rest.starts_with(':')) {
                return std::nullopt;
            }
            port = rest.substr(1);
            hasPort = true;
        }
    } else if (const std::size_t colon = text.find(':');
               colon != std::string_view::npos &&
               text.find(':', colon + 1) == std::string_view::npos) {
        // One colon parts host and port; more make a bare IPv6 address.
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
        hasPort = true;
    }
    // No host name holds a blank or a control byte; the client library would take "shared
    // memory" and "DBUS export" for sources other than a socket.
    const bool oddByte = std::any_of(host.begin(), host.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control bytes,
        // refusing a host name in UTF-8.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
    // hasPort tells "host:" from "host": the first has an empty port and is refused, the second
    // keeps the default.
    if (host.empty() || oddByte || (hasPort && !IsPort(port))) {
        return std::nullopt;
    }
    address.host = host;
    if (hasPort) {
        address.port = port;
    }
    return address;
}

std::string AddressText(const GpsdAddress& address) {
    std::string text;
    const bool bracketed = address.host.find(':') != std::string::npos;
    if (bracketed) {
        text += '[';
    }
    AppendPrintable(text, address.host);
    if (bracketed) {
        text += ']';
    }
    text += ':';
    text += address.port;
    return text;
}

} // namespace tessera::cli
