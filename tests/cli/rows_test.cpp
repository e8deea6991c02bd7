#include "cli/rows.hpp"

#include <gtest/gtest.h>
#include <string>

namespace tessera::cli {
namespace {

// A row is gathered in pieces before it reaches the output. Names of every length up to well
// past what is gathered at a time put each later piece across the point where it is handed on;
// the row must still come out whole, in order, after what the output already held.
TEST(RowWriterTest, RowsOfEveryLengthComeOutWhole) {
    for (std::size_t length = 0; length <= 600; ++length) {
        SCOPED_TRACE(length);
        const std::string name(length, 'n');
        const std::string locator = std::string(length % 7, 'x') + "\x01";
        for (const Format format : {Format::Text, Format::Json}) {
            std::string out = "before\n";
            RowWriter row(out, format, {7, name});
            row.Text("locator", locator);
            row.Whole("bearing", 36);
            row.Whole("kilometers", 19970);
            row.Flag("same_station", false, "same", "different");
            row.Number("longitude", -0.1);
            row.End();
            const std::string x(length % 7, 'x');
            if (format == Format::Text) {
                EXPECT_EQ(out, "before\n" + name + "\t" + x + " \t36\t19970\tdifferent\n");
            } else {
                EXPECT_EQ(out, "before\n{\"line\":7,\"name\":\"" + name + "\",\"locator\":\"" + x +
                                   "\\u0001\",\"bearing\":36,\"kilometers\":19970,"
                                   "\"same_station\":false,\"longitude\":-0.1}\n");
            }
        }
    }
}

// Degrees round to 5 places, without a sign on the 0 a hair west or south of it.
TEST(RowWriterTest, DegreesToFivePlaces) {
    for (const Format format : {Format::Text, Format::Json}) {
        std::string out;
        RowWriter row(out, format, {});
        for (const double degrees : {-72.708333333, 41.729166666, -0.000004, 0.000004, -180.0}) {
            row.Degrees("d", degrees);
        }
        row.End();
        if (format == Format::Text) {
            EXPECT_EQ(out, "-72.70833\t41.72917\t0.00000\t0.00000\t-180.00000\n");
        } else {
            EXPECT_EQ(out, R"({"d":-72.70833,"d":41.72917,"d":0.00000,"d":0.00000,"d":-180.00000})"
                           "\n");
        }
    }
}

} // namespace
} // namespace tessera::cli
