/*
 * ADX texts built in memory are read from start to end, and what comes out is compared with the
 * exact lines expected: records with number, offset and values, problems with place and message,
 * and a closing count of read and skipped. Adx wraps records in a complete file and At computes
 * the offsets, so none is written by hand. ExpectReads takes tables of cases; tests that also look
 * at raw records, distance slots or the bytes passed through call ReadWhole and examine its
 * ReadLog. Records are numbered from 1 in file order, skipped ones included.
 */
#include "log_transcript.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tessera::logbook {
namespace {

// "@" and where the `nth` (from 1) occurrence of `piece` begins in `text`, as transcripts write
// offsets.
std::string At(const std::string& text, const std::string& piece, int nth = 1) {
    // The piece has to occur in the text: a failed search gives std::string::npos, which would be
    // written as a huge offset and not reported here.
    std::size_t at = text.find(piece);
    while (--nth > 0) {
        // Going on one byte past the last find lets overlapping occurrences count: in "aaa" the
        // second "aa" is at 1.
        at = text.find(piece, at + 1);
    }
    return "@" + std::to_string(at);
}

// The records of an ADX file between its header and its end.
std::string Adx(const std::string& records,
                const std::string& declaration = "<?xml version=\"1.0\"?>") {
    // The header has a CALL of its own, so a reader that took fields from outside RECORDS would
    // show HEADER in a transcript.
    return declaration +
           "\n<ADX>\n<HEADER><PROGRAMID>test</PROGRAMID><CALL>HEADER</CALL></HEADER>\n<RECORDS>\n" +
           records + "\n</RECORDS>\n</ADX>\n";
}

TEST(AdxReaderTest, RecordsAndTheirFields) {
    // The second record has its field's tag in lower case and must be read like the first.
    const std::string records = Adx(
        "<RECORD><CALL>W1AW</CALL><MODE>FT8</MODE></RECORD>\n<RECORD><call>K1AB</call></RECORD>");
    // The APP and USERDEF elements claim the names CALL and MODE through FIELDNAME. Neither K1AB
    // nor CW may reach the record, whose call comes from the CALL element after them. &#xE9; is
    // U+00E9, the two bytes C3 A9 in the UTF-8 that comes out.
    const std::string apps =
        Adx("<RECORD><APP PROGRAMID=\"X\" FIELDNAME=\"CALL\" TYPE=\"S\">K1AB</APP>"
            "<USERDEF FIELDNAME=\"MODE\">CW</USERDEF><CALL>W1AW</CALL>"
            "<SAT_NAME>A&amp;B &#xE9;</SAT_NAME></RECORD>");
    // The problem is placed at the second CALL, not at the record, and the record still counts as
    // read.
    const std::string twice = Adx("<RECORD><CALL>W1AW</CALL><CALL>K1AB</CALL></RECORD>");
    // The byte F6 before an r is not valid UTF-8, but in Windows-1252 it is U+00F6, which comes
    // out as C3 B6. Only the declaration tells the reader so.
    const std::string windows =
        Adx("<RECORD><SAT_NAME>J\xF6rg</SAT_NAME><CALL>W1AW</CALL></RECORD>",
            "<?xml version=\"1.0\" encoding=\"windows-1252\"?>");
    ExpectReads({
        {"records, the header passed over",
         records,
         {"record 1 " + At(records, "<RECORD>") + " W1AW FT8",
          "record 2 " + At(records, "<RECORD>", 2) + " K1AB", "end 2 read, 0 skipped"}},
        {"APP and USERDEF fields passed over, entities and character references read",
         apps,
         {"record 1 " + At(apps, "<RECORD>") + " W1AW A&B \xC3\xA9", "end 1 read, 0 skipped"}},
        {"a field twice",
         twice,
         {"problem 1 " + At(twice, "<CALL>K1AB") +
              ": CALL again in the record: the first value is kept",
          "record 1 " + At(twice, "<RECORD>") + " W1AW", "end 1 read, 0 skipped"}},
        {"Windows-1252, as declared",
         windows,
         {"record 1 " + At(windows, "<RECORD>") + " W1AW J\xC3\xB6rg", "end 1 read, 0 skipped"}},
    });
}

// A fault within a record costs that record alone: it is reported and counted as skipped, and the
// reading picks up at the next <RECORD>. Numbers are not closed up, so after the skipped record 2
// comes record 3, while the end tells 2 read.
TEST(AdxReaderTest, XmlThatIsNotWellFormedSkipsItsRecordAndTheReadingGoesOn) {
    const std::string mismatched =
        Adx("<RECORD><CALL>W1AW</CALL></RECORD>\n<RECORD><CALL>K1AB</CAL></RECORD>\n"
            "<RECORD><CALL>N1CD</CALL></RECORD>");
    // E9 opens a sequence of three bytes in UTF-8, and the < after it cannot continue one, so the
    // problem stands at that byte.
    const std::string notUtf8 = Adx("<RECORD><CALL>W1AW</CALL><SAT_NAME>\xE9</SAT_NAME></RECORD>\n"
                                    "<RECORD><CALL>N1CD</CALL></RECORD>");
    // The declaration is refused before the first record, hence problem 0, which adds nothing to
    // the skipped count. As big is then undefined, its use in record 1 is a second fault, and that
    // one does skip a record.
    const std::string entity =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE ADX [<!ENTITY big \"xxxxxxxxxx\">]>\n<ADX><RECORDS>"
        "<RECORD><CALL>&big;</CALL></RECORD>\n<RECORD><CALL>N1CD</CALL></RECORD></RECORDS></ADX>";
    const std::string records = Adx("");
    // The text stops inside the closing tag of CALL. The header's </CALL> holds the first "</CA",
    // so the expected offset asks for the second.
    const std::string cut =
        records.substr(0, records.find("</RECORDS>")) + "<RECORD><CALL>W1AW</CA";
    ExpectReads({
        {"a tag that does not match",
         mismatched,
         {"record 1 " + At(mismatched, "<RECORD>") + " W1AW",
          // expat places the fault at the name that does not match.
          "problem 2 " + At(mismatched, "CAL></RECORD>") +
              ": not well-formed XML (mismatched tag): the record is skipped",
          "record 3 " + At(mismatched, "<RECORD>", 3) + " N1CD", "end 2 read, 1 skipped"}},
        {"bytes that are not UTF-8 in a UTF-8 file",
         notUtf8,
         {"problem 1 " + At(notUtf8, "\xE9") +
              ": not well-formed XML (not well-formed (invalid token)): the record is skipped",
          "record 2 " + At(notUtf8, "<RECORD>", 2) + " N1CD", "end 1 read, 1 skipped"}},
        {"an entity declaration, which could make the text grow",
         entity,
         {"problem 0 " + At(entity, "\"xxxxxxxxxx\"") +
              ": not well-formed XML (an entity declaration, which ADX has no use for): the text "
              "up to the next record is passed over",
          "problem 1 " + At(entity, "&big;") +
              ": not well-formed XML (undefined entity): the record is skipped",
          "record 2 " + At(entity, "<RECORD>", 2) + " N1CD", "end 1 read, 1 skipped"}},
        {"the file ends within a record",
         cut,
         {"problem 1 " + At(cut, "</CA", 2) +
              ": not well-formed XML (unclosed token): the record is skipped",
          "end 0 read, 1 skipped"}},
    });
}

// A slot is the range of a raw record where a distance goes, counted from the start of that
// record. Without a DISTANCE it is empty and lies just before </RECORD>; an empty or blank
// DISTANCE is covered whole, tags included; a DISTANCE with a value leaves no slot.
TEST(AdxReaderTest, TheDistanceGoesBeforeTheEndOrInPlaceOfAnEmptyOne) {
    const ReadLog log = ReadWhole(Adx("<RECORD><CALL>W1AW</CALL></RECORD>"
                                      "<RECORD><DISTANCE/><CALL>K1AB</CALL></RECORD>"
                                      "<RECORD><DISTANCE> </DISTANCE></RECORD>"
                                      "<RECORD><DISTANCE>12</DISTANCE></RECORD>"));
    // The lines below index by record, so a wrong count has to stop the test here.
    ASSERT_EQ(log.slots.size(), 4U);
    // For records that have a slot only, as the optional is dereferenced without a check.
    const auto slotText = [&log](std::size_t i) {
        return log.raws[i].substr(log.slots[i]->from, log.slots[i]->to - log.slots[i]->from);
    };
    // Without a length substr runs to the end, so this also shows that the raw record ends with
    // its closing tag.
    EXPECT_EQ(log.raws[0].substr(log.slots[0]->from), "</RECORD>");
    EXPECT_EQ(slotText(0), "");
    EXPECT_EQ(slotText(1), "<DISTANCE/>");
    EXPECT_EQ(slotText(2), "<DISTANCE> </DISTANCE>");
    EXPECT_FALSE(log.slots[3]);
}

// Here one field alone is ten bytes longer than a whole record may be, and it arrives in pieces of
// 65536. The field and the record get a problem each, the field's first, and the reading goes on
// with record 2.
TEST(AdxReaderTest, ARecordLongerThanTheReaderKeepsIsSkipped) {
    const std::string input = Adx("<RECORD><NOTES>" + std::string(MaxRecordBytes + 10, 'x') +
                                  "</NOTES></RECORD><RECORD><CALL>N1CD</CALL></RECORD>");
    const ReadLog log = ReadWhole(input, 65536);
    EXPECT_EQ(log.transcript,
              (std::vector<std::string>{
                  "problem 1 " + At(input, "<NOTES>") +
                      ": a field longer than 1048576 bytes: the field is ignored",
                  "problem 1 " + At(input, "<RECORD>") +
                      ": a record longer than 1048576 bytes: the record is skipped",
                  "record 2 " + At(input, "<RECORD>", 2) + " N1CD", "end 1 read, 1 skipped"}));
    // Skipping takes nothing from the bytes handed on: they still make up the whole input, the
    // long record included.
    EXPECT_EQ(log.bytes, input);
}

TEST(AdxReaderTest, TextBetweenRecordsIsNotPartOfTheirLength) {
    // Blanks that with the record after them, which the parser takes in several pieces, pass the
    // bound, and a run of them longer than a record may be: no record is skipped.
    const std::string near(MaxRecordBytes - 8, ' ');
    // The blanks of near and the 8 bytes of <RECORD> make exactly MaxRecordBytes, so the first
    // byte of NOTES would pass the bound if blanks counted.
    const std::string far(3 * MaxRecordBytes, ' ');
    // Longer than a piece of 65536 bytes, so that the second record cannot lie within one, yet far
    // below the bound.
    const std::string notes = "<NOTES>" + std::string(100'000, 'x') + "</NOTES>";
    const std::string input =
        Adx("<RECORD><CALL>W1AW</CALL></RECORD>" + near + "<RECORD>" + notes +
            "<CALL>K1AB</CALL></RECORD>" + far + "<RECORD><CALL>N1CD</CALL></RECORD>");
    // Once in pieces and once whole, since where the input is divided must not change the result.
    for (const std::size_t piece : {std::size_t{65536}, input.size()}) {
        SCOPED_TRACE(piece);
        const ReadLog log = ReadWhole(input, piece);
        EXPECT_EQ(log.transcript,
                  (std::vector<std::string>{"record 1 " + At(input, "<RECORD>") + " W1AW",
                                            "record 2 " + At(input, "<RECORD>", 2) + " K1AB",
                                            "record 3 " + At(input, "<RECORD>", 3) + " N1CD",
                                            "end 3 read, 0 skipped"}));
        EXPECT_EQ(log.bytes, input);
    }
}

} // namespace
} // namespace tessera::logbook
