#pragma once

// The header line of tessera-cli's text output, the one place every command's rows start.
//
// In text output (the default) the rows of every command, a single entry's as well as a
// batch's, come after a line naming their columns, tab-separated as the rows are, with the keys
// their JSON members have ("bearing", "kilometers", "same_station"...); --no-header, parsed once
// for every command into Options::header, leaves that line out. JSON output has no header: each
// object names its members. The columns themselves carry no padding blank (see RowWriter), so
// that a script picks a column by its name and reads its value as it stands.
//
// A command writes its header through WriteHeader before its first row, and then each row
// through a RowWriter of the format the options ask for:
//
//     WriteHeader<LocatorRow>(out, options);        // "locator" when wanted, else nothing
//     RowWriter row(out, options.format, label);
//     WriteRow(row, result);
//     row.End();
//
// Rows whose columns depend on more than their type name them through a callable instead:
//
//     WriteHeader(out, options, {}, [&](RowWriter& row) { WriteRow(row, Count{}, lists); });

#include "cli/options.hpp"
#include "cli/rows.hpp"

#include <string>

namespace tessera::cli {

// Whether the output of `options` starts with a header line.
inline bool WantsHeader(const Options& options) {
    return options.format == Format::Text && options.header;
}

// Writes the header line when `options` want one: the names of the columns that `columns` writes
// to the RowWriter it is handed (a header's writer, which writes no value). `label` names the
// columns a row's label adds: the station's name, for rows of a station file.
template <typename Columns>
void WriteHeader(std::string& out, const Options& options, const RowLabel& label,
                 const Columns& columns) {
    if (!WantsHeader(options)) {
        return;
    }
    RowWriter row(out, Format::Header, label);
    columns(row);
    row.End();
}

// The header line of rows of `Result`, whose WriteRow names their columns.
template <typename Result>
void WriteHeader(std::string& out, const Options& options, const RowLabel& label = {}) {
    WriteHeader(out, options, label, [](RowWriter& row) { WriteRow(row, Result{}); });
}

} // namespace tessera::cli
