/*
 * Turns a stream of XML bytes into a queue of records, problems and plain text. Next takes one
 * step at a time (parse a piece, resume, search after a fault) until the queue holds an item or
 * the input runs out; expat's callbacks, run inside those steps, gather the fields and fill the
 * queue. A finished record suspends the parser, because its item points at the shared fields_,
 * which the next record clears. Spans handed out are views into window_, so they last until the
 * next Feed, which belongs after a NeedInput.
 */
#include "logbook/adx_reader.hpp"

#include "locator/utf8.hpp"
#include "logbook/ascii.hpp"

#include <algorithm>
#include <cstring>
#include <expat.h>

namespace tessera::logbook {

namespace {

// Handed to the parser a piece at a time, so that a record's end is seen soon after it comes.
constexpr std::size_t ParsePiece = 64 * 1024;
// What a new parser reads before the file's own bytes when reading goes on after a fault.
constexpr std::string_view RestartPrefix = "<ADX><RECORDS>";
constexpr std::string_view RecordTag = "<RECORD";

} // namespace

// The null encoding leaves the choice to the document's XML declaration.
struct AdxReader::Parser {
    XML_Parser xml = XML_ParserCreate(nullptr);
    ~Parser() { XML_ParserFree(xml); }
};

struct AdxReader::Callbacks {
    static AdxReader& Reader(void* data) { return *static_cast<AdxReader*>(data); }

