/*
 * Turns the text fields of an input line into a locator, a position or the bearing paths between
 * two stations, or into a Refusal whose message says what is wrong. SplitFields cuts the line
 * first; the other entry points then choose a form by the number and shape of the fields, have it
 * checked and compute from a result that passed. A station given once goes through FixStation,
 * whose result is handed to BearingOfFields for the entries that follow. The fields are views, so
 * the line's text must outlive them.
 */
#include "cli/entries.hpp"

#include "cli/text.hpp"
#include "locator/ascii.hpp"
#include "locator/bearing.hpp"
#include "locator/coordinate_entry.hpp"
#include "locator/decimal_entry.hpp"
#include "locator/entry_error.hpp"
#include "locator/grid_locator.hpp"

#include <array>
#include <cstddef>
#include <utility>

namespace tessera::cli {

namespace {

// The boxes of each entry form by box number, as messages name them.
constexpr std::array<std::string_view, 4> GpsBoxes = {"longitude degrees", "longitude minutes",
                                                      "latitude degrees", "latitude minutes"};
constexpr std::array<std::string_view, 6> MapBoxes = {"longitude degrees", "longitude minutes",
                                                      "longitude seconds", "latitude degrees",
                                                      "latitude minutes",  "latitude seconds"};
constexpr std::array<std::string_view, 2> DecimalBoxes = {"latitude", "longitude"};
constexpr std::array<std::string_view, 4> BearingBoxes = {"local latitude", "local longitude",
                                                          "distant latitude", "distant longitude"};

// An entry form's box names and, for a message about both degree boxes, the number of the
// degree box that is not box 1.
struct BoxNames {
    std::span<const std::string_view> names;
    int otherDegreesBox;
};

std::string Concat(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) {
        text += part;
    }
    return text;
}

Refusal BoxRefusal(std::string_view box, std::string_view text, EntryErrorCode code) {
    return {Concat({box, " ", Quoted(text), ": ", EntryErrorMessage(code)})};
}

// The message of an entry that did not pass; `texts` are its box texts in box order.
Refusal RefusalOf(const EntryCheckResult& result, BoxNames boxes,
                  std::span<const std::string_view> texts) {
    // Callers have already ruled out a passed entry, on which the std::get below would throw. Box
    // numbers start at 1: a missing box 3 of a GPS entry reads names[2], "latitude degrees".
    if (const auto* missing = std::get_if<MissingDegrees>(&result)) {
        std::string message = Concat({"missing ", boxes.names[missing->box - 1]});
        if (missing->bothEmpty) {
            message += Concat({" and ", boxes.names[boxes.otherDegreesBox - 1]});
        }
        return {message};
    }
    const auto& error = std::get<EntryError>(result);
    return BoxRefusal(boxes.names[error.box - 1], texts[error.box - 1], error.code);
}

enum class Axis { Longitude, Latitude };

struct Hemisphere {
    Axis axis;
    bool negative; // West or South
};

// The hemisphere each byte stands for as a letter of its own, if any. A table rather than a
// switch: the letters of a batch follow no pattern a branch could learn.
constexpr std::array<std::optional<Hemisphere>, 256> Hemispheres = [] {
    std::array<std::optional<Hemisphere>, 256> table{};
    table['W'] = table['w'] = Hemisphere{Axis::Longitude, true};
    table['E'] = table['e'] = Hemisphere{Axis::Longitude, false};
    table['N'] = table['n'] = Hemisphere{Axis::Latitude, false};
    table['S'] = table['s'] = Hemisphere{Axis::Latitude, true};
    return table;
}();

std::optional<Hemisphere> HemisphereOf(std::string_view letter) {
    if (letter.size() != 1) {
        return std::nullopt;
    }
    // The cast keeps bytes from 0x80 up from becoming a negative index where char is signed.
    return Hemispheres[static_cast<unsigned char>(letter[0])];
}

// The two coordinates of an entry whose halves each end in a hemisphere letter.
struct Coordinates {
    Fields longitude;
    Fields latitude;
    bool west;
    bool north;
};

// Either coordinate may come first; the letters decide, and the result is sorted into longitude
// and latitude. The count must be even and at least 2, or half - 1 would wrap. With 6 fields half
// is 3: numbers 0 and 1 with letter 2, then numbers 3 and 4 with letter 5.
Answer<Coordinates> CoordinatesOf(Fields fields, std::string_view prefix) {
    const std::size_t half = fields.size() / 2;
    const Fields first = fields.first(half - 1);
    const Fields second = fields.subspan(half, half - 1);
    const std::string_view firstLetter = fields[half - 1];
    const std::string_view secondLetter = fields.back();
    const auto firstHemisphere = HemisphereOf(firstLetter);
    if (!firstHemisphere) {
        return Refusal{
            Concat({prefix, "hemisphere ", Quoted(firstLetter), " is not W, E, N or S"})};
    }
    const bool longitudeFirst = firstHemisphere->axis == Axis::Longitude;
    const auto secondHemisphere = HemisphereOf(secondLetter);
    // The second letter must belong to the other axis: after W, an E is refused as a latitude
    // hemisphere that is not N or S.
    if (!secondHemisphere || (secondHemisphere->axis == Axis::Longitude) == longitudeFirst) {
        return Refusal{
            Concat({prefix, longitudeFirst ? "latitude" : "longitude", " hemisphere ",
                    Quoted(secondLetter), longitudeFirst ? " is not N or S" : " is not W or E"})};
    }
    if (longitudeFirst) {
        return Coordinates{first, second, firstHemisphere->negative, !secondHemisphere->negative};
    }
    return Coordinates{second, first, secondHemisphere->negative, !firstHemisphere->negative};
}

// Who chooses the length of a locator when the command line does not.
enum class ScreenRule { Gps, Map, Decimal };

// For the GPS and map forms the length depends on which minute and second boxes were empty, as the
// check noted in Passed.
LocatorPrecision ScreenPrecision(const Passed& passed, ScreenRule rule) {
    LocatorChoice choice = LocatorChoice::Show6; // decimal degrees: every minute counts as filled
    if (rule == ScreenRule::Gps) {
        choice = GpsLocatorChoice(passed.longMinutesEmpty, passed.latMinutesEmpty);
    } else if (rule == ScreenRule::Map) {
        choice = MapLocatorChoice(passed.longMinutesEmpty, passed.longSecondsEmpty,
                                  passed.latMinutesEmpty, passed.latSecondsEmpty);
    }
    return choice == LocatorChoice::Show6 ? LocatorPrecision::Subsquare : LocatorPrecision::Square;
}

// A precision from the caller wins over the screen's rule. `texts` must follow the form's box
// order, since a refusal indexes it by box number.
Answer<LocatorRow> LocatorOfEntry(const EntryCheckResult& result, ScreenRule rule, BoxNames boxes,
                                  std::span<const std::string_view> texts,
                                  std::optional<LocatorPrecision> precision) {
    const auto* passed = std::get_if<Passed>(&result);
    if (passed == nullptr) {
        return RefusalOf(result, boxes, texts);
    }
    const LocatorPrecision length = precision ? *precision : ScreenPrecision(*passed, rule);
    return LocatorRow{LocatorOf(passed->position, length), passed->position};
}

// The fields for the message come separately because the entry may hold them without their sign.
// Latitude is box 1 here, unlike in the GPS and map forms, so `texts` starts with it.
Answer<LocatorRow> LocatorOfDecimal(const DecimalEntry& entry, std::string_view latitudeField,
                                    std::string_view longitudeField,
                                    std::optional<LocatorPrecision> precision) {
    const std::array texts{latitudeField, longitudeField};
    return LocatorOfEntry(ValidateDecimalEntry(entry), ScreenRule::Decimal, {DecimalBoxes, 2},
                          texts, precision);
}

struct SignedText {
    std::string_view text;
    bool negative;
};

// Takes off one sign at most: "-5" gives "5" and negative, while "--5" leaves "-5" for the box
// check to judge. A lone "-" becomes an empty box.
SignedText WithoutSign(std::string_view field) {
    if (!field.empty() && (field[0] == '-' || field[0] == '+')) {
        return {field.substr(1), field[0] == '-'};
    }
    return {field, false};
}

Answer<LocatorRow> LocatorOfSignedDegrees(Fields fields,
                                          std::optional<LocatorPrecision> precision) {
    // Longitude comes first in the line, though latitude is box 1 of the entry. "-112.0740" and
    // "33.4480" become 112.0740 west and 33.4480 north, and a refusal still quotes the fields with
    // their signs.
    const SignedText longitude = WithoutSign(fields[0]);
    const SignedText latitude = WithoutSign(fields[1]);
    return LocatorOfDecimal({.latitude = latitude.text,
                             .longitude = longitude.text,
                             .north = !latitude.negative,
                             .west = longitude.negative},
                            fields[1], fields[0], precision);
}

// The count of numbers per coordinate picks the form: degrees, degrees and minutes, or those with
// seconds. CoordinatesOf gives both halves the same length, so testing the longitude covers the
// latitude too.
Answer<LocatorRow> LocatorOfCoordinates(const Coordinates& c,
                                        std::optional<LocatorPrecision> precision) {
    const Fields lon = c.longitude;
    const Fields lat = c.latitude;
    switch (lon.size()) {
    case 1:
        return LocatorOfDecimal({lat[0], lon[0], c.north, c.west}, lat[0], lon[0], precision);
    case 2: {
        const std::array texts{lon[0], lon[1], lat[0], lat[1]};
        const GpsEntry entry{std::string(lon[0]),
                             std::string(lon[1]),
                             std::string(lat[0]),
                             std::string(lat[1]),
                             c.west,
                             c.north};
        return LocatorOfEntry(ValidateGpsEntry(entry), ScreenRule::Gps, {GpsBoxes, 3}, texts,
                              precision);
    }
    // Relies on exactly three numbers, which holds because LocatorOfFields lets through 4, 6 or 8
    // fields; a longer form would need a case of its own.
    default: {
        const std::array texts{lon[0], lon[1], lon[2], lat[0], lat[1], lat[2]};
        const MapEntry entry{std::string(lon[0]),
                             std::string(lon[1]),
                             std::string(lon[2]),
                             std::string(lat[0]),
                             std::string(lat[1]),
                             std::string(lat[2]),
                             c.west,
                             c.north};
        return LocatorOfEntry(ValidateMapEntry(entry), ScreenRule::Map, {MapBoxes, 4}, texts,
                              precision);
    }
    }
}

// Leads the names of a station's boxes and letters in messages.
std::string_view SidePrefix(Side side) {
    return side == Side::Local ? "local " : "distant ";
}

// A typed locator read once: its square, or a refusal that names the character and the pair it
// breaks, or the length.
Answer<GridSquare> SquareOf(std::string_view text, std::string_view label) {
    LocatorReading reading = ReadLocator(text);
    if (auto* square = std::get_if<GridSquare>(&reading)) {
        return std::move(*square);
    }
    const auto& fault = std::get<LocatorFault>(reading);
    const std::string rule(FaultRule(fault));
    // Characters are numbered from 1; otherwise the fault is in the length, and the message gives
    // that instead.
    if (fault.character > 0) {
        return Refusal{Concat({"character ", std::to_string(fault.character), " of ", label, " ",
                               Quoted(text), ": ", rule})};
    }
    return Refusal{Concat({label, " ", Quoted(text), " has ", std::to_string(fault.length),
                           fault.length == 1 ? " character: " : " characters: ", rule})};
}

// A station's position once it has passed its checks.
Answer<Position> Resolve(const GivenStation& given, Side side) {
    if (const auto* locator = std::get_if<GivenLocator>(&given)) {
        const std::string label = Concat({SidePrefix(side), "locator"});
        Answer<GridSquare> square = SquareOf(locator->text, label);
        if (auto* refusal = std::get_if<Refusal>(&square)) {
            return std::move(*refusal);
        }
        // Between stations the whole square counts: its centre, at every length.
        const Position centre = std::get<GridSquare>(square).centre;
        // A locator that reads well is not enough: its centre must also lie within the limits
        // before a bearing is computed from it.
        if (!WithinBearingLimits(centre)) {
            return Refusal{Concat({label, " ", Quoted(locator->text),
                                   " lies beyond 180 degrees of longitude or 90 of latitude"})};
        }
        return centre;
    }
    const auto& c = std::get<DecimalEntry>(given);
    const EntryCheckResult result = ValidateDecimalEntry(c);
    if (const auto* passed = std::get_if<Passed>(&result)) {
        return passed->position;
    }
    // Local takes names 0 and 1, distant 2 and 3. Within either pair latitude is box 1 and
    // longitude box 2, matching the numbers of a single decimal entry.
    const auto names = std::span(BearingBoxes).subspan(side == Side::Local ? 0 : 2, 2);
    const std::array texts{c.latitude, c.longitude};
    return RefusalOf(result, {names, 2}, texts);
}

// Checks both stations together, so that four empty boxes give one message instead of a complaint
// about the first.
Answer<BearingPaths> BearingOfCoordinates(const DecimalEntry& l, const DecimalEntry& d) {
    const BearingCheckResult result = ValidateBearingEntry(l, d);
    if (const auto* passed = std::get_if<bearing::Passed>(&result)) {
        return ComputeBearingPaths(passed->Local, passed->Distant);
    }
    if (const auto* missing = std::get_if<bearing::MissingEntry>(&result)) {
        if (missing->AllEmpty) {
            return Refusal{"missing every coordinate"};
        }
        // Focus, like Box below, counts from 1 in the order of BearingBoxes: 3 names the distant
        // latitude.
        return Refusal{
            Concat({"missing ", BearingBoxes[static_cast<std::size_t>(missing->Focus) - 1]})};
    }
    const auto& error = std::get<bearing::EntryError>(result);
    const auto box = static_cast<std::size_t>(error.Box) - 1;
    const std::array texts{l.latitude, l.longitude, d.latitude, d.longitude};
    return BoxRefusal(BearingBoxes[box], texts[box], error.Code);
}

// `fixed` is the local station already checked, when it was given once for every entry.
Answer<BearingPaths> BearingOf(const GivenStation& local, const GivenStation& distant,
                               const Position* fixed) {
    // Two pairs of coordinates go through the joint check even when the local station is fixed;
    // `fixed` saves a second Resolve when a locator takes part.
    const auto* localCoordinates = std::get_if<DecimalEntry>(&local);
    const auto* distantCoordinates = std::get_if<DecimalEntry>(&distant);
    if (localCoordinates != nullptr && distantCoordinates != nullptr) {
        return BearingOfCoordinates(*localCoordinates, *distantCoordinates);
    }
    // Local is resolved first, so its refusal is the one returned when both stations are wrong.
    Answer<Position> l = fixed != nullptr ? *fixed : Resolve(local, Side::Local);
    if (auto* refusal = std::get_if<Refusal>(&l)) {
        return std::move(*refusal);
    }
    Answer<Position> d = Resolve(distant, Side::Distant);
    if (auto* refusal = std::get_if<Refusal>(&d)) {
        return std::move(*refusal);
    }
    return ComputeBearingPaths(std::get<Position>(l), std::get<Position>(d));
}

bool StartsWithLetter(std::string_view field) {
    return !field.empty() &&
           ((field[0] >= 'A' && field[0] <= 'Z') || (field[0] >= 'a' && field[0] <= 'z'));
}

// Takes one station from the front of `fields`; nullopt when too few fields are left for it. A
// number followed by its hemisphere letter is a coordinate even when it starts with a letter by
// mistake, so that its box check names it.
std::optional<Answer<GivenStation>> TakeStation(Fields& fields, Side side) {
    if (fields.empty()) {
        return std::nullopt;
    }
    // "FN31pr" followed by "112.0740" is a locator and takes one field; "l12.0740" followed by "W"
    // is a coordinate, and its station takes four.
    const bool coordinate = fields.size() >= 2 && HemisphereOf(fields[1]).has_value();
    if (!coordinate && StartsWithLetter(fields[0])) {
        const GivenLocator locator{fields[0]};
        fields = fields.subspan(1);
        return locator;
    }
    // Too few fields is kept apart from a refusal: nullopt leaves `fields` as it was, and the
    // caller reports the count.
    if (fields.size() < 4) {
        return std::nullopt;
    }
    Answer<Coordinates> coordinates = CoordinatesOf(fields.first(4), SidePrefix(side));
    // Moves on even when the coordinates are refused, so that the caller can test for leftover
    // fields before it reports the refusal.
    fields = fields.subspan(4);
    if (auto* refusal = std::get_if<Refusal>(&coordinates)) {
        return std::move(*refusal);
    }
    const auto& c = std::get<Coordinates>(coordinates);
    return DecimalEntry{c.latitude[0], c.longitude[0], c.north, c.west};
}

Refusal FieldCount(std::string_view expected, std::size_t found) {
    return {Concat({"expected ", expected, ", found ", std::to_string(found),
                    found == 1 ? " field" : " fields"})};
}

constexpr std::string_view OneStation = "one station (a locator, or LONG W|E LAT N|S)";
constexpr std::string_view TwoStations = "two stations (each a locator, or LONG W|E LAT N|S)";

} // namespace

