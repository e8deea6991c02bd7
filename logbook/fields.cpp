#include "logbook/fields.hpp"

#include <algorithm>

namespace tessera::logbook {

namespace {

constexpr std::array<std::string_view, FieldCount> Names = {
    "CALL",       "QSO_DATE",      "TIME_ON",           "BAND",
    "FREQ",       "MODE",          "GRIDSQUARE",        "GRIDSQUARE_EXT",
    "VUCC_GRIDS", "MY_GRIDSQUARE", "MY_GRIDSQUARE_EXT", "MY_VUCC_GRIDS",
    "PROP_MODE",  "SAT_NAME",      "QSL_RCVD",          "LOTW_QSL_RCVD",
    "DISTANCE",
};

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::string_view FieldName(Field field) {
    return Names[static_cast<std::size_t>(field)];
}

std::optional<Field> FieldNamed(std::string_view name) {
    // Every name a record holds is looked up here: most are none of these, and their lengths
    // tell most of them apart before a character is compared.
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (Names[i].size() == name.size() &&
            std::equal(name.begin(), name.end(), Names[i].begin(),
                       [](char c, char known) { return Upper(c) == known; })) {
            return static_cast<Field>(i);
        }
    }
    return std::nullopt;
}

std::string Quoted(std::string_view value) {
    constexpr std::size_t Shown = 40;
    std::size_t cut = std::min(value.size(), Shown);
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

void RecordFields::Clear() {
    for (Slot& slot : slots_) {
        slot.present = false;
    }
}

} // namespace tessera::logbook