    static void Start(void* data, const XML_Char* name, const XML_Char**) {
        Reader(data).StartElement(name);
    }
    static void End(void* data, const XML_Char*) { Reader(data).EndElement(); }
    static void Characters(void* data, const XML_Char* text, int length) {
        Reader(data).Text(std::string_view(text, static_cast<std::size_t>(length)));
    }
    static void Entity(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                       const XML_Char*, const XML_Char*, const XML_Char*) {
        AdxReader& reader = Reader(data);
        // A stop that cannot be resumed makes the running parse call return an error; the flag
        // lets Parse tell this refusal from a fault expat found itself. The declaration comes
        // before any use of the entity, so its text has not been expanded yet.
        reader.refusedEntity_ = true;
        XML_StopParser(reader.parser_->xml, XML_FALSE);
    }
    // expat asks here about an encoding it does not read by itself. Refusing it makes the parse
    // fail, which leads to Recover.
    static int Encoding(void*, const XML_Char* name, XML_Encoding* info) {
        const std::string_view encoding(name);
        if (!SameNoCase(encoding, "WINDOWS-1252") && !SameNoCase(encoding, "CP1252")) {
            return XML_STATUS_ERROR;
        }
        for (int byte = 0; byte < 256; ++byte) {
            info->map[byte] =
                static_cast<int>(Windows1252Character(static_cast<unsigned char>(byte)));
        }
        // Each byte is one whole character, so the map is enough and no conversion function is
        // needed.
        info->data = nullptr;
        info->convert = nullptr;
        info->release = nullptr;
        return XML_STATUS_OK;
    }
};

AdxReader::AdxReader() {
    StartParser(0);
}

// Defined here, where Parser is a complete type, as unique_ptr needs in order to delete it.
AdxReader::~AdxReader() = default;

void AdxReader::StartParser(std::size_t at) {
    parser_ = std::make_unique<Parser>();
    XML_Parser xml = parser_->xml;
    // expat keeps this address and hands it to the callbacks, so the reader must stay where it is
    // in memory.
    XML_SetUserData(xml, this);
    XML_SetElementHandler(xml, Callbacks::Start, Callbacks::End);
    XML_SetCharacterDataHandler(xml, Callbacks::Characters);
    XML_SetEntityDeclHandler(xml, Callbacks::Entity);
    XML_SetUnknownEncodingHandler(xml, Callbacks::Encoding, nullptr);
    XML_SetParamEntityParsing(xml, XML_PARAM_ENTITY_PARSING_NEVER);
    parserBase_ = windowOffset_ + at;
    parserPrefix_ = 0;
    fed_ = at;
    depth_ = 0;
    inHeader_ = false;
    inRecord_ = false;
    inField_ = false;
    suspended_ = false;
    refusedEntity_ = false;
    // A parser begun in mid-file has seen no root element, so it is given two open ones first.
    // Their start callbacks run at once, which is why the handlers and depth_ are set before this:
    // depth_ is 2 afterwards, and the next RECORD opens at 3.
    if (at > 0 || windowOffset_ > 0) {
        parserPrefix_ = RestartPrefix.size();
        XML_Parse(xml, RestartPrefix.data(), static_cast<int>(RestartPrefix.size()), XML_FALSE);
    }
}

void AdxReader::Feed(std::string_view bytes) {
    // Dropping what was handed out moves the positions in window_ but no file offset: with 100
    // bytes held, 60 emitted and 90 fed, 40 stay, fed_ becomes 30 and windowOffset_ grows by 60.
    if (emitted_ > 0) {
        window_.erase(0, emitted_);
        windowOffset_ += emitted_;
        fed_ -= emitted_;
        emitted_ = 0;
    }
    window_.append(bytes);
}

void AdxReader::FeedEnd() {
    atEnd_ = true;
}

std::uint64_t AdxReader::FileOffset(std::int64_t parserIndex) const {
    // expat gives -1 when it has no position, hence the clamp. After a restart at file offset 1000
    // the 14 prefix bytes are counted too: parser index 20 is file offset 1006, and an index
    // within the prefix gives 1000.
    const auto index = static_cast<std::uint64_t>(std::max<std::int64_t>(parserIndex, 0));
    return parserBase_ + (index > parserPrefix_ ? index - parserPrefix_ : 0);
}

std::int64_t AdxReader::EventIndex() const {
    return XML_GetCurrentByteIndex(parser_->xml);
}

std::size_t AdxReader::EventBytes() const {
    return static_cast<std::size_t>(std::max(XML_GetCurrentByteCount(parser_->xml), 0));
}

void AdxReader::Problem(std::uint64_t offset, std::string message) {
    // found_ goes up when a record ends, so the one being read has the number found_ + 1.
    ready_.push_back(LogProblem{{inRecord_ ? found_ + 1 : 0, offset}, std::move(message)});
}

void AdxReader::StartElement(std::string_view name) {
    // Counted even inside what is passed over, so that the end of a header or field can be told
    // from the ends of elements nested in it.
    ++depth_;
    if (inHeader_ || inField_) {
        return;
    }
    if (!inRecord_) {
        if (SameNoCase(name, "HEADER")) {
            inHeader_ = true;
            headerDepth_ = depth_;
        } else if (SameNoCase(name, "RECORD")) {
            inRecord_ = true;
            overlong_ = false;
            recordDepth_ = depth_;
            recordOffset_ = FileOffset(EventIndex());
            recordStartBytes_ = EventBytes();
            fields_.Clear();
            emptyDistance_.reset();
        }
        return;
    }
    // With RECORD at depth 3, its fields open at 4. A name that gives no Field still sets
    // inField_, so that its content is passed over as one element.
    if (depth_ == recordDepth_ + 1) {
        inField_ = true;
        field_ = FieldNamed(name);
        fieldTooLong_ = false;
        fieldOffset_ = FileOffset(EventIndex());
        fieldStartBytes_ = EventBytes();
        text_.clear();
    }
}

void AdxReader::Text(std::string_view text) {
    if (!inField_ || depth_ != recordDepth_ + 1 || fieldTooLong_) {
        return;
    }
    // expat may deliver one value in several calls, so the limit is tested on the sum, before
    // appending. The flag drops the later pieces and keeps the problem from being reported twice.
    if (text_.size() + text.size() > MaxRecordBytes) {
        fieldTooLong_ = true;
        Problem(fieldOffset_, "a field longer than " + std::to_string(MaxRecordBytes) +
                                  " bytes: the field is ignored");
        return;
    }
    text_.append(text);
}

void AdxReader::EndElement() {
    // The depth before the decrement is the element's own, the one noted at its start.
    const int depth = depth_--;
    if (inHeader_) {
        inHeader_ = depth != headerDepth_;
        return;
    }
    if (!inRecord_) {
        return;
    }
    // An empty-element tag ends where it starts: the event of its end has no bytes.
    const std::size_t bytes = EventBytes();
    const std::uint64_t at = FileOffset(EventIndex());
    if (inField_ && depth == recordDepth_ + 1) {
        const std::uint64_t end = bytes == 0 ? fieldOffset_ + fieldStartBytes_ : at + bytes;
        inField_ = false;
        if (!field_ || fieldTooLong_) {
            return;
        }
        // A repeated field goes to the first branch, so an empty DISTANCE is noted only when it is
        // the value kept. Its span covers the whole element, tags included.
        if (!fields_.Set(*field_, text_, fieldOffset_)) {
            Problem(fieldOffset_, std::string(FieldName(*field_)) +
                                      " again in the record: the first value is kept");
        } else if (*field_ == Field::Distance && Trimmed(text_).empty()) {
            emptyDistance_.emplace(fieldOffset_, end);
        }
        return;
    }
    if (depth != recordDepth_) {
        return;
    }
    ++found_;
    inRecord_ = false;
    const std::size_t recordEnd =
        WindowIndex(bytes == 0 ? recordOffset_ + recordStartBytes_ : at + bytes);
    // The bytes handed out with a record begin at emitted_, so they take in the text before its
    // start tag, and slots are counted from there: with rawStart 1000 and the end tag at 1400, a
    // missing DISTANCE gets the empty slot 400 to 400. A record that is one empty-element tag has
    // no inside and gets no such slot.
    const std::uint64_t rawStart = windowOffset_ + emitted_;
    if (overlong_ || windowOffset_ + recordEnd - recordOffset_ > MaxRecordBytes) {
        ++skipped_;
        ready_.push_back(LogProblem{{found_, recordOffset_},
                                    "a record longer than " + std::to_string(MaxRecordBytes) +
                                        " bytes: the record is skipped"});
        // Next may have handed out the front of this record already; this is the rest of it.
        ready_.push_back(LogText{Window(emitted_, recordEnd)});
    } else {
        ++read_;
        RecordRead record{{found_, recordOffset_}, &fields_, Window(emitted_, recordEnd), {}};
        if (emptyDistance_) {
            record.distance =
                DistanceSlot{emptyDistance_->first - rawStart, emptyDistance_->second - rawStart};
        } else if (!fields_.Has(Field::Distance) && bytes > 0) {
            record.distance = DistanceSlot{at - rawStart, at - rawStart};
        }
        ready_.push_back(record);
    }
    emitted_ = recordEnd;
    XML_StopParser(parser_->xml, XML_TRUE);
}

void AdxReader::Parse(std::size_t bytes, bool final) {
    XML_Parser xml = parser_->xml;
    enum XML_Status status = XML_STATUS_OK;
    // A resumed parse goes on in bytes expat already holds. They were counted in fed_ when given,
    // so no new ones are taken and the arguments are not used.
    if (suspended_) {
        suspended_ = false;
        status = XML_ResumeParser(xml);
    } else {
        void* buffer = XML_GetBuffer(xml, static_cast<int>(bytes));
        if (buffer == nullptr) {
            Recover(XML_ErrorString(XML_GetErrorCode(xml)));
            return;
        }
        std::memcpy(buffer, window_.data() + fed_, bytes);
        fed_ += bytes;
        status = XML_ParseBuffer(xml, static_cast<int>(bytes), final ? XML_TRUE : XML_FALSE);
    }
    if (status == XML_STATUS_SUSPENDED) {
        suspended_ = true;
    } else if (status == XML_STATUS_ERROR) {
        Recover(refusedEntity_ ? "an entity declaration, which ADX has no use for"
                               : XML_ErrorString(XML_GetErrorCode(xml)));
    } else {
        // A parse resumed on the last piece ends the document as the first call would have.
        XML_ParsingStatus parsing;
        XML_GetParsingStatus(xml, &parsing);
        finished_ = parsing.parsing == XML_FINISHED;
    }
}

void AdxReader::Recover(std::string_view reason) {
    const std::uint64_t at = FileOffset(XML_GetCurrentByteIndex(parser_->xml));
    std::string message = "not well-formed XML (";
    message += reason;
    message += ")";
    // A record cut off by the fault still takes its number, so later records count on from it. A
    // file that ends within a record comes here too, because the final parse then fails.
    if (inRecord_) {
        ++skipped_;
        ready_.push_back(LogProblem{{found_ + 1, at}, message + ": the record is skipped"});
        ++found_;
        inRecord_ = false;
    } else {
        ready_.push_back(LogProblem{{0, at},
                                    message + ": the text up to the next record is "
                                              "passed over"});
    }
    // The fault's own bytes stay behind, so that a broken <RECORD> start tag is not taken again.
    const std::size_t from = std::max(WindowIndex(std::max(at, windowOffset_)) + 1, emitted_);
    // While seeking, fed_ is where the search begins. The fault may lie in bytes already dropped
    // or handed out; the two lower bounds keep the search from going back to them and the
    // subtraction in WindowIndex from wrapping.
    fed_ = std::min(from, window_.size());
    seeking_ = true;
}

bool AdxReader::FindRecordStart() {
    for (std::size_t at = window_.find(RecordTag, fed_); at != std::string::npos;
         at = window_.find(RecordTag, at + 1)) {
        // The name may go on in bytes still to come (RECORDS begins the same way), so a match at
        // the very end decides nothing yet.
        if (at + RecordTag.size() == window_.size()) {
            break;
        }
        const char next = window_[at + RecordTag.size()];
        if (next == '>' || next == '/' || next == ' ' || next == '\t' || next == '\r' ||
            next == '\n') {
            ready_.push_back(LogText{Window(emitted_, at)});
            emitted_ = at;
            seeking_ = false;
            StartParser(at);
            return true;
        }
    }
    return false;
}

RecordItem AdxReader::Next() {
    for (;;) {
        if (!ready_.empty()) {
            RecordItem item = std::move(ready_.front());
            ready_.pop_front();
            return item;
        }
        if (seeking_ && !FindRecordStart()) {
            // The start tag may begin in the last bytes.
            const std::size_t keep =
                atEnd_ ? window_.size()
                       : std::max(window_.size(), RecordTag.size()) - RecordTag.size();
            // The last 7 bytes, the tag's length, are held back: of 100 bytes 93 go out, and the
            // next search begins no earlier than 93. For a window shorter than the tag the max
            // gives 0 in place of a wrapped subtraction.
            if (keep > emitted_) {
                ready_.push_back(LogText{Window(emitted_, keep)});
                emitted_ = keep;
                fed_ = std::max(fed_, keep);
                continue;
            }
            if (atEnd_) {
                finished_ = true;
                seeking_ = false;
                continue;
            }
            return NeedInput{};
        }
        if (seeking_) {
            continue;
        }
        // Must come before the steps below, which take fed_ as the point the parser has read up
        // to: while it is suspended, bytes before fed_ may still hold records, which would go out
        // as text.
        if (suspended_) {
            Parse(0, false);
            continue;
        }
        if (finished_) {
            if (emitted_ < window_.size()) {
                ready_.push_back(LogText{Window(emitted_, window_.size())});
                emitted_ = window_.size();
                continue;
            }
            return LogEnd{read_, skipped_};
        }
        if (!inRecord_ && fed_ - emitted_ > MaxRecordBytes) {
            // A long run of text between records (a header, blanks) is no record's: it goes out
            // now, all but a tag the parser may not have finished.
            const std::size_t tag = window_.rfind('<', fed_ - 1);
            const std::size_t keep = tag == std::string::npos || tag < emitted_ ? fed_ : tag;
            // When that tag is the first byte not handed out, nothing can go yet and the parse
            // goes on.
            if (keep > emitted_) {
                ready_.push_back(LogText{Window(emitted_, keep)});
                emitted_ = keep;
                continue;
            }
        }
        if (inRecord_ && windowOffset_ + fed_ - recordOffset_ > MaxRecordBytes && !overlong_) {
            // The record's bytes go out as they come; the record will be skipped.
            overlong_ = true;
        }
        // Parsing continues in order to find the end tag, but window_ no longer has to hold the
        // whole record.
        if (overlong_ && inRecord_ && fed_ > emitted_) {
            ready_.push_back(LogText{Window(emitted_, fed_)});
            emitted_ = fed_;
            continue;
        }
        if (fed_ < window_.size()) {
            Parse(std::min(ParsePiece, window_.size() - fed_), false);
            continue;
        }
        // The empty final parse tells expat that the document is complete, so that elements left
        // open are reported as a fault.
        if (atEnd_) {
            Parse(0, true);
            continue;
        }
        return NeedInput{};
    }
}

} // namespace tessera::logbook
