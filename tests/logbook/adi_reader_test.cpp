/*
 * Feeds small logs to the ADI reader and compares what it reports, written out as a list of lines.
 * A record line gives its number, the byte offset of its first tag and its values with the call
 * first; problems found in a record come before its line, and an end line counts the records read
 * and skipped. The table tests go through ExpectReads, while the tests of size and of the
 * distance's place call ReadWhole and look at the returned log. Offsets count from the start of
 * the input, header and byte-order mark included.
 */
#include "log_transcript.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tessera::logbook {
namespace {

TEST(AdiReaderTest, HeadersAndRecords) {
    // Without an <EOH> the leading text is passed over: it is 11 bytes long, hence @11. A second
    // header belongs to no record, so its problem is numbered 0. It is placed at the header's
    // first tag, byte 23, and not at its <EOH>.
    ExpectReads({
        {"no header: the first character is <",
         "<CALL:4>W1AW<EOR>",
         {"record 1 @0 W1AW", "end 1 read, 0 skipped"}},
        {"a header of text and fields",
         "Exported by hand\n<PROGRAMID:3>abc\n<EOH>\n<CALL:4>W1AW<EOR>\n",
         {"record 1 @40 W1AW", "end 1 read, 0 skipped"}},
        {"a header that begins with <",
         "<ADIF_VER:5>3.1.4<EOH><CALL:4>W1AW<EOR>",
         {"record 1 @22 W1AW", "end 1 read, 0 skipped"}},
        {"text before the first record and no <EOH>",
         "Some words <CALL:4>W1AW<EOR>",
         {"record 1 @11 W1AW", "end 1 read, 0 skipped"}},
        {"names and markers in any case, data types, remarks between fields",
         "<eoh><call:4:S>W1AW // a remark\n<Mode:3>FT8 <Eor>",
         {"record 1 @5 W1AW FT8", "end 1 read, 0 skipped"}},
        {"a record of no fields", "<EOR>", {"record 1 @0", "end 1 read, 0 skipped"}},
        {"tags without data after the last record start none",
         "<CALL:4>W1AW<EOR>\n<EOF>\n",
         {"record 1 @0 W1AW", "end 1 read, 0 skipped"}},
        {"an empty log", "", {"end 0 read, 0 skipped"}},
        {"a second header",
         "<EOH><CALL:4>W1AW<EOR>\n<PROGRAMID:3>abc<EOH><CALL:4>K1AB<EOR>",
         {"record 1 @5 W1AW",
          "problem 0 @23: <EOH> again: a second header, whose fields are not read",
          "record 2 @44 K1AB", "end 2 read, 0 skipped"}},
    });
}

TEST(AdiReaderTest, LengthsCountCharactersWithTheReadingsRealFilesNeed) {
    // One declared length can be met by several readings: characters, bytes, or line breaks
    // counted as two. J\xC3\xB6rg is four characters in five bytes and is taken with either 4 or
    // 5. ab, cd and ef with two bare line breaks are eight characters, and ten when each break
    // counts double. A length that is too short raises no problem: MODE:2 keeps FT, and the 8 is
    // passed over without a report.
    ExpectReads({
        {"a < in the data is data",
         "<MODE:5>a<b>c<CALL:4>W1AW<EOR>",
         {"record 1 @0 W1AW a<b>c", "end 1 read, 0 skipped"}},
        {"a quoted specifier with its data is data",
         "<SAT_NAME:16>see <CALL:4>K1AB <CALL:4>W1AW<EOR>",
         {"record 1 @0 W1AW see <CALL:4>K1AB", "end 1 read, 0 skipped"}},
        {"UTF-8: characters",
         "<SAT_NAME:4>J\xC3\xB6rg<CALL:4>W1AW<EOR>",
         {"record 1 @0 W1AW J\xC3\xB6rg", "end 1 read, 0 skipped"}},
        {"UTF-8 counted in bytes",
         "<SAT_NAME:5>J\xC3\xB6rg<CALL:4>W1AW<EOR>",
         {"record 1 @0 W1AW J\xC3\xB6rg", "end 1 read, 0 skipped"}},
        {"line breaks that lost their CR",
         "<SAT_NAME:10>ab\ncd\nef<CALL:4>W1AW<EOR>",
         {"record 1 @0 W1AW ab\ncd\nef", "end 1 read, 0 skipped"}},
        {"a CR LF that kept its CR counts two characters as it is",
         "<SAT_NAME:10>ab\r\ncd\r\nef<CALL:4>W1AW<EOR>",
         {"record 1 @0 W1AW ab\r\ncd\r\nef", "end 1 read, 0 skipped"}},
        {"no reading ends cleanly: the field is ignored, the next one read",
         "<SAT_NAME:12>abc<CALL:4>W1AW<EOR>",
         {"problem 1 @0: <SAT_NAME:12> runs into the specifier at byte 16: the field is ignored",
          "record 1 @0 W1AW", "end 1 read, 0 skipped"}},
        {"data too short: the rest is text between fields",
         "<MODE:2>FT8<CALL:4>W1AW<EOR>",
         {"record 1 @0 W1AW FT", "end 1 read, 0 skipped"}},
    });
}

TEST(AdiReaderTest, BadInputIsReportedAndTheRestRead) {
    // The length is given because a plain literal would end at the NUL and make an empty string.
    const std::string nul("\0", 1);
    // A bad field is dropped and its record still read, provided an <EOR> follows. The data that
    // MODE:50 claims is still searched, so the <EOR> inside it ends the record; without one the
    // record is skipped and counted as skipped. A length above the record bound gets its own
    // message, even with more digits than a number type holds. A repeated field is recognised
    // whatever the case of its name.
    ExpectReads({
        {"a length past the end of the file, the record's end in the data",
         "<CALL:4>W1AW<MODE:50>FT8 <EOR>",
         {"problem 1 @12: <MODE:50> runs past the end of the file: the field is ignored",
          "record 1 @0 W1AW", "end 1 read, 0 skipped"}},
        {"a length past the end of the file, and no end of the record",
         "<CALL:4>W1AW<EOR><CALL:4>K1AB<MODE:50>FT8",
         {"record 1 @0 W1AW",
          "problem 2 @17: the file ends before the record's <EOR> (<MODE:50> runs past it): the "
          "record is skipped",
          "end 1 read, 1 skipped"}},
        {"a length of 2^31",
         "<SAT_NAME:2147483648>x<CALL:4>W1AW<EOR>",
         {"problem 1 @0: <SAT_NAME:2147483648> declares more characters than a record may hold "
          "(1048576 bytes): the field is ignored",
          "record 1 @0 W1AW", "end 1 read, 0 skipped"}},
        {"a length of more digits than any number holds",
         "<MODE:99999999999999999999999>x<CALL:4>W1AW<EOR>",
         {"problem 1 @0: <MODE:99999999999999999999999> declares more characters than a record "
          "may hold (1048576 bytes): the field is ignored",
          "record 1 @0 W1AW", "end 1 read, 0 skipped"}},
        {"a NUL byte in the data",
         "<MODE:3>F" + nul + "T<CALL:4>W1AW<EOR>",
         {"problem 1 @0: <MODE:3> holds a NUL byte: the field is ignored", "record 1 @0 W1AW",
          "end 1 read, 0 skipped"}},
        {"NUL bytes between fields, reported once a record",
         "<CALL:4>W1AW" + nul + "<MODE:3>FT8" + nul + "<EOR>",
         {"problem 1 @12: a NUL byte between fields: passed over", "record 1 @0 W1AW FT8",
          "end 1 read, 0 skipped"}},
        {"a field twice",
         "<CALL:4>W1AW<call:4>K1AB<EOR>",
         {"problem 1 @12: CALL again in the record: the first value is kept", "record 1 @0 W1AW",
          "end 1 read, 0 skipped"}},
        {"no <EOR> at the end",
         "<CALL:4>W1AW<EOR>\n<CALL:4>K1AB\n",
         {"record 1 @0 W1AW",
          "problem 2 @18: the file ends before the record's <EOR>: the record is skipped",
          "end 1 read, 1 skipped"}},
    });
}

TEST(AdiReaderTest, TextIsUtf8OrWindows1252AsTheFirstCharacterPastAsciiSays) {
    // The encoding is settled once for the file. \xF6 followed by r is not UTF-8, so that log is
    // Windows-1252, and \x80 in its second record is read the same way. Where \xC3\xA9 or a
    // byte-order mark has already settled on UTF-8, a lone \xE9 costs the field, and the record is
    // still read even if no value is left.
    ExpectReads({
        {"Windows-1252",
         "<SAT_NAME:4>J\xF6rg<CALL:4>W1AW<EOR><SAT_NAME:1>\x80<EOR>",
         {"record 1 @0 W1AW J\xC3\xB6rg", "record 2 @33 \xE2\x82\xAC", "end 2 read, 0 skipped"}},
        {"a byte that is not UTF-8 in a UTF-8 file",
         "<SAT_NAME:1>\xC3\xA9<CALL:4>W1AW<EOR><SAT_NAME:1>\xE9<CALL:4>K1AB<EOR>",
         {"record 1 @0 W1AW \xC3\xA9",
          "problem 2 @31: <SAT_NAME:1> is not UTF-8, as the rest of the file is: the field is "
          "ignored",
          "record 2 @31 K1AB", "end 2 read, 0 skipped"}},
        {"a byte-order mark makes the file UTF-8",
         "\xEF\xBB\xBF<SAT_NAME:1>\xE9<EOR>",
         {"problem 1 @3: <SAT_NAME:1> is not UTF-8, as the rest of the file is: the field is "
          "ignored",
          "record 1 @3", "end 1 read, 0 skipped"}},
    });
}

TEST(AdiReaderTest, ARecordLongerThanTheReaderKeepsIsSkippedUpToItsEnd) {
    // One ends soon after the bound, the other only after the reader has let go of its start.
    const std::string first = "<CALL:4>K1AB " + std::string(MaxRecordBytes, 'x') + "<EOR>";
    // The lower-case marker has to end the skipping just as <EOR> does, or N1CD would be lost.
    const std::string second = "<CALL:4>K2AB " + std::string(3 * MaxRecordBytes, 'x') + "<eor>";
    const std::string input = "<CALL:4>W1AW<EOR>" + first + second + "<CALL:4>N1CD<EOR>";
    const ReadLog log = ReadWhole(input, 65536);
    // The first record is 17 bytes: 8 for the tag, 4 for the call and 5 for <EOR>. Skipped records
    // take a number too, so N1CD is expected as record 4.
    const std::size_t secondAt = 17 + first.size();
    EXPECT_EQ(
        log.transcript,
        (std::vector<std::string>{
            "record 1 @0 W1AW",
            "problem 2 @17: a record longer than 1048576 bytes: the record is skipped",
            "problem 3 @" + std::to_string(secondAt) +
                ": no <EOR> within 1048576 bytes: the record is skipped, up to the next <EOR>",
            "record 4 @" + std::to_string(secondAt + second.size()) + " N1CD",
            "end 2 read, 2 skipped"}));
    // Skipping drops a record from the count of those read, not from the log's bytes, which must
    // still equal the input.
    EXPECT_EQ(log.bytes, input);
}

TEST(AdiReaderTest, TextBeforeARecordIsNotPartOfItsLength) {
    // Blanks that with the record after them pass the bound, and runs of them (the header's text
    // too) longer than a record may be: no record is lost or skipped.
    const std::string near(MaxRecordBytes - 8, ' ');
    const std::string far(3 * MaxRecordBytes, ' ');
    const std::string input =
        far + "<EOH><CALL:4>W1AW<EOR>" + near + "<CALL:4>K1AB<EOR>" + far + "<CALL:4>N1CD<EOR>";
    // The 22 is the <EOH> of 5 bytes plus the first record of 17. The near blanks and the 17-byte
    // record after them come to 9 bytes more than MaxRecordBytes, so counting the blanks would
    // wrongly skip K1AB.
    const std::size_t second = far.size() + 22 + near.size();
    const std::size_t third = second + 17 + far.size();
    // Read in pieces of 65536 bytes or in one go, the log must give the same lines, wherever the
    // cuts fall.
    for (const std::size_t piece : {std::size_t{65536}, input.size()}) {
        SCOPED_TRACE(piece);
        const ReadLog log = ReadWhole(input, piece);
        EXPECT_EQ(log.transcript,
                  (std::vector<std::string>{"record 1 @" + std::to_string(far.size() + 5) + " W1AW",
                                            "record 2 @" + std::to_string(second) + " K1AB",
                                            "record 3 @" + std::to_string(third) + " N1CD",
                                            "end 3 read, 0 skipped"}));
        EXPECT_EQ(log.bytes, input);
    }
}

TEST(AdiReaderTest, TheDistanceGoesBeforeTheEndOrInPlaceOfAnEmptyOne) {
    const ReadLog log =
        ReadWhole("<CALL:4>W1AW <EOR>\n<CALL:4>K1AB<DISTANCE:0><EOR><DISTANCE:3>123<EOR>");
    // Asserted first because the lines below index into slots.
    ASSERT_EQ(log.slots.size(), 3U);
    // An empty range marks a place to insert: <CALL:4>W1AW and the blank after it are 13 bytes, so
    // the slot sits right before <EOR>.
    EXPECT_EQ(log.slots[0], (DistanceSlot{13, 13}));
    // Here the range covers the empty field whole, so that it can be replaced. It indexes the
    // record's own bytes in raws, not the input.
    EXPECT_EQ(log.raws[1].substr(log.slots[1]->from, log.slots[1]->to - log.slots[1]->from),
              "<DISTANCE:0>");
    // A distance that already has a value leaves no slot; the value is read into the contact
    // instead.
    EXPECT_FALSE(log.slots[2]);
    EXPECT_EQ(log.contacts[2].distance, 123);
}

} // namespace
} // namespace tessera::logbook
