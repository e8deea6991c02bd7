#pragma once

#include <string_view>

namespace tessera {

// The outcome of checking one entry box; the numbers are what error reports carry.
enum class EntryErrorCode {
    Passed = 0,
    IllegalCharacter = 10,
    OutOfRange = 20,
};

// Title of every input-error message box (the leading blank is part of it).
inline constexpr std::string_view InputErrorTitle = " Input Error";

// The text an error report shows for a failed box; empty for Passed.
constexpr std::string_view EntryErrorMessage(EntryErrorCode code) {
    switch (code) {
    case EntryErrorCode::IllegalCharacter:
        return "Illegal Input Character - Must be a digit.";
    case EntryErrorCode::OutOfRange:
        return "Illegal Input Value - Out of Valid Range.";
    case EntryErrorCode::Passed:
        break;
    }
    return {};
}

} // namespace tessera
