#pragma once

#include "cli/entries.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tessera::cli {

// Tab-separated columns, one JSON object per line, or the header line of the columns
// (header_line.hpp).
enum class Format { Text, Json, Header };

// What identifies a row of a batch: its line number (0 for an entry from the command line) and,
// for a station file, the station's name.
struct RowLabel {
    long line = 0;
    std::optional<std::string_view> name;
};

// Writes one row: the columns in text, their names in a header, members in JSON. A text column
// never holds a tab or line break (control characters show as blanks) and no number in it has the
// screens' padding blank; in JSON each member comes after the line number and the name. The row
// reaches `out` when it ends.
class RowWriter {
public:
    RowWriter(std::string& out, Format format, const RowLabel& label);
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;

    // A text, shown as it stands.
    void Text(std::string_view key, std::string_view text);
    // A text of a screen that starts with a number text, such as " 72° 42.5'": in a column
    // without the number's leading blank, the place of its sign ("72° 42.5'"), the rest of
    // its layout kept; in JSON the screen's text whole.
    void ScreenText(std::string_view key, std::string_view text);
    // A whole number that is never negative, without the blank the screens show before it: "36"
    // where the bearing screen shows " 36"; a number in JSON.
    void Whole(std::string_view key, double value) { Integer(key, static_cast<long long>(value)); }
    // The word that says which of two things holds ("same" or "different"); true or false in
    // JSON.
    void Flag(std::string_view key, bool value, std::string_view ifTrue, std::string_view ifFalse);
    // A 64-bit float in the shortest form that reads back as the same value, in JSON only.
    void Number(std::string_view key, double value);
    // Finite decimal degrees (at most a few hundred) to 5 places, about a metre, in text and JSON.
    void Degrees(std::string_view key, double value);
    // A whole number as it stands, without the screens' blank: "812"; a number in JSON.
    void Integer(std::string_view key, long long value);
    // No value: an empty column, null in JSON.
    void Missing(std::string_view key);
    // Texts separated by blanks in one column; an array of strings in JSON.
    void List(std::string_view key, std::span<const std::string> texts);
    // Members that belong together: an object of their own in JSON, or null when `present` is
    // false (their members are then left out); columns named KEY_MEMBER otherwise, which the
    // caller still writes, empty when not present. EndGroup closes it.
    void Group(std::string_view key, bool present);
    void EndGroup();
    void End();

private:
    void Key(std::string_view key);
    // A member of a group that is null in JSON.
    bool Skipped() const { return format_ == Format::Json && groupAbsent_; }
    // The row's pieces are gathered here and handed to `out_` together, not one by one.
    void Put(char c) {
        if (size_ == row_.size()) {
            Spill();
        }
        row_[size_++] = c;
    }
    void Put(std::string_view bytes);
    template <typename Value>
    void PutNumber(Value value);
    void Spill();

    std::string& out_;
    Format format_;
    bool first_ = true;
    // Within a group: its name, which leads its members' column names, and whether its members
    // are left out of a JSON row.
    std::string_view group_;
    bool groupAbsent_ = false;
    std::array<char, 256> row_;
    std::size_t size_ = 0;
};

// The members of a result, in the order of their columns; End finishes the row.
void WriteRow(RowWriter& row, const LocatorRow& locator);
void WriteRow(RowWriter& row, const Located& located);
void WriteRow(RowWriter& row, const BearingPaths& paths);

// The row of a refused entry: an empty line, or in JSON an object with the message.
void WriteRefusal(std::string& out, Format format, const RowLabel& label, const Refusal& refusal);

} // namespace tessera::cli