// Nothing is trimmed or merged: "a,,b" gives three fields, a trailing comma an empty last one, and
// an empty line one empty field. Clearing keeps the vector's capacity, so one vector can serve
// many lines without allocating afresh.
void SplitFields(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\t' || line[i] == ',') {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    fields.push_back(line.substr(start));
}

// The count alone chooses the form: 2 fields are signed degrees, while 4, 6 and 8 are two
// coordinates of one, two or three numbers, each closed by its letter.
Answer<LocatorRow> LocatorOfFields(Fields fields, std::optional<LocatorPrecision> precision) {
    switch (fields.size()) {
    case 2:
        return LocatorOfSignedDegrees(fields, precision);
    case 4:
    case 6:
    case 8: {
        Answer<Coordinates> coordinates = CoordinatesOf(fields, "");
        if (auto* refusal = std::get_if<Refusal>(&coordinates)) {
            return std::move(*refusal);
        }
        return LocatorOfCoordinates(std::get<Coordinates>(coordinates), precision);
    }
    default:
        return FieldCount("2, 4, 6 or 8 fields for a position", fields.size());
    }
}

// `centre` asks for the middle of the square; otherwise StationPosition chooses the point. The
// locator is returned in capitals, whatever case was typed.
Answer<Located> PositionOfFields(Fields fields, bool centre) {
    if (fields.size() != 1) {
        return FieldCount("one locator", fields.size());
    }
    Answer<GridSquare> read = SquareOf(fields[0], "locator");
    if (auto* refusal = std::get_if<Refusal>(&read)) {
        return std::move(*refusal);
    }
    auto& square = std::get<GridSquare>(read);
    const Position point = centre ? square.centre : StationPosition(square);
    for (char& c : square.text) {
        c = AsciiUpper(c);
    }
    return Located{std::move(square.text), point, DescribePosition(point)};
}

