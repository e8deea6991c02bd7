#include "cli/gpsd_connection.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>

namespace tessera::cli {

std::variant<std::unique_ptr<GpsdConnection>, GpsdConnection::Failed>
GpsdConnection::Open(const GpsdAddress& address) {
    std::unique_ptr<GpsdConnection> connection(new GpsdConnection);
    gps_data_t& data = connection->data_;
    errno = 0;
    if (gps_open(address.host.c_str(), address.port.c_str(), &data) != 0) {
        return Failed{errno};
    }
    const int flags = ::fcntl(data.gps_fd, F_GETFL);
    if (flags < 0 || ::fcntl(data.gps_fd, F_SETFL, flags | O_NONBLOCK) != 0 ||
        gps_stream(&data, WATCH_ENABLE | WATCH_JSON, nullptr) != 0) {
        return Failed{errno};
    }
    return connection;
}

GpsdConnection::~GpsdConnection() {
    if (data_.privdata != nullptr) {
        gps_close(&data_);
    }
}

Arrival GpsdConnection::Next() {
    data_.set = 0;
    const int read = gps_read(&data_, nullptr, 0);
    if (read < 0) {
        return Gone{};
    }
    if (read == 0) {
        return Drained{};
    }
    return ReportOf(data_);
}

std::string FailureText(GpsdConnection::Failed failure) {
    switch (failure.error) {
    case NL_NOHOST:
        return "no such host";
    case NL_NOSERVICE:
        return "no such port";
    case NL_NOCONNECT:
        return "nothing answers there";
    default:
        break;
    }
    if (failure.error > 0) {
        return std::strerror(failure.error);
    }
    return gps_errstr(failure.error);
}

} // namespace tessera::cli
