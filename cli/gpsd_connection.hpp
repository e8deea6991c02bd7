#pragma once

#include "cli/gpsd_address.hpp"
#include "cli/gpsd_report.hpp"

#include <chrono>
#include <gps.h>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace tessera::cli {

// Nothing more has arrived for now.
struct Drained {};
// gpsd closed the connection, or it broke.
struct Gone {};

using Arrival = std::variant<GpsdReport, Drained, Gone>;

// A connection to gpsd through its client library, watching the receivers' reports as JSON.
// Reading never waits: the socket does not block, so that a read that finds half a message
// comes back for the caller to wait on the socket, beside whatever else it waits for.
class GpsdConnection {
public:
    // Connects and asks gpsd to stream its reports, giving up at `until` (ETIMEDOUT): a host that
    // does not answer would keep a connect waiting for minutes. `error` is the library's code (or
    // an errno) of a connection that failed.
    struct Failed {
        int error = 0;
    };
    using Clock = std::chrono::steady_clock;
    static std::variant<std::unique_ptr<GpsdConnection>, Failed>
    Open(const GpsdAddress& address, std::optional<Clock::time_point> until);

    ~GpsdConnection();
    GpsdConnection(const GpsdConnection&) = delete;
    GpsdConnection& operator=(const GpsdConnection&) = delete;

    // The socket to wait on.
    int fd() const { return data_.gps_fd; }

    // The next message that has arrived, as a report.
    Arrival Next();

private:
    GpsdConnection() = default;

    gps_data_t data_{};
};

// Why a connection failed, in words: "nothing answers there", "no such host", "no answer in
// time".
std::string FailureText(GpsdConnection::Failed failure);

} // namespace tessera::cli
