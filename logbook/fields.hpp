#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessera::logbook {

// The ADIF fields a contact is read from; every other field of a record is passed over.
enum class Field : std::uint8_t {
    Call,
    QsoDate,
    TimeOn,
    Band,
    Freq,
    Mode,
    Gridsquare,
    GridsquareExt,
    VuccGrids,
    MyGridsquare,
    MyGridsquareExt,
    MyVuccGrids,
    PropMode,
    SatName,
    QslRcvd,
    LotwQslRcvd,
    Distance,
};

inline constexpr std::size_t FieldCount = static_cast<std::size_t>(Field::Distance) + 1;

// The field's ADIF name, in upper case: "GRIDSQUARE_EXT".
std::string_view FieldName(Field field);

// The field of that name, in any case; nullopt for every other name.
std::optional<Field> FieldNamed(std::string_view name);

// Where a record, or a header (record 0), stands in the file: its number, counting from 1 every
// record found (those read and those skipped), and the byte offset of its first specifier from
// the start of the file.
struct LogPlace {
    long record = 0;
    std::uint64_t offset = 0;

    friend bool operator==(const LogPlace&, const LogPlace&) = default;
};

// One field's value as UTF-8 text, and the byte offset of the specifier (or XML element) that
// gave it.
struct FieldValue {
    std::string text;
    std::uint64_t offset = 0;
};

// The values of the fields a contact is read from, as one record gives them: each field at most
// once, the first time it appears. Reused from record to record, so that its texts keep their
// room.
class RecordFields {
public:
    // The field's value, or null when the record has none.
    const FieldValue* Find(Field field) const {
        const Slot& slot = slots_[Index(field)];
        return slot.present ? &slot.value : nullptr;
    }
    bool Has(Field field) const { return slots_[Index(field)].present; }
    // Keeps a value for the field; false, keeping the first, when the field has one already.
    bool Set(Field field, std::string_view text, std::uint64_t offset);
    void Clear();

private:
    struct Slot {
        FieldValue value;
        bool present = false;
    };
    static std::size_t Index(Field field) { return static_cast<std::size_t>(field); }

    std::array<Slot, FieldCount> slots_;
};

// A value as a message quotes it: between double quotes, cut after 40 bytes (at the start of a
// character) with "..." after the quote.
std::string Quoted(std::string_view value);

} // namespace tessera::logbook
