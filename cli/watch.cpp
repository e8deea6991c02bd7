#include "cli/watch.hpp"

#include "cli/fix_follower.hpp"
#include "cli/gpsd_connection.hpp"
#include "cli/header_line.hpp"
#include "cli/io.hpp"
#include "cli/rows.hpp"
#include "cli/stop_signals.hpp"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tessera::cli {

void WriteRow(RowWriter& row, const FixLine& line) {
    row.Text("locator", line.locator);
    row.Degrees("longitude", line.fix.position.longitude);
    row.Degrees("latitude", line.fix.position.latitude);
    row.Text("mode", ModeText(line.fix.mode));
    if (line.fix.time) {
        row.Text("time", *line.fix.time);
    } else {
        row.Missing("time");
    }
}

void WriteRow(RowWriter& row, const NoFix&) {
    row.Text("mode", "no fix");
}

namespace {

constexpr int DefaultTimeout = 30;
constexpr auto FirstPause = std::chrono::seconds(1);
constexpr auto LongestPause = std::chrono::seconds(30);

using Clock = StopSignals::Clock;

// What ends a watch, with its status.
struct Ended {
    int status;
};

class Watch {
public:
    Watch(const Options& options, const Streams& streams)
        : options_(options), out_(streams.out), err_(streams.err),
          follower_(options.precision.value_or(LocatorPrecision::Subsquare)),
          where_(AddressText(options.gpsd)),
          timeout_(std::chrono::seconds(options.timeout.value_or(DefaultTimeout))) {
        if (options_.once) {
            deadline_ = Clock::now() + timeout_;
        }
    }

    int Run();

private:
    std::optional<Ended> Follow(GpsdConnection& connection, bool& answered);
    std::optional<Ended> OutOfReach(const std::string& why);
    std::optional<Ended> Show(const GpsdReport& report);
    void Say(std::string_view message);
    int Finish(int status);

    const Options& options_;
    Output out_;
    Output err_;
    FixFollower follower_;
    std::string where_;
    std::chrono::seconds timeout_;
    StopSignals stop_;
    std::optional<Clock::time_point> deadline_;
    // Whether the watch has said that gpsd is out of reach, and not yet that it answers again.
    bool outOfReach_ = false;
};

int Watch::Run() {
    if (!stop_.ready()) {
        Say("cannot watch for Ctrl+C: " + ErrorText(stop_.error()));
        return Finish(WrongUsage);
    }
    // A status bar's --once gets the locator alone, without a line naming it.
    if (!options_.once) {
        WriteHeader<FixLine>(out_.buffer(), options_);
        out_.Flush();
    }
    auto pause = FirstPause;
    while (!stop_.raised()) {
        auto opened = GpsdConnection::Open(options_.gpsd, deadline_);
        if (auto* connection = std::get_if<std::unique_ptr<GpsdConnection>>(&opened)) {
            bool answered = false;
            if (auto ended = Follow(**connection, answered)) {
                return Finish(ended->status);
            }
            // gpsd lost after it answered is tried again at once; out of reach, after the pause,
            // which grows while it stays away.
            if (answered) {
                pause = FirstPause;
                continue;
            }
        } else if (!stop_.raised()) {
            if (auto ended = OutOfReach(FailureText(std::get<GpsdConnection::Failed>(opened)))) {
                return Finish(ended->status);
            }
        }
        if (stop_.Wait(-1, Clock::now() + pause) == StopSignals::Wake::Stopped) {
            break;
        }
        pause = std::min(pause * 2, LongestPause);
    }
    return Finish(AllComputed);
}

// Reads the connection's reports until gpsd goes away or does not answer as gpsd (nullopt, to
// connect again), a stop signal comes, or the watch ends. `answered` tells whether the peer
// greeted as gpsd does and then answered the watch request (gpsd does so at once, with its
// devices): a peer that hangs up after its greeting alone is out of reach like one that hangs up
// at once, so that it is not tried again without a pause.
std::optional<Ended> Watch::Follow(GpsdConnection& connection, bool& answered) {
    bool greeted = false;
    for (;;) {
        switch (stop_.Wait(connection.fd(), deadline_)) {
        case StopSignals::Wake::Stopped:
            return Ended{AllComputed};
        case StopSignals::Wake::TimedOut:
            Say("no fix came from gpsd at " + where_ + " within " +
                std::to_string(timeout_.count()) + " s");
            return Ended{SomeRefused};
        case StopSignals::Wake::Readable:
            break;
        }
        for (;;) {
            Arrival arrival = connection.Next();
            if (std::holds_alternative<Drained>(arrival)) {
                break;
            }
            const auto* report = std::get_if<GpsdReport>(&arrival);
            if (!answered) {
                if (report == nullptr) {
                    return OutOfReach("it closed the connection at once");
                }
                if (!greeted) {
                    if (!std::holds_alternative<Greeting>(*report)) {
                        return OutOfReach("what answers there is not gpsd");
                    }
                    greeted = true;
                    continue;
                }
                answered = true;
                if (outOfReach_) {
                    Say("gpsd at " + where_ + " answers again");
                    outOfReach_ = false;
                }
            }
            if (report == nullptr) {
                if (options_.once) {
                    Say("gpsd at " + where_ + " went away before a fix came");
                    return Ended{WrongUsage};
                }
                Say("gpsd at " + where_ + " went away; trying again until it answers");
                outOfReach_ = true;
                return Show(NoFix{});
            }
            if (auto ended = Show(*report)) {
                return ended;
            }
        }
    }
}

// Says once that gpsd cannot be reached, and why; "no fix" follows. With --once that ends the
// watch.
std::optional<Ended> Watch::OutOfReach(const std::string& why) {
    if (options_.once) {
        Say("gpsd at " + where_ + " cannot be reached: " + why);
        return Ended{WrongUsage};
    }
    if (!outOfReach_) {
        Say("gpsd at " + where_ + " cannot be reached (" + why +
            "); trying again until it answers");
        outOfReach_ = true;
    }
    return Show(NoFix{});
}

// Writes the line a report brings, if any.
std::optional<Ended> Watch::Show(const GpsdReport& report) {
    const auto line = follower_.Follow(report);
    if (!line) {
        return std::nullopt;
    }
    const auto* fix = std::get_if<FixLine>(&*line);
    if (options_.once && fix == nullptr) {
        return std::nullopt;
    }
    std::string& out = out_.buffer();
    if (options_.once && options_.format == Format::Text) {
        // For a status bar: the locator alone.
        out += fix->locator;
        out += '\n';
    } else {
        RowWriter row(out, options_.format, {});
        std::visit([&row](const auto& shown) { WriteRow(row, shown); }, *line);
        row.End();
    }
    out_.Flush();
    if (out_.error() != 0) {
        return Ended{WrongUsage};
    }
    if (options_.once) {
        return Ended{AllComputed};
    }
    return std::nullopt;
}

void Watch::Say(std::string_view message) {
    SayAtOnce(err_, message);
}

int Watch::Finish(int status) {
    return FinishOutputs(out_, err_, status, [this](std::string_view message) { Say(message); });
}

} // namespace

int RunWatch(const Options& options, const Streams& streams) {
    Watch watch(options, streams);
    return watch.Run();
}

} // namespace tessera::cli
