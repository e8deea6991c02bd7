/*
 * Maps field names to Field values and back through one table of names, and keeps a record's
 * values in slots indexed by Field. The lookup table is built from the names during compilation,
 * so finding a field compares at most two of them. A RecordFields must be cleared between records,
 * since Set refuses a slot that is still marked present.
 */
#include "logbook/fields.hpp"

#include "logbook/ascii.hpp"

#include <algorithm>
#include <cstdint>

namespace tessera::logbook {

namespace {

// In the order of Field: the position of a name is cast to the enum and back, so a name out of
// place would silently swap two fields.
constexpr std::array<std::string_view, FieldCount> Names = {
    "CALL",       "QSO_DATE",      "TIME_ON",           "BAND",
    "FREQ",       "MODE",          "GRIDSQUARE",        "GRIDSQUARE_EXT",
    "VUCC_GRIDS", "MY_GRIDSQUARE", "MY_GRIDSQUARE_EXT", "MY_VUCC_GRIDS",
    "PROP_MODE",  "SAT_NAME",      "QSL_RCVD",          "LOTW_QSL_RCVD",
    "DISTANCE",
};

} // namespace

std::string_view FieldName(Field field) {
    return Names[static_cast<std::size_t>(field)];
}

// The fields whose names have a length and a first letter, at most two of them: every name a
// record holds is looked up, most are none of these, and these two tell most of them apart
// before a name is compared.
constexpr std::size_t LongestName = 17;
constexpr std::uint8_t NoField = 0xFF;
using Candidates = std::array<std::array<std::uint8_t, 2>, 32>;
constexpr std::array<Candidates, LongestName + 1> ByLengthAndLetter = [] {
    std::array<Candidates, LongestName + 1> table{};
    for (auto& letters : table) {
        for (auto& candidates : letters) {
            // Zero would mean the first field, so empty places need a mark of their own.
            candidates = {NoField, NoField};
        }
    }
    for (std::size_t i = 0; i < Names.size(); ++i) {
        // The low five bits of a letter are the same in both cases: 'C' (0x43) and 'c' (0x63) both
        // give 3.
        auto& candidates = table[Names[i].size()][Names[i][0] & 31];
        if (candidates[1] != NoField) {
            // Reached while the table is computed at compile time, this stops the build.
            throw "a third name of the same length and first letter";
        }
        candidates[candidates[0] == NoField ? 0 : 1] = static_cast<std::uint8_t>(i);
    }
    return table;
}();

std::optional<Field> FieldNamed(std::string_view name) {
    if (name.empty() || name.size() > LongestName) {
        return std::nullopt;
    }
    for (const std::uint8_t i : ByLengthAndLetter[name.size()][name[0] & 31]) {
        // Other characters can share a letter's five bits, so the full comparison decides.
        if (i != NoField && SameNoCase(name, Names[i])) {
            return static_cast<Field>(i);
        }
    }
    return std::nullopt;
}

std::string Quoted(std::string_view value) {
    constexpr std::size_t Shown = 40;
    std::size_t cut = std::min(value.size(), Shown);
    // Steps back while the first byte left out continues a character, so that none is split.
    while (cut < value.size() && cut > 0 &&
           (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    std::string quoted = "\"";
    quoted += value.substr(0, cut);
    quoted += '"';
    if (cut < value.size()) {
        quoted += "...";
    }
    return quoted;
}

bool RecordFields::Set(Field field, std::string_view text, std::uint64_t offset) {
    Slot& slot = slots_[Index(field)];
    if (slot.present) {
        return false;
    }
    slot.value.text.assign(text);
    slot.value.offset = offset;
    slot.present = true;
    return true;
}

// The texts stay in their slots to keep their room; Find hides them until Set overwrites them.
void RecordFields::Clear() {
    for (Slot& slot : slots_) {
        slot.present = false;
    }
}

} // namespace tessera::logbook
