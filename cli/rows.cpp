/*
 * Turns one result into one line of output: tab-separated columns, a JSON object or a header line.
 * A row opens in the constructor with its label, takes its members from a WriteRow overload in
 * column order, and closes with End. Each member goes through Key, which settles the separator and
 * name, and its value then follows through Put. Short pieces gather in a fixed buffer while JSON
 * strings are appended straight to the output string, so Spill has to empty the buffer before each
 * of those to keep the bytes in order.
 */
#include "cli/rows.hpp"

#include "cli/text.hpp"

#include <algorithm>
#include <charconv>

namespace tessera::cli {

RowWriter::RowWriter(std::string& out, Format format, const RowLabel& label)
    : out_(out), format_(format) {
    if (format_ == Format::Json) {
        Put('{');
        if (label.line > 0) {
            Key("line");
            PutNumber(label.line);
        }
    }
    // Tested for presence, not for emptiness: an empty name still makes a column, which a header
    // line relies on.
    if (label.name) {
        Text("name", *label.name);
    }
}

void RowWriter::Put(std::string_view bytes) {
    // size_ never exceeds the buffer's size, so the subtraction cannot wrap. With 250 bytes held,
    // a piece of 10 does not fit the 6 left and is copied after a spill; one of 300 goes straight
    // to out_, behind what was spilled.
    if (bytes.size() > row_.size() - size_) {
        Spill();
        if (bytes.size() > row_.size()) {
            out_.append(bytes);
            return;
        }
    }
    std::copy(bytes.begin(), bytes.end(), row_.data() + size_);
    size_ += bytes.size();
}

template <typename Value>
void RowWriter::PutNumber(Value value) {
    // Room for the longest whole number (20 characters) and the longest shortest form of a
    // 64-bit float (24).
    constexpr std::size_t Longest = 32;
    // With 32 bytes free to_chars cannot run out of room, which is why its error code is not
    // looked at.
    if (row_.size() - size_ < Longest) {
        Spill();
    }
    char* const at = row_.data() + size_;
    size_ += static_cast<std::size_t>(std::to_chars(at, at + Longest, value).ptr - at);
}

void RowWriter::Spill() {
    out_.append(row_.data(), size_);
    size_ = 0;
}

void RowWriter::Key(std::string_view key) {
    if (!first_) {
        // In text the tab is all that Key writes, so calling it without a value still holds the
        // column's place.
        Put(format_ == Format::Json ? ',' : '\t');
    }
    first_ = false;
    if (format_ == Format::Json) {
        Spill();
        AppendJsonString(out_, key);
        Put(':');
    } else if (format_ == Format::Header) {
        // Within group "home" the member "locator" is headed "home_locator".
        if (!group_.empty()) {
            Put(group_);
            Put('_');
        }
        Put(key);
    }
}

void RowWriter::Text(std::string_view key, std::string_view text) {
    if (Skipped()) {
        return;
    }
    Key(key);
    if (format_ == Format::Json) {
        Spill();
        AppendJsonString(out_, text);
    } else if (format_ == Format::Text) {
        for (const char c : text) {
            // Where char is signed, the bytes of a UTF-8 character such as the degree sign are
            // negative and would pass for control characters without this cast.
            const auto byte = static_cast<unsigned char>(c);
            Put(byte < 0x20 || byte == 0x7F ? ' ' : c);
        }
    }
}

void RowWriter::ScreenText(std::string_view key, std::string_view text) {
    if (format_ == Format::Text && text.starts_with(' ')) {
        text.remove_prefix(1);
    }
    Text(key, text);
}

void RowWriter::Flag(std::string_view key, bool value, std::string_view ifTrue,
                     std::string_view ifFalse) {
    Key(key);
    if (format_ == Format::Json) {
        Put(value ? "true" : "false");
    } else if (format_ == Format::Text) {
        Put(value ? ifTrue : ifFalse);
    }
}

void RowWriter::Number(std::string_view key, double value) {
    if (format_ == Format::Json) {
        // Key is called inside the test, so text and header lines get no column at all and stay
        // aligned with each other.
        Key(key);
        PutNumber(value);
    }
}

void RowWriter::Degrees(std::string_view key, double value) {
    if (Skipped()) {
        return;
    }
    Key(key);
    if (format_ == Format::Header) {
        return;
    }
    // Three digits, a sign, the point and 5 places take 10 characters, so 32 are ample for
    // degrees; a huge value would not fit.
    std::array<char, 32> digits;
    const auto end =
        std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, 5).ptr;
    std::string_view text(digits.data(), static_cast<std::size_t>(end - digits.begin()));
    // A hair west of Greenwich or south of the equator rounds to 0, which has no sign.
    if (text == "-0.00000") {
        // For example -0.000004 is printed as "-0.00000" and written as "0.00000".
        text.remove_prefix(1);
    }
    Put(text);
}

