#pragma once

#include "logbook/fields.hpp"
#include "logbook/log_items.hpp"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tessera::logbook {

// Reads an ADX file (ADIF's XML form) through the expat XML parser as it comes in, a piece at a
// time, and hands out its records one by one, with the same items and the same bounds as the
// AdiReader.
//
// Every RECORD element outside the HEADER is a record; each element directly inside it is a
// field named by its element name (any case), its text the value; APP and USERDEF fields are
// passed over, and so is the header. The text is what the XML declaration says (UTF-8 by
// default; Windows-1252 is read too), handed out as UTF-8.
//
// XML that is not well-formed stops an XML parser for good, so the reader reports it, skips the
// record it was in, and reads on with a new parser from the next <RECORD> start tag. Entity
// declarations, which ADX has no use for, count as such a fault, so that no entity can make the
// text grow. A field whose text passes MaxRecordBytes is ignored, and a record longer than that
// is skipped.
class AdxReader : public RecordReader {
public:
    AdxReader();
    ~AdxReader() override;
    AdxReader(const AdxReader&) = delete;
    AdxReader& operator=(const AdxReader&) = delete;

    void Feed(std::string_view bytes) override;
    void FeedEnd() override;
    RecordItem Next() override;

    // What expat calls back, through the parser's user data.
    struct Callbacks;

private:
    struct Parser;

    void StartParser(std::size_t at);
    void Parse(std::size_t bytes, bool final);
    void Recover(std::string_view reason);
    bool FindRecordStart();
    std::uint64_t FileOffset(std::int64_t parserIndex) const;
    std::size_t WindowIndex(std::uint64_t fileOffset) const {
        return static_cast<std::size_t>(fileOffset - windowOffset_);
    }
    std::string_view Window(std::size_t from, std::size_t to) const {
        return std::string_view(window_).substr(from, to - from);
    }
    void StartElement(std::string_view name);
    void Text(std::string_view text);
    void EndElement();
    void Problem(std::uint64_t offset, std::string message);
    std::int64_t EventIndex() const;
    std::size_t EventBytes() const;

    std::unique_ptr<Parser> parser_;
    // The bytes not yet handed out, and those after them, from file offset windowOffset_.
    std::string window_;
    std::uint64_t windowOffset_ = 0;
    std::size_t emitted_ = 0;
    std::size_t fed_ = 0;
    // Parser index 0 stands for this file offset less the start tags fed before the file's own
    // bytes, when reading goes on after a fault.
    std::uint64_t parserBase_ = 0;
    std::size_t parserPrefix_ = 0;
    bool atEnd_ = false;
    bool finished_ = false;
    bool suspended_ = false;
    bool seeking_ = false;
    bool refusedEntity_ = false;

    int depth_ = 0;
    int recordDepth_ = 0;
    bool inHeader_ = false;
    int headerDepth_ = 0;
    bool inRecord_ = false;
    bool overlong_ = false;
    std::uint64_t recordOffset_ = 0;
    std::size_t recordStartBytes_ = 0;
    std::optional<Field> field_;
    bool inField_ = false;
    bool fieldTooLong_ = false;
    std::uint64_t fieldOffset_ = 0;
    std::size_t fieldStartBytes_ = 0;
    std::string text_;
    // An empty DISTANCE element of the record, from and to as file offsets.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> emptyDistance_;

    long found_ = 0;
    long read_ = 0;
    long skipped_ = 0;
    RecordFields fields_;
    std::deque<RecordItem> ready_;
};

} // namespace tessera::logbook
