/*
 * Checks the way from gpsd's JSON messages to the lines a user sees, in two halves. The first
 * unpacks message text with gpsd's client library and looks at which kind of report ReportOf makes
 * of it. The second hands reports built by hand to a FixFollower, in order, since what it answers
 * depends on the reports before.
 */
#include "cli/fix_follower.hpp"
#include "cli/gpsd_report.hpp"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tessera::cli {
namespace {

// A message as gpsd sends it, unpacked by gpsd's own client library as gps_read unpacks it.
GpsdReport Report(const std::string& json) {
    // One structure serves every call, so set is cleared first: flags left by an earlier message
    // could otherwise make a text that does not parse look like news.
    static const auto data = std::make_unique<gps_data_t>();
    data->set = 0;
    std::vector<char> text(json.begin(), json.end());
    text.push_back('\0');
    gps_unpack(text.data(), data.get());
    return ReportOf(*data);
}

// The members must not be empty, as a comma already stands before them.
std::string Tpv(const std::string& members) {
    return R"({"class":"TPV","device":"/dev/ttyUSB0",)" + members + "}";
}

TEST(GpsdReportTest, AFixNeedsAModeOfTwoOrThreeAndBothCoordinatesOnTheGlobe) {
    struct Case {
        std::string json;
        int kind; // the index of the report's case: 0 NoNews, 1 NoFix, 2 Fix, 3 Greeting
    };
    // The limits themselves count as on the globe: latitude -90 and longitude 180 make a fix,
    // 90.000001 and -180.5 do not. Mode 1 means no fix even when coordinates come with it, and so
    // does an empty device list.
    const std::vector<Case> cases = {
        {Tpv(R"("mode":3,"lat":41.72917,"lon":-72.70833)"), 2},
        {Tpv(R"("mode":2,"lat":-90,"lon":180)"), 2},
        {Tpv(R"("mode":1)"), 1},
        {Tpv(R"("mode":1,"lat":41.72917,"lon":-72.70833)"), 1},
        {R"({"class":"DEVICES","devices":[]})", 1},
        // The mode not yet known, a fix without a coordinate, or one off the globe.
        {Tpv(R"("mode":0,"lat":41.72917,"lon":-72.70833)"), 0},
        {Tpv(R"("lat":41.72917,"lon":-72.70833)"), 0},
        {Tpv(R"("mode":3,"lat":41.72917)"), 0},
        {Tpv(R"("mode":3,"lon":-72.70833)"), 0},
        {Tpv(R"("mode":3,"lat":NaN,"lon":-72.70833)"), 0},
        {Tpv(R"("mode":3,"lat":41.72917,"lon":"x")"), 0},
        {Tpv(R"("mode":3,"lat":1e400,"lon":-72.70833)"), 0},
        {Tpv(R"("mode":3,"lat":90.000001,"lon":-72.70833)"), 0},
        {Tpv(R"("mode":3,"lat":41.72917,"lon":-180.5)"), 0},
        {Tpv(R"("mode":4,"lat":41.72917,"lon":-72.70833)"), 0},
        // What else gpsd says.
        {R"({"class":"VERSION","release":"3.22","rev":"3.22","proto_major":3,"proto_minor":14})",
         3},
        {R"({"class":"DEVICES","devices":[{"class":"DEVICE","path":"/dev/ttyUSB0"}]})", 0},
        {R"({"class":"WATCH","enable":true,"json":true})", 0},
        {R"({"class":"SKY","device":"/dev/ttyUSB0","satellites":[]})", 0},
        {R"({"class":"ERROR","message":"Unrecognized request"})", 0},
        {"not a message", 0},
        {"HTTP/1.1 400 Bad Request", 0},
    };
    for (const Case& c : cases) {
        // The index follows the order of the alternatives in GpsdReport, so reordering them means
        // renumbering the table.
        EXPECT_EQ(Report(c.json).index(), static_cast<std::size_t>(c.kind)) << c.json;
    }
}

TEST(GpsdReportTest, AFixKeepsItsPositionModeAndTimeToTheSecond) {
    const GpsdReport report =
        Report(Tpv(R"("mode":3,"time":"2026-07-04T18:02:11.750Z","lat":41.72917,"lon":-72.70833)"));
    const Fix& fix = std::get<Fix>(report);
    // Position takes the longitude first, the reverse of the order in the message.
    EXPECT_EQ(fix.position, (Position{-72.70833, 41.72917}));
    EXPECT_EQ(fix.mode, FixMode::ThreeD);
    // The fraction is cut off, not rounded: 11.750 seconds become 11.
    EXPECT_EQ(fix.time, "2026-07-04T18:02:11Z");

    // Copied, not bound by reference as above: the report is a temporary here and is gone after
    // this line.
    const Fix untimed = std::get<Fix>(Report(Tpv(R"("mode":2,"lat":0,"lon":0)")));
    EXPECT_EQ(untimed.mode, FixMode::TwoD);
    EXPECT_EQ(untimed.time, std::nullopt);
    EXPECT_EQ(ModeText(FixMode::TwoD), "2D");
    EXPECT_EQ(ModeText(FixMode::ThreeD), "3D");
}

Fix At(double longitude, double latitude) {
    return {{longitude, latitude}, FixMode::ThreeD, std::nullopt};
}

// The locators of the lines a run of reports brings, "no fix" for the word.
std::vector<std::string> Lines(LocatorPrecision precision, const std::vector<GpsdReport>& reports) {
    FixFollower follower(precision);
    std::vector<std::string> lines;
    for (const GpsdReport& report : reports) {
        if (const auto line = follower.Follow(report)) {
            const auto* fix = std::get_if<FixLine>(&*line);
            lines.push_back(fix != nullptr ? fix->locator : "no fix");
        }
    }
    return lines;
}

TEST(FixFollowerTest, ALineComesWithEveryChangeOfTheLocatorAndEveryLossOfTheFix) {
    // A drive east over a subsquare line and north over a square line, the fix lost on the way
    // and found again in the same subsquare.
    const std::vector<GpsdReport> drive = {
        NoNews{},           NoFix{},  NoFix{},           At(-72.71, 41.74),
        At(-72.70, 41.745), NoNews{}, At(-72.66, 41.74), NoFix{},
        NoNews{},           NoFix{},  At(-72.66, 41.74), At(-72.66, 42.01),
    };
    // The first NoFix gives a line and the second none. The next two fixes lie in 47 and 68 of
    // FN31pr, the third in FN31qr07; after the loss that same locator is announced again. NoNews
    // neither gives a line nor counts as a loss.
    EXPECT_EQ(Lines(LocatorPrecision::ExtendedSquare, drive),
              (std::vector<std::string>{"no fix", "FN31pr47", "FN31pr68", "FN31qr07", "no fix",
                                        "FN31qr07", "FN32qa02"}));
    // Coarser locators merge steps: the first two fixes share FN31pr and give one line here, and
    // all the fixes share FN in the last list, where just the loss brings a second line.
    EXPECT_EQ(
        Lines(LocatorPrecision::Subsquare, drive),
        (std::vector<std::string>{"no fix", "FN31pr", "FN31qr", "no fix", "FN31qr", "FN32qa"}));
    EXPECT_EQ(Lines(LocatorPrecision::Square, drive),
              (std::vector<std::string>{"no fix", "FN31", "no fix", "FN31", "FN32"}));
    EXPECT_EQ(Lines(LocatorPrecision::Field, drive),
              (std::vector<std::string>{"no fix", "FN", "no fix", "FN"}));
    // A fix from the start gets no "no fix" before it.
    EXPECT_EQ(Lines(LocatorPrecision::Subsquare, {At(0, 0), At(0, 0)}),
              (std::vector<std::string>{"JJ00aa"}));
}

TEST(FixFollowerTest, AFixLineCarriesTheFixItCameWith) {
    FixFollower follower(LocatorPrecision::Subsquare);
    const Fix fix{{-72.70833, 41.72917}, FixMode::TwoD, "2026-07-04T18:02:11Z"};
    const auto line = follower.Follow(fix);
    ASSERT_TRUE(line);
    const FixLine& shown = std::get<FixLine>(*line);
    EXPECT_EQ(shown.locator, "FN31pr");
    EXPECT_EQ(shown.fix.position, fix.position);
    EXPECT_EQ(shown.fix.mode, FixMode::TwoD);
    EXPECT_EQ(shown.fix.time, fix.time);
}

} // namespace
} // namespace tessera::cli
