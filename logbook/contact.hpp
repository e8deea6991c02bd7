#pragma once

#include "locator/position.hpp"
#include "logbook/band.hpp"
#include "logbook/fields.hpp"
#include "logbook/grid.hpp"
#include "logbook/log_items.hpp"

#include <compare>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessera::logbook {

// A day of the Gregorian calendar, as QSO_DATE gives it (YYYYMMDD).
struct LogDate {
    int year = 0;
    int month = 0;
    int day = 0;

    friend auto operator<=>(const LogDate&, const LogDate&) = default;
};

// One end of a contact as the log places it: its grid locator and the grids of a station on a
// line or a corner between squares.
struct StationGrids {
    std::optional<LogGrid> grid;
    std::optional<VuccGrids> vucc;

    // The squares the end credits: VUCC_GRIDS's when there are some, else the grid's first four
    // characters; none for a 2-character grid or no grid.
    std::span<const Grid4> Credits() const;
    // Where a bearing takes the end to stand: the centre of its grid of 4 characters or more,
    // else the middle of its VUCC grids; none when it has neither.
    std::optional<Position> Where() const;
    // The grid as the convention writes it, else the VUCC grids, else nothing.
    std::string_view Text() const;
};

// A contact as a record gives it. Every field that was bad is left out, as if the record had
// not had it.
struct Contact {
    LogPlace place;
    std::string call;
    std::optional<LogDate> date;
    // TIME_ON as "15:23" or "15:23:10"; empty without one.
    std::string time;
    // The band it was worked on: BAND when the band table knows it, else the band FREQ lies in.
    std::optional<CountBand> band;
    // PROP_MODE SAT, and the satellite's name from SAT_NAME (which alone makes no satellite
    // contact).
    bool satellite = false;
    std::string satelliteName;
    std::string mode;
    // The station worked (GRIDSQUARE, GRIDSQUARE_EXT, VUCC_GRIDS) and the log's own (the MY_
    // fields).
    StationGrids worked;
    StationGrids own;
    // QSL_RCVD or LOTW_QSL_RCVD holds Y or V (the import-only "verified"); eQSL does not count,
    // as VUCC does not take it.
    bool confirmed = false;
    // DISTANCE, in kilometres.
    std::optional<double> distance;

    // Where the award counts it: the satellites for a satellite contact, else its band, else
    // no band.
    CountBand CountedBand() const;
};

// The contact of a record's fields, the problems with them added to `problems`, each with the
// record's number and the offset of its field. A bad field is ignored: a date, a time, a
// frequency or a distance that is not one, a grid that is no grid locator (a 2-character grid is
// one, but credits nothing), VUCC_GRIDS that are not 2 or 4 grids meeting at a line or a corner
// (GRIDSQUARE then gives the credit), GRIDSQUARE_EXT without an 8-character GRIDSQUARE. A BAND
// the table does not know is reported too, and FREQ gives the band instead.
Contact ReadContact(const RecordFields& fields, LogPlace place, std::vector<LogProblem>& problems);

} // namespace tessera::logbook
