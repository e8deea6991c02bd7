// tessera-cli watch against a real gpsd: gpsfake starts one on a free loopback port for each test
// and feeds it a receiver's NMEA log, sentence by sentence as the test asks for them, so that
// the watch is sure to be listening before the sentences it is to see.
#include "running_program.hpp"

#include <arpa/inet.h>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tessera::cli {
namespace {

// Generous for a loaded machine; every wait ends as soon as what it waits for has come.
constexpr double Patience = 15;

// A socket listening on a port of the loopback interface that the system chose.
struct Listener {
    int fd = -1;
    int port = 0;
};
Listener Listen(int backlog) {
    Listener listener{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(listener.fd, reinterpret_cast<sockaddr*>(&address), size);
    ::listen(listener.fd, backlog);
    ::getsockname(listener.fd, reinterpret_cast<sockaddr*>(&address), &size);
    listener.port = ntohs(address.sin_port);
    return listener;
}

// A port on the loopback interface that nothing listens on now.
int FreePort() {
    const Listener probe = Listen(1);
    ::close(probe.fd);
    return probe.port;
}

// The sentences a receiver sends, one cycle a second from 18:02:00 UTC on 4 July 2026: RMC, GGA
// and GSA, with a 3D fix or without one.
class NmeaLog {
public:
    static constexpr int SentencesPerCycle = 3;

    // `cycles` seconds at a position, in signed decimal degrees, or without a fix.
    NmeaLog& Stay(std::optional<std::pair<double, double>> position, int cycles) {
        for (int i = 0; i < cycles; ++i) {
            Cycle(position);
        }
        return *this;
    }
    const std::string& text() const { return text_; }
    int sentences() const { return seconds_ * SentencesPerCycle; }

private:
    void Cycle(std::optional<std::pair<double, double>> position) {
        char time[32];
        std::snprintf(time, sizeof time, "18%02d%02d.00", 2 + seconds_ / 60, seconds_ % 60);
        ++seconds_;
        if (!position) {
            Sentence("GPRMC," + std::string(time) + ",V,,,,,,,040726,,,N");
            Sentence("GPGGA," + std::string(time) + ",,,,,0,00,99.99,,,,,,");
            Sentence("GPGSA,A,1,,,,,,,,,,,,,99.99,99.99,99.99");
            return;
        }
        const std::string where =
            Degrees(position->second, 2, "NS") + "," + Degrees(position->first, 3, "EW");
        Sentence("GPRMC," + std::string(time) + ",A," + where + ",0.0,0.0,040726,,,A");
        Sentence("GPGGA," + std::string(time) + "," + where + ",1,08,0.9,100.0,M,-30.0,M,,");
        Sentence("GPGSA,A,3,01,02,03,04,05,06,07,08,,,,,1.5,0.9,1.2");
    }

    // NMEA's dddmm.mmmm and hemisphere letter.
    static std::string Degrees(double value, int width, const char* letters) {
        const double size = std::abs(value);
        const int whole = static_cast<int>(size);
        char text[32];
        std::snprintf(text, sizeof text, "%0*d%07.4f,%c", width, whole, (size - whole) * 60,
                      letters[value < 0 ? 1 : 0]);
        return text;
    }

    void Sentence(const std::string& body) {
        unsigned checksum = 0;
        for (const char c : body) {
            checksum ^= static_cast<unsigned char>(c);
        }
        char tail[8];
        std::snprintf(tail, sizeof tail, "*%02X\r\n", checksum);
        text_ += "$" + body + tail;
    }

    std::string text_;
    int seconds_ = 0;
};

// gpsd started by gpsfake on `port`, fed from `log` a sentence at a time. gpsfake and gpsd run in
// a process group of their own, with gpsfake's control socket in `folder`, so that nothing of
// them outlives the test. With `endsWithLog`, gpsfake stops gpsd a second after the last
// sentence, as when a receiver's log runs out.
class FakeGpsd {
public:
    FakeGpsd(const std::filesystem::path& folder, int port, const NmeaLog& log, bool endsWithLog)
        // gpsfake ends every log with a line of its own, "# EOF".
        : left_(log.sentences() + 1) {
        const auto file = folder / ("receiver-" + std::to_string(port) + ".nmea");
        std::ofstream(file, std::ios::binary) << log.text();
        std::vector<std::string> args = {"-1", "-l", "-i", "-q", "-P", std::to_string(port)};
        if (endsWithLog) {
            args.insert(args.end(), {"-W", "1"});
        }
        args.push_back(file.string());
        gpsfake_.emplace(TESSERA_GPSFAKE, args, SpawnOptions{{"TMPDIR=" + folder.string()}, true});
    }

    // Whether gpsd is up and gpsfake asks for the first sentence.
    bool Ready() { return asked_ || (asked_ = Asked()); }

    // Feeds the next `cycles` cycles of the log; false when gpsfake stopped asking for them.
    bool FeedCycles(int cycles) { return Feed(cycles * NmeaLog::SentencesPerCycle); }
    bool FeedRest() { return Feed(left_); }

    // Whether gpsfake ended, and gpsd with it.
    bool Ended() { return gpsfake_->Wait(SecondsFromNow(Patience)).has_value(); }

private:
    // gpsfake prompts before each sentence it feeds, and the answer feeds it.
    bool Asked() {
        return gpsfake_->ReadUntil(RunningProgram::Out, "? ", SecondsFromNow(Patience)).has_value();
    }
    bool Feed(int count) {
        for (int i = 0; i < count; ++i) {
            if (!Ready() || !gpsfake_->Write("\n")) {
                return false;
            }
            asked_ = false;
            --left_;
        }
        return true;
    }

    std::optional<RunningProgram> gpsfake_;
    int left_;
    bool asked_ = false;
};

// The next line the watch writes, without its line feed; "" when none comes in time.
std::string NextLine(RunningProgram& watch, RunningProgram::Stream stream = RunningProgram::Out) {
    const auto line = watch.ReadLine(stream, SecondsFromNow(Patience));
    return line ? line->substr(0, line->size() - 1) : "";
}

// Feeds cycles of the log one at a time until each watch has written a line, which then comes
// back for each; at most `cycles` cycles.
std::vector<std::string> FeedUntilEachWrites(FakeGpsd& gpsd, int cycles,
                                             const std::vector<RunningProgram*>& watches) {
    std::vector<std::string> lines(watches.size());
    for (int cycle = 0; cycle < cycles; ++cycle) {
        if (!gpsd.FeedCycles(1)) {
            break;
        }
        bool all = true;
        for (std::size_t i = 0; i < watches.size(); ++i) {
            if (lines[i].empty()) {
                if (const auto line =
                        watches[i]->ReadLine(RunningProgram::Out, SecondsFromNow(0.3))) {
                    lines[i] = line->substr(0, line->size() - 1);
                }
            }
            all = all && !lines[i].empty();
        }
        if (all) {
            break;
        }
    }
    return lines;
}

// The processor time a process has used so far, in seconds.
double ProcessorSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // After the command name in parentheses: state and 10 more fields, then user and system time.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 0; i < 11; ++i) {
        fields >> field;
    }
    long user = 0;
    long system = 0;
    fields >> user >> system;
    return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// Waiting, whether for gpsd's next report or for the next try to reach it, takes no processor
// time to speak of; a watch that spun would use all of a second's.
void ExpectIdleWhileWaiting(const RunningProgram& watch) {
    const double before = ProcessorSeconds(watch.pid());
    ::usleep(1000 * 1000);
    EXPECT_LT(ProcessorSeconds(watch.pid()) - before, 0.25);
}

// Ends a watch with `signal`: status 0, nothing written after what the test has read.
void ExpectEndsCleanly(RunningProgram& watch, int signal) {
    const std::string out = watch.Seen(RunningProgram::Out);
    watch.Signal(signal);
    EXPECT_EQ(watch.Wait(SecondsFromNow(Patience)), 0) << "signal " << signal;
    EXPECT_EQ(watch.Seen(RunningProgram::Out), out);
}

const std::string Header = "locator\tlongitude\tlatitude\tmode\ttime";

// The watch of a test, on the test's own loopback port.
class WatchTest : public ::testing::Test {
protected:
    void SetUp() override { port_ = FreePort(); }

