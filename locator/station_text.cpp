/*
 * Turns a station file's raw bytes into UTF-8 text. DecodeStationText drops the mark, tests the
 * whole rest as UTF-8 and only when that fails goes through one shared table of 256 entries, which
 * first sizes the result and then fills it, so the text is allocated once.
 */
#include "locator/station_text.hpp"

#include "locator/utf8.hpp"

#include <algorithm>
#include <array>

namespace tessera {
namespace {

// The UTF-8 form of every byte read as Windows-1252.
class Windows1252 {
public:
    // Built on first use and only read afterwards; C++ makes the initialisation of a local static
    // thread-safe.
    static const Windows1252& Table() {
        static const Windows1252 table;
        return table;
    }

    std::size_t DecodedSize(std::string_view bytes) const {
        std::size_t size = 0;
        for (const char ch : bytes) {
            size += forms_[static_cast<unsigned char>(ch)].size();
        }
        return size;
    }

    // Checks no bound and writes no terminator: `out` needs room for DecodedSize of the same
    // bytes.
    void Decode(std::string_view bytes, char* out) const {
        for (const char ch : bytes) {
            const std::string& form = forms_[static_cast<unsigned char>(ch)];
            out = std::copy(form.begin(), form.end(), out);
        }
    }

private:
    Windows1252() {
        for (char32_t b = 0; b < forms_.size(); ++b) {
            AppendUtf8(forms_[b], Windows1252Character(static_cast<unsigned char>(b)));
        }
    }

    std::array<std::string, 256> forms_;
};

} // namespace

std::size_t Windows1252Size(std::string_view bytes) {
    return Windows1252::Table().DecodedSize(bytes);
}

void DecodeWindows1252(std::string_view bytes, char* out) {
    Windows1252::Table().Decode(bytes, out);
}

std::string DecodeStationText(std::string_view bytes) {
    if (bytes.starts_with(ByteOrderMark)) {
        bytes.remove_prefix(ByteOrderMark.size());
    }
    if (IsValidUtf8(bytes)) {
        return std::string(bytes);
    }
    std::string text(Windows1252Size(bytes), '\0');
    DecodeWindows1252(bytes, text.data());
    return text;
}

} // namespace tessera
