#include "locator/station_file_lines.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <exception>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tessera {
namespace {

#if defined(__SSE2__)
// A bit for each of the 64 bytes at `at` that is a CR or an LF; ORs the bytes into `seen`, whose
// top bits then tell whether any byte was past ASCII.
std::uint64_t EndMarkerBits(const char* at, __m128i& seen) {
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    std::uint64_t bits = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * part));
        seen = _mm_or_si128(seen, bytes);
        const __m128i markers = _mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf));
        bits |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(markers)))
                << (16 * part);
    }
    return bits;
}
#endif

} // namespace

std::string_view StationFileLines::operator[](std::size_t line) const {
    const std::size_t start = starts_[line];
    std::size_t end = starts_[line + 1];
    // A line holds no CR or LF of its own, so what ends it is what is taken off.
    if (end > start && text_[end - 1] == '\n') {
        --end;
    }
    if (end > start && text_[end - 1] == '\r') {
        --end;
    }
    return {text_.data() + start, end - start};
}

bool operator==(const StationFileLines& a, const StationFileLines& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

LineCutter::LineCutter(std::size_t first, std::size_t lines) : scanned_(first) {
    starts_.reserve(lines + 1);
    starts_.push_back(first);
}

void LineCutter::Cut(std::string_view text, bool complete) {
    const char* const data = text.data();
    std::size_t limit = text.size();
    if (!complete && limit > scanned_ && data[limit - 1] == '\r') {
        --limit;
    }
    const auto end = [&](std::size_t at) {
        if (at < starts_.back()) {
            return; // the LF of a CR LF
        }
        const bool pair = data[at] == '\r' && at + 1 < text.size() && data[at + 1] == '\n';
        starts_.push_back(at + (pair ? 2 : 1));
    };
    std::size_t at = scanned_;
#if defined(__SSE2__)
    __m128i seen = _mm_setzero_si128();
    for (; limit - at >= 64; at += 64) {
        for (std::uint64_t bits = EndMarkerBits(data + at, seen); bits != 0; bits &= bits - 1) {
            end(at + static_cast<std::size_t>(std::countr_zero(bits)));
        }
    }
    nonAscii_ = nonAscii_ || _mm_movemask_epi8(seen) != 0;
#endif
    for (; at < limit; ++at) {
        nonAscii_ = nonAscii_ || static_cast<unsigned char>(data[at]) >= 0x80;
        if (data[at] == '\n' || data[at] == '\r') {
            end(at);
        }
    }
    scanned_ = limit;
}

void LineCutter::Expect(std::size_t seen, std::size_t size) {
    if (seen == 0 || size <= seen || Lines() == 0) {
        return;
    }
    const double lines =
        static_cast<double>(Lines()) * static_cast<double>(size) / static_cast<double>(seen);
    const auto room = static_cast<std::size_t>(lines * 1.0625) + 64;
    try {
        starts_.reserve(room);
    } catch (const std::exception&) {
    }
}

StationFileLines LineCutter::Finish(StationFileLines::Text text) {
    if (starts_.back() != text.size()) {
        starts_.push_back(text.size()); // the last line, without an end marker
    }
    // A guess far too large is given back.
    if (starts_.capacity() > 2 * starts_.size()) {
        starts_.shrink_to_fit();
    }
    return {std::move(text), std::move(starts_)};
}

StationFileLines SplitStationLines(std::string_view text) {
    StationFileLines::Text block(text.begin(), text.end());
    LineCutter lines;
    lines.Cut({block.data(), block.size()}, true);
    return lines.Finish(std::move(block));
}

} // namespace tessera