// Checks in advance a station that serves many entries. Both the given form and the position are
// kept, because BearingOf needs the form for two pairs of coordinates and the position when a
// locator takes part. Coordinates stay views of the caller's text, which must outlive the result.
Answer<FixedStation> FixStation(Fields fields, Side side) {
    Fields rest = fields;
    auto taken = TakeStation(rest, side);
    if (!taken || !rest.empty()) {
        return FieldCount(OneStation, fields.size());
    }
    if (auto* refusal = std::get_if<Refusal>(&*taken)) {
        return std::move(*refusal);
    }
    const auto& given = std::get<GivenStation>(*taken);
    Answer<Position> position = Resolve(given, side);
    if (auto* refusal = std::get_if<Refusal>(&position)) {
        return std::move(*refusal);
    }
    return FixedStation{given, std::get<Position>(position)};
}

// With `local` the fields hold the distant station alone, without it both, local first. The kinds
// may be mixed: FN31pr,112.0740,W,33.4480,N takes 1 + 4 fields and leaves none. `rest` shrinks as
// stations are taken, while `fields` keeps the full count for the message.
Answer<BearingPaths> BearingOfFields(Fields fields, const FixedStation* local) {
    Fields rest = fields;
    std::optional<Answer<GivenStation>> first;
    if (local == nullptr) {
        first = TakeStation(rest, Side::Local);
    }
    auto second = local != nullptr || first ? TakeStation(rest, Side::Distant) : std::nullopt;
    if (!second || !rest.empty()) {
        return FieldCount(local != nullptr ? OneStation : TwoStations, fields.size());
    }
    if (local != nullptr) {
        // Without a fixed station, `second` is set only if `first` was; this covers the other
        // case, so both can be dereferenced below.
        first = local->given;
    }
    // Local comes before distant, so the earlier mistake in the line is reported. The list holds
    // pointers because a list of values would copy the answers and make them const, so that a
    // refusal could not be moved out.
    for (auto* station : {&*first, &*second}) {
        if (auto* refusal = std::get_if<Refusal>(station)) {
            return std::move(*refusal);
        }
    }
    return BearingOf(std::get<GivenStation>(*first), std::get<GivenStation>(*second),
                     local != nullptr ? &local->position : nullptr);
}

} // namespace tessera::cli