    std::unique_ptr<RunningProgram> Watch(std::vector<std::string> args) {
        args.insert(args.begin(), {"watch", "--gpsd", Address()});
        return std::make_unique<RunningProgram>(TESSERA_CLI_PROGRAM, args);
    }

    std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

    // gpsd is out of reach for the reason `why`: --once gives up at once, saying why, and the
    // watch says so once, writes "no fix" and keeps trying, waiting in between, until `signal`
    // ends it.
    void ExpectOutOfReach(const std::string& why, int signal) {
        auto once = Watch({"--once"});
        EXPECT_EQ(once->Wait(SecondsFromNow(Patience)), 2);
        const std::string said = "tessera-cli: gpsd at " + Address() + " cannot be reached";
        EXPECT_EQ(once->Seen(RunningProgram::Err), said + ": " + why + "\n");

        auto watch = Watch({});
        EXPECT_EQ(NextLine(*watch), Header);
        EXPECT_EQ(NextLine(*watch), "no fix");
        const std::string again = said + " (" + why + "); trying again until it answers";
        EXPECT_EQ(NextLine(*watch, RunningProgram::Err), again);
        // Tries at once and 1 and 3 seconds later have failed by now, without a word more.
        for (int second = 0; second < 3; ++second) {
            ExpectIdleWhileWaiting(*watch);
        }
        ExpectEndsCleanly(*watch, signal);
        EXPECT_EQ(watch->Seen(RunningProgram::Err), again + "\n");
    }

