#include "cli/rows.hpp"

#include "cli/text.hpp"

namespace tessera::cli {

RowWriter::RowWriter(std::string& out, Format format, const RowLabel& label)
    : out_(out), format_(format) {
    if (format_ == Format::Json) {
        out_ += '{';
        if (label.line > 0) {
            Key("line");
            AppendWhole(out_, label.line);
        }
    }
    if (label.name) {
        Text("name", *label.name);
    }
}

void RowWriter::Key(std::string_view key) {
    if (!first_) {
        out_ += format_ == Format::Json ? ',' : '\t';
    }
    first_ = false;
    if (format_ == Format::Json) {
        AppendJsonString(out_, key);
        out_ += ':';
    } else if (format_ == Format::Header) {
        out_ += key;
    }
}

void RowWriter::Text(std::string_view key, std::string_view text) {
    Key(key);
    if (format_ == Format::Json) {
        AppendJsonString(out_, text);
    } else if (format_ == Format::Text) {
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            out_ += byte < 0x20 || byte == 0x7F ? ' ' : c;
        }
    }
}

void RowWriter::Whole(std::string_view key, double value) {
    Key(key);
    if (format_ == Format::Json) {
        AppendWhole(out_, static_cast<long long>(value));
    } else if (format_ == Format::Text) {
        // The results are never negative: ResultText's blank and digits, without building a
        // string for every number of a batch.
        out_ += ' ';
        AppendWhole(out_, static_cast<long long>(value));
    }
}

void RowWriter::Flag(std::string_view key, bool value) {
    Key(key);
    if (format_ == Format::Json) {
        out_ += value ? "true" : "false";
    } else if (format_ == Format::Text) {
        out_ += value ? "yes" : "no";
    }
}

void RowWriter::Number(std::string_view key, double value) {
    if (format_ == Format::Json) {
        Key(key);
        AppendNumber(out_, value);
    }
}

void RowWriter::End() {
    if (format_ == Format::Json) {
        out_ += '}';
    }
    out_ += '\n';
}

void WriteRow(RowWriter& row, const LocatorRow& locator) {
    row.Text("locator", locator.locator);
    row.Number("longitude", locator.position.longitude);
    row.Number("latitude", locator.position.latitude);
}

void WriteRow(RowWriter& row, const Located& located) {
    const StationTexts& texts = located.texts;
    row.Text("locator", located.text);
    row.Text("longitude_gps", texts.longitudeGps);
    row.Text("latitude_gps", texts.latitudeGps);
    row.Text("longitude_map", texts.longitudeMap);
    row.Text("latitude_map", texts.latitudeMap);
    row.Text("longitude_direction", texts.longitudeDirection);
    row.Text("latitude_direction", texts.latitudeDirection);
    row.Number("longitude", located.position.longitude);
    row.Number("latitude", located.position.latitude);
}

void WriteRow(RowWriter& row, const BearingPaths& paths) {
    row.Whole("bearing", paths.Short.Bearing);
    row.Whole("kilometers", paths.Short.Kilometers);
    row.Whole("miles", paths.Short.Miles);
    row.Whole("long_path_bearing", paths.Long.Bearing);
    row.Whole("long_path_kilometers", paths.Long.Kilometers);
    row.Whole("long_path_miles", paths.Long.Miles);
    row.Flag("same_station", paths.Short.SameStation);
}

void WriteRefusal(std::string& out, Format format, const RowLabel& label, const Refusal& refusal) {
    if (format != Format::Json) {
        out += '\n';
        return;
    }
    RowWriter row(out, format, label);
    row.Text("error", refusal.message);
    row.End();
}

} // namespace tessera::cli
