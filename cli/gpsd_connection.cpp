/*
 * Connects to gpsd through its client library and reads its messages one at a time. Open bounds
 * the blocking connect with a SIGALRM timer, then makes the socket non-blocking and asks for the
 * JSON stream. Next has the library unpack a message into data_ and lets ReportOf interpret it.
 * The signal handler, the timer and alarmRang belong to the whole process, so two Alarms must not
 * live at once.
 */
#include "cli/gpsd_connection.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/time.h>

namespace tessera::cli {

namespace {

// The handler does nothing but set this flag, of a type that a signal handler may write.
volatile std::sig_atomic_t alarmRang = 0;

void NoteAlarm(int) {
    alarmRang = 1;
}

// While it lives, SIGALRM comes at `until` and then every 10 ms, and, its handler installed
// without SA_RESTART, cuts short whatever call then waits: the client library tries a host's
// addresses one after another, each with a connect of its own.
class Alarm {
public:
    explicit Alarm(GpsdConnection::Clock::time_point until) {
        alarmRang = 0;
        struct sigaction action {};
        action.sa_handler = NoteAlarm;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGALRM, &action, &former_);
        // At least a microsecond: a timer of 0 would never ring.
        const auto left = std::max(std::chrono::duration_cast<std::chrono::microseconds>(
                                       until - GpsdConnection::Clock::now()),
                                   std::chrono::microseconds(1));
        itimerval timer{};
        timer.it_value.tv_sec = static_cast<time_t>(left.count() / 1000000);
        // The microseconds must stay below a million: 2500000 left becomes 2 s and 500000 µs.
        timer.it_value.tv_usec = static_cast<suseconds_t>(left.count() % 1000000);
        // A single signal could fall between two connects and interrupt neither; the repeats reach
        // the next one that waits.
        timer.it_interval.tv_usec = 10000;
        ::setitimer(ITIMER_REAL, &timer, nullptr);
    }
    ~Alarm() {
        // The timer stops before the former handler returns, since a late SIGALRM under the
        // default action would end the process.
        const itimerval off{};
        ::setitimer(ITIMER_REAL, &off, nullptr);
        ::sigaction(SIGALRM, &former_, nullptr);
    }
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;

    bool rang() const { return alarmRang != 0; }

private:
    struct sigaction former_ {};
};

} // namespace

std::variant<std::unique_ptr<GpsdConnection>, GpsdConnection::Failed>
GpsdConnection::Open(const GpsdAddress& address, std::optional<Clock::time_point> until) {
    if (until && Clock::now() >= *until) {
        return Failed{ETIMEDOUT};
    }
    std::unique_ptr<GpsdConnection> connection(new GpsdConnection);
    gps_data_t& data = connection->data_;
    std::optional<Alarm> alarm;
    if (until) {
        alarm.emplace(*until);
    }
    errno = 0;
    if (gps_open(address.host.c_str(), address.port.c_str(), &data) != 0) {
        // The alarm is asked first, because an interrupted connect leaves some other error than a
        // timeout in errno.
        return Failed{alarm && alarm->rang() ? ETIMEDOUT : errno};
    }
    // Stopped once connected, so that the signals do not interrupt the calls below or the caller's
    // own waits.
    alarm.reset();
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
    case ETIMEDOUT:
        return "no answer in time";
    default:
        break;
    }
    // Errno values are positive and the library's own codes negative, so the sign picks the table
    // of messages.
    if (failure.error > 0) {
        return std::strerror(failure.error);
    }
    return gps_errstr(failure.error);
}

} // namespace tessera::cli