    int port_ = 0;
};

// ... and a real gpsd on that port.
class WatchGpsdTest : public WatchTest {
protected:
    void SetUp() override {
        if (std::string(TESSERA_GPSFAKE).empty() || std::string(TESSERA_GPSD).empty()) {
            GTEST_SKIP() << "gpsd cannot be started for the watch: it needs gpsd and gpsfake "
                            "(Debian's gpsd and gpsd-clients)";
        }
        WatchTest::SetUp();
        folder_ = std::filesystem::temp_directory_path() /
                  ("tessera-watch-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        if (!folder_.empty()) {
            std::filesystem::remove_all(folder_);
        }
    }

    FakeGpsd& StartGpsd(const NmeaLog& log, bool endsWithLog = false) {
        gpsd_.emplace(folder_, port_, log, endsWithLog);
        if (!gpsd_->Ready()) {
            ADD_FAILURE() << "gpsd did not start through gpsfake on port " << port_;
        }
        return *gpsd_;
    }

    std::filesystem::path folder_;
    std::optional<FakeGpsd> gpsd_;
};

// A 3D fix's line on 4 July 2026, in text and in JSON.
std::string FixText(const std::string& locator, const std::string& longitude,
                    const std::string& latitude, const std::string& time) {
    return locator + "\t" + longitude + "\t" + latitude + "\t3D\t2026-07-04T" + time + "Z";
}
std::string FixJson(const std::string& locator, const std::string& longitude,
                    const std::string& latitude, const std::string& time) {
    return R"({"locator":")" + locator + R"(","longitude":)" + longitude + R"(,"latitude":)" +
           latitude + R"(,"mode":"3D","time":"2026-07-04T)" + time + R"(Z"})";
}

// A drive east over a subsquare line (FN31pr to FN31qr), then north over a square line (to
// FN32qa).
NmeaLog Drive() {
    return NmeaLog()
        .Stay({{-72.71, 41.74}}, 30)
        .Stay({{-72.66, 41.74}}, 4)
        .Stay({{-72.66, 42.01}}, 4);
}

TEST_F(WatchGpsdTest, FollowsADriveOverASubsquareAndASquareLine) {
    FakeGpsd& gpsd = StartGpsd(Drive());
    auto subsquares = Watch({});
    auto squares = Watch({"--precision", "4"});
    auto json = Watch({"--json"});
    EXPECT_EQ(NextLine(*subsquares), Header);
    EXPECT_EQ(NextLine(*squares), Header);
    // The first fix line comes with whichever second gpsd sent first after the watch asked, and
    // before the receiver's first mode message gpsd may take the fix for 2D.
    const auto first = FeedUntilEachWrites(gpsd, 30, {subsquares.get(), squares.get(), json.get()});
    EXPECT_TRUE(first[0].starts_with("FN31pr\t-72.71000\t41.74000\t")) << first[0];
    EXPECT_TRUE(first[1].starts_with("FN31\t-72.71000\t41.74000\t")) << first[1];
    EXPECT_TRUE(first[2].starts_with(
        R"({"locator":"FN31pr","longitude":-72.71000,"latitude":41.74000,"mode":)"))
        << first[2];

    ASSERT_TRUE(gpsd.FeedRest());
    EXPECT_EQ(NextLine(*subsquares), FixText("FN31qr", "-72.66000", "41.74000", "18:02:30"));
    EXPECT_EQ(NextLine(*subsquares), FixText("FN32qa", "-72.66000", "42.01000", "18:02:34"));
    EXPECT_EQ(NextLine(*squares), FixText("FN32", "-72.66000", "42.01000", "18:02:34"));
    EXPECT_EQ(NextLine(*json), FixJson("FN31qr", "-72.66000", "41.74000", "18:02:30"));
    EXPECT_EQ(NextLine(*json), FixJson("FN32qa", "-72.66000", "42.01000", "18:02:34"));

    ExpectIdleWhileWaiting(*subsquares);
    ExpectEndsCleanly(*subsquares, SIGTERM);
    ExpectEndsCleanly(*squares, SIGTERM);
    ExpectEndsCleanly(*json, SIGINT);
    for (const auto* watch : {subsquares.get(), squares.get(), json.get()}) {
        EXPECT_EQ(watch->Seen(RunningProgram::Err), "");
    }
}

TEST_F(WatchGpsdTest, SaysNoFixOnceWhileThereIsNone) {
    // No fix from the start, a fix, the fix lost for a while, and found again further north.
    FakeGpsd& gpsd = StartGpsd(NmeaLog()
                                   .Stay(std::nullopt, 30)
                                   .Stay({{-72.71, 41.74}}, 4)
                                   .Stay(std::nullopt, 4)
                                   .Stay({{-72.71, 41.76}}, 4));
    // Started first, so that it listens before the others have their first line: it writes
    // nothing until the fix.
    auto once = Watch({"--once"});
    auto watch = Watch({});
    auto json = Watch({"--json"});
    EXPECT_EQ(NextLine(*watch), Header);
    EXPECT_EQ(FeedUntilEachWrites(gpsd, 30, {watch.get(), json.get()}),
              (std::vector<std::string>{"no fix", R"({"mode":"no fix"})"}));
    ASSERT_TRUE(gpsd.FeedRest());
    EXPECT_EQ(NextLine(*watch), FixText("FN31pr", "-72.71000", "41.74000", "18:02:30"));
    EXPECT_EQ(NextLine(*watch), "no fix");
    EXPECT_EQ(NextLine(*watch), FixText("FN31ps", "-72.71000", "41.76000", "18:02:38"));
    EXPECT_EQ(NextLine(*json), FixJson("FN31pr", "-72.71000", "41.74000", "18:02:30"));
    EXPECT_EQ(NextLine(*json), R"({"mode":"no fix"})");
    EXPECT_EQ(NextLine(*json), FixJson("FN31ps", "-72.71000", "41.76000", "18:02:38"));
    // For a status bar: the first fix's locator alone, then the end.
    EXPECT_EQ(once->Wait(SecondsFromNow(Patience)), 0);
    EXPECT_EQ(once->Seen(RunningProgram::Out), "FN31pr\n");
    ExpectEndsCleanly(*watch, SIGINT);
    ExpectEndsCleanly(*json, SIGTERM);
    for (const auto* w : {watch.get(), json.get(), once.get()}) {
        EXPECT_EQ(w->Seen(RunningProgram::Err), "");
    }
}

TEST_F(WatchGpsdTest, OnceGivesUpWhenNoFixComesInTime) {
    StartGpsd(NmeaLog().Stay(std::nullopt, 1));
    auto once = Watch({"--once", "--timeout", "1"});
    EXPECT_EQ(once->Wait(SecondsFromNow(Patience)), 1);
    EXPECT_EQ(once->Seen(RunningProgram::Out), "");
    EXPECT_EQ(once->Seen(RunningProgram::Err),
              "tessera-cli: no fix came from gpsd at " + Address() + " within 1 s\n");
}

TEST_F(WatchTest, NothingListeningIsSaidOnceWhileTheWatchTriesAgain) {
    ExpectOutOfReach("nothing answers there", SIGINT);
    // The header line, like every command's, goes with --no-header.
    auto bare = Watch({"--no-header"});
    EXPECT_EQ(NextLine(*bare), "no fix");
}

TEST_F(WatchGpsdTest, GpsdGoingAwayIsSaidOnceAndTheWatchConnectsAgain) {
    // The first receiver's log ends without a fix, and gpsd with it.
    FakeGpsd& first = StartGpsd(NmeaLog().Stay(std::nullopt, 10), true);
    auto once = Watch({"--once"});
    auto watch = Watch({});
    EXPECT_EQ(NextLine(*watch), Header);
    EXPECT_EQ(FeedUntilEachWrites(first, 10, {watch.get()}), std::vector<std::string>{"no fix"});
    ASSERT_TRUE(first.FeedRest());
    ASSERT_TRUE(first.Ended());
    const std::string gone =
        "tessera-cli: gpsd at " + Address() + " went away; trying again until it answers";
    EXPECT_EQ(NextLine(*watch, RunningProgram::Err), gone);
    EXPECT_EQ(once->Wait(SecondsFromNow(Patience)), 2);
    EXPECT_EQ(once->Seen(RunningProgram::Err),
              "tessera-cli: gpsd at " + Address() + " went away before a fix came\n");

    // gpsd back on the same port, with a receiver that has a fix.
    FakeGpsd& second = StartGpsd(NmeaLog().Stay({{-72.71, 41.74}}, 40));
    EXPECT_EQ(FeedUntilEachWrites(second, 40, {watch.get()})[0].substr(0, 6), "FN31pr");
    EXPECT_EQ(NextLine(*watch, RunningProgram::Err),
              "tessera-cli: gpsd at " + Address() + " answers again");
    ExpectEndsCleanly(*watch, SIGTERM);
    EXPECT_EQ(watch->Seen(RunningProgram::Err),
              gone + "\ntessera-cli: gpsd at " + Address() + " answers again\n");
}

TEST_F(WatchTest, AHostThatDoesNotAnswerEndsOnceInTimeAndAStopSignalAnyWatch) {
    // A listener whose queue is full drops every further connection's first packet, as a host
    // that is down does: a connect waits there for minutes.
    const Listener full = Listen(0);
    port_ = full.port;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port_));
    std::vector<int> queued;
    for (int i = 0; i < 2; ++i) {
        queued.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        ::connect(queued.back(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    auto once = Watch({"--once", "--timeout", "1"});
    EXPECT_EQ(once->Wait(SecondsFromNow(Patience)), 2);
    EXPECT_EQ(once->Seen(RunningProgram::Err),
              "tessera-cli: gpsd at " + Address() + " cannot be reached: no answer in time\n");
    // Without --once the connect waits on, until a stop signal cuts it short.
    auto watch = Watch({});
    EXPECT_EQ(NextLine(*watch), Header);
    ExpectIdleWhileWaiting(*watch);
    ExpectEndsCleanly(*watch, SIGINT);
    EXPECT_EQ(watch->Seen(RunningProgram::Err), "");
    for (const int fd : queued) {
        ::close(fd);
    }
    ::close(full.fd);
}

// A peer on the port that writes `answer` to every connection and hangs up: a web server, say,
// or a daemon that greets as gpsd does and dies before it serves.
class NotGpsd {
public:
    explicit NotGpsd(std::string answer) : listener_(Listen(16)) {
        server_ = std::jthread([this, answer](std::stop_token stop) {
            while (!stop.stop_requested()) {
                pollfd waiting{listener_.fd, POLLIN, 0};
                if (::poll(&waiting, 1, 50) == 1) {
                    const int peer = ::accept4(listener_.fd, nullptr, nullptr, SOCK_CLOEXEC);
                    [[maybe_unused]] const ssize_t put =
                        ::write(peer, answer.data(), answer.size());
                    ::close(peer);
                    ++connections_;
                }
            }
        });
    }
    ~NotGpsd() {
        server_.request_stop();
        server_.join();
        ::close(listener_.fd);
    }
    int port() const { return listener_.port; }
    int connections() const { return connections_; }

private:
    Listener listener_;
    std::atomic<int> connections_ = 0;
    std::jthread server_;
};

TEST_F(WatchTest, APeerThatDoesNotServeAsGpsdIsSaidOnceAndTriedAgainLater) {
    const struct {
        std::string answer;
        std::string why;
    } peers[] = {
        {"HTTP/1.1 400 Bad Request\r\n\r\n", "what answers there is not gpsd"},
        // gpsd's greeting, and the connection closed before the watch request is answered.
        {R"({"class":"VERSION","release":"3.22","rev":"3.22","proto_major":3,"proto_minor":14})"
         "\r\n",
         "it closed the connection at once"},
    };
    for (const auto& p : peers) {
        SCOPED_TRACE(p.why);
        const NotGpsd peer(p.answer);
        port_ = peer.port();
        ExpectOutOfReach(p.why, SIGTERM);
        // --once's try, and the watch's at once and 1 and 3 seconds later: not one after another.
        EXPECT_LE(peer.connections(), 6);
    }
}

} // namespace
} // namespace tessera::cli
