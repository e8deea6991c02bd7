/*
 * Turns the raw text of a record's fields into a typed Contact. ReadContact asks a FieldReader for
 * one field after another; a value that cannot be read is left unset and noted in the caller's
 * list of problems, so a bad field does not cost the contact. The StationGrids and Contact methods
 * then settle which source wins when a station has both a grid and VUCC grids, or a contact both a
 * satellite and a band.
 */
#include "logbook/contact.hpp"

#include "logbook/ascii.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace tessera::logbook {

namespace {

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> values) {
    return std::any_of(values.begin(), values.end(),
                       [text](std::string_view value) { return SameNoCase(text, value); });
}

// True for an empty text, so callers test the length as well.
bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Has no overflow check: the callers pass at most four characters, already known to be digits.
int Number(std::string_view digits) {
    int value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<LogDate> DateOf(std::string_view text) {
    if (text.size() != 8 || !AllDigits(text)) {
        return std::nullopt;
    }
    const LogDate date{Number(text.substr(0, 4)), Number(text.substr(4, 2)),
                       Number(text.substr(6, 2))};
    // February has 29 days here, and the leap year is tested apart: 20000229 passes, while
    // 19000229 fails because 1900 divides by 100 but not by 400. The month's range is tested
    // first, as it becomes the index into this table.
    static constexpr std::array<int, 12> Days = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
    if (date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > Days[static_cast<std::size_t>(date.month - 1)] ||
        (date.month == 2 && date.day == 29 && !leap)) {
        return std::nullopt;
    }
    return date;
}

// Puts colons between the parts and keeps the precision given: 1405 becomes 14:05, and 140530
// becomes 14:05:30. Hour 24 and second 60 are refused.
std::optional<std::string> TimeOf(std::string_view text) {
    if ((text.size() != 4 && text.size() != 6) || !AllDigits(text) ||
        Number(text.substr(0, 2)) > 23 || Number(text.substr(2, 2)) > 59 ||
        (text.size() == 6 && Number(text.substr(4, 2)) > 59)) {
        return std::nullopt;
    }
    std::string time(text.substr(0, 2));
    time += ':';
    time += text.substr(2, 2);
    if (text.size() == 6) {
        time += ':';
        time += text.substr(4, 2);
    }
    return time;
}

// An ADIF Number: digits with at most one decimal point, a minus sign in front when negative.
std::optional<double> NumberOf(std::string_view text) {
    // The characters are checked first because from_chars alone would also take exponents and
    // words such as inf: 1e3 is refused here, while .5 and -7.25 pass. A number too large for a
    // double fails later, through the error code.
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || std::count(digits.begin(), digits.end(), '.') > 1 ||
        !std::all_of(digits.begin(), digits.end(),
                     [](char c) { return (c >= '0' && c <= '9') || c == '.'; }) ||
        digits == ".") {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Reads the record's fields one by one, noting what is wrong with them.
class FieldReader {
public:
    // Holds references, so the fields and the list of problems must outlive the reader.
    FieldReader(const RecordFields& fields, LogPlace place, std::vector<LogProblem>& problems)
        : fields_(fields), place_(place), problems_(problems) {}

    // The field's value without the blanks around it; empty when the record has none.
    std::string_view Text(Field field) const {
        const FieldValue* value = fields_.Find(field);
        return value != nullptr ? Trimmed(value->text) : std::string_view();
    }

    // `what` follows the field's name in the message.
    void Problem(Field field, std::string_view what) {
        // Points at the field itself when the record has it, otherwise at the start given for the
        // record.
        const FieldValue* value = fields_.Find(field);
        std::string message(FieldName(field));
        message += what;
        problems_.push_back({{place_.record, value != nullptr ? value->offset : place_.offset},
                             std::move(message)});
    }

    // `read` gives the value of a field's text, or nullopt when it is bad.
    template <typename Read>
    auto Value(Field field, std::string_view rule, Read read)
        -> decltype(read(std::string_view())) {
        const std::string_view text = Text(field);
        // A blank field counts as absent: no value, and no problem either.
        if (text.empty()) {
            return std::nullopt;
        }
        auto value = read(text);
        if (!value) {
            Problem(field, " " + Quoted(text) + " " + std::string(rule) + ": the field is ignored");
        }
        return value;
    }

    StationGrids Station(Field grid, Field extension, Field vucc) {
        StationGrids station;
        std::string text(Text(grid));
        const std::string_view more = Text(extension);
        if (!more.empty()) {
            // The extension only continues a grid of exactly 8 characters, so 8 and 2 are read
            // together as one grid of 10. With any other length, 0 for a missing grid included,
            // the extension is reported and the grid is read without it.
            if (text.size() == 8) {
                text += more;
            } else {
                std::string what(1, ' ');
                what += Quoted(more);
                what += " follows a ";
                what += FieldName(grid);
                what += " of " + std::to_string(text.size()) + " characters, not 8";
                Problem(extension, what + ": the field is ignored");
            }
        }
        if (!text.empty()) {
            GridReading reading = ReadLogGrid(text);
            if (auto* read = std::get_if<LogGrid>(&reading)) {
                station.grid = std::move(*read);
            } else {
                Problem(grid,
                        ": " + std::get<GridFault>(reading).reason + "; the field is ignored");
            }
        }
        // Read whatever became of the grid, so a fault in one leaves the other usable, and both
        // may be set.
        const std::string_view grids = Text(vucc);
        if (!grids.empty()) {
            VuccReading reading = ReadVuccGrids(grids);
            if (auto* read = std::get_if<VuccGrids>(&reading)) {
                station.vucc = std::move(*read);
            } else {
                Problem(vucc, " " + Quoted(grids) + ": " + std::get<GridFault>(reading).reason +
                                  "; the field is ignored");
            }
        }
        return station;
    }

private:
    const RecordFields& fields_;
    LogPlace place_;
    std::vector<LogProblem>& problems_;
};

} // namespace

// VUCC grids win over the single grid, since they can credit several squares; a grid without a
// square credits none. The span points into this object and must not outlive it.
std::span<const Grid4> StationGrids::Credits() const {
    if (vucc) {
        return std::span(vucc->squares).first(vucc->count);
    }
    if (grid && grid->square) {
        return std::span(&*grid->square, 1);
    }
    return {};
}

// The order is the reverse of that in Credits: the single grid comes first, and the VUCC centre
// serves when there is no grid or it has no square.
std::optional<Position> StationGrids::Where() const {
    if (grid && grid->square) {
        return grid->centre;
    }
    if (vucc) {
        return vucc->centre;
    }
    return std::nullopt;
}

std::string_view StationGrids::Text() const {
    if (grid) {
        return grid->text;
    }
    return vucc ? std::string_view(vucc->text) : std::string_view();
}

CountBand Contact::CountedBand() const {
    // Tested before the band, so a satellite contact with BAND 2m counts for the satellites and
    // not for 2m.
    if (satellite) {
        return SatelliteBand;
    }
    return band.value_or(UnknownBand);
}

Contact ReadContact(const RecordFields& fields, LogPlace place, std::vector<LogProblem>& problems) {
    FieldReader read(fields, place, problems);
    Contact contact;
    contact.place = place;
    contact.call = read.Text(Field::Call);
    contact.mode = read.Text(Field::Mode);
    contact.date = read.Value(Field::QsoDate, "is not a date YYYYMMDD", DateOf);
    // A missing or bad time becomes an empty text, where a missing date stays unset.
    contact.time = read.Value(Field::TimeOn, "is not a time HHMM or HHMMSS", TimeOf).value_or("");
    const std::string_view band = read.Text(Field::Band);
    if (!band.empty()) {
        contact.band = BandNamed(band);
        if (!contact.band) {
            read.Problem(Field::Band, " " + Quoted(band) + " is no ADIF band" +
                                          (fields.Has(Field::Freq) ? ": FREQ gives the band"
                                                                   : ": the band is unknown"));
        }
    }
    // FREQ is looked at only when BAND gave nothing, so a bad FREQ beside a good BAND goes
    // unreported. BAND 21m with FREQ 14.074 notes a problem for BAND and then yields 20m.
    if (!contact.band) {
        const std::optional<double> megahertz =
            read.Value(Field::Freq, "is not a frequency in MHz", NumberOf);
        if (megahertz) {
            contact.band = BandOfFrequency(*megahertz);
            if (!contact.band) {
                read.Problem(Field::Freq, " " + Quoted(read.Text(Field::Freq)) +
                                              " MHz lies in no ADIF band: the band is unknown");
            }
        }
    }
    // PROP_MODE alone decides this; a satellite name without it does not make the contact a
    // satellite one.
    contact.satellite = IsOneOf(read.Text(Field::PropMode), {"SAT"});
    contact.satelliteName = read.Text(Field::SatName);
    contact.worked = read.Station(Field::Gridsquare, Field::GridsquareExt, Field::VuccGrids);
    contact.own = read.Station(Field::MyGridsquare, Field::MyGridsquareExt, Field::MyVuccGrids);
    // One confirmation, by either route, is enough.
    contact.confirmed = IsOneOf(read.Text(Field::QslRcvd), {"Y", "V"}) ||
                        IsOneOf(read.Text(Field::LotwQslRcvd), {"Y", "V"});
    contact.distance =
        read.Value(Field::Distance, "is not a distance in kilometres", [](std::string_view text) {
            // A negative distance returns nullopt like an unreadable one, so Value reports both
            // with the same message; 0 is accepted.
            const std::optional<double> km = NumberOf(text);
            return km && *km >= 0 ? km : std::nullopt;
        });
    return contact;
}

} // namespace tessera::logbook
