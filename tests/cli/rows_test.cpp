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

} // namespace
} // namespace tessera::cli