void RowWriter::Integer(std::string_view key, long long value) {
    if (Skipped()) {
        return;
    }
    Key(key);
    if (format_ != Format::Header) {
        PutNumber(value);
    }
}

void RowWriter::Missing(std::string_view key) {
    if (Skipped()) {
        return;
    }
    Key(key);
    if (format_ == Format::Json) {
        Put("null");
    }
}

void RowWriter::List(std::string_view key, std::span<const std::string> texts) {
    Key(key);
    if (format_ == Format::Json) {
        Put('[');
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (i > 0) {
                Put(',');
            }
            Spill();
            AppendJsonString(out_, texts[i]);
        }
        Put(']');
    } else if (format_ == Format::Text) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (i > 0) {
                Put(' ');
            }
            Put(texts[i]);
        }
    }
}

// Outside JSON only the prefix is set, whatever `present` says. group_ is a view, so the key's
// characters must last until EndGroup, and it holds one name, so groups do not nest.
void RowWriter::Group(std::string_view key, bool present) {
    if (format_ != Format::Json) {
        group_ = key;
        return;
    }
    Key(key);
    if (present) {
        Put('{');
        // The first member inside the new object takes no comma.
        first_ = true;
    } else {
        Put("null");
        groupAbsent_ = true;
    }
}

void RowWriter::EndGroup() {
    if (format_ == Format::Json && !groupAbsent_) {
        Put('}');
    }
    group_ = {};
    groupAbsent_ = false;
    // A group closed without members would otherwise leave first_ true, and the next member would
    // lack its comma.
    first_ = false;
}

void RowWriter::End() {
    if (format_ == Format::Json) {
        Put('}');
    }
    Put('\n');
    // Nothing else hands over the last bytes: a row that is dropped without End loses what is
    // still in the buffer.
    Spill();
}

void WriteRow(RowWriter& row, const LocatorRow& locator) {
    row.Text("locator", locator.locator);
    row.Number("longitude", locator.position.longitude);
    row.Number("latitude", locator.position.latitude);
}

void WriteRow(RowWriter& row, const Located& located) {
    const StationTexts& texts = located.texts;
    row.Text("locator", located.text);
    row.ScreenText("longitude_gps", texts.longitudeGps);
    row.ScreenText("latitude_gps", texts.latitudeGps);
    row.ScreenText("longitude_map", texts.longitudeMap);
    row.ScreenText("latitude_map", texts.latitudeMap);
    row.Text("longitude_direction", texts.longitudeDirection);
    row.Text("latitude_direction", texts.latitudeDirection);
    row.Number("longitude", located.position.longitude);
    row.Number("latitude", located.position.latitude);
}

void WriteRow(RowWriter& row, const BearingPaths& paths) {
    // Whole drops any fraction in its cast, so these values have to be rounded before they get
    // here.
    row.Whole("bearing", paths.Short.Bearing);
    row.Whole("kilometers", paths.Short.Kilometers);
    row.Whole("miles", paths.Short.Miles);
    row.Whole("long_path_bearing", paths.Long.Bearing);
    row.Whole("long_path_kilometers", paths.Long.Kilometers);
    row.Whole("long_path_miles", paths.Long.Miles);
    // Words that say what they mean even without the header, where a bare "no" did not.
    row.Flag("same_station", paths.Short.SameStation, "same", "different");
}

void WriteRefusal(std::string& out, Format format, const RowLabel& label, const Refusal& refusal) {
    if (format != Format::Json) {
        // The empty line keeps rows in step with entries: if the third of five is refused, the
        // fourth result is still the fourth row.
        out += '\n';
        return;
    }
    RowWriter row(out, format, label);
    row.Text("error", refusal.message);
    row.End();
}

} // namespace tessera::cli
