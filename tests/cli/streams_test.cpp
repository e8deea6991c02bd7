/*
 * Checks how input is split into lines and how a run of the program treats its streams, all in
 * memory and without a real process. ReadAll drives a LineReader over a text handed out in pieces
 * of a chosen size, so the same input can be cut at different places. The stream tests call
 * cli::Run with sources and sinks of their own, which record the order of reads and writes or fail
 * on purpose.
 */
#include "cli/io.hpp"
#include "cli/line_reader.hpp"
#include "cli/run.hpp"

#include <cerrno>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace tessera::cli {
namespace {

struct ReadLines {
    std::vector<std::string> lines; // "<too long>" for a refused one
    int reads = 0;
};

ReadLines ReadAll(std::string_view input, std::size_t piece) {
    TextSource source(input, piece);
    ReadLines read;
    LineReader reader(source, [&read] { ++read.reads; });
    while (const auto line = reader.Next()) {
        read.lines.push_back(line->tooLong ? "<too long>" : std::string(line->text));
    }
    return read;
}

TEST(LineReaderTest, EndMarkersAreFoundWhereverTheInputIsCut) {
    // Every kind of end marker, a CR LF cut between two reads, an empty line and a last line
    // without a marker.
    const std::string input = "a\r\nbc\rd\n\nlast";
    const std::vector<std::string> expected = {"a", "bc", "d", "", "last"};
    // Pieces of 1 and 2 part the first CR from its LF ("a\r", then "\nb"); 64 takes all 13 bytes
    // at once.
    for (const std::size_t piece : {1, 2, 3, 5, 64}) {
        SCOPED_TRACE(piece);
        EXPECT_EQ(ReadAll(input, piece).lines, expected);
    }
    // The LF comes alone in the second read and must not count as another, empty line.
    EXPECT_EQ(ReadAll("x\r\n", 2).lines, std::vector<std::string>{"x"});
    EXPECT_TRUE(ReadAll("", 1).lines.empty());
}

TEST(LineReaderTest, ALineTooLongIsRefusedAndTheNextOnesKept) {
    // One byte over the limit, while the next is exactly at it: the end marker does not count
    // towards the length.
    const std::string longLine(MaxLineBytes + 1, 'x');
    const std::string longest(MaxLineBytes, 'y');
    for (const std::size_t piece : {1000, 70000}) {
        SCOPED_TRACE(piece);
        const ReadLines read = ReadAll(longLine + "\n" + longest + "\r\nz", piece);
        ASSERT_EQ(read.lines.size(), 3u);
        EXPECT_EQ(read.lines[0], "<too long>");
        EXPECT_EQ(read.lines[1], longest);
        EXPECT_EQ(read.lines[2], "z");
    }
    // A refused line is reported even when the input ends without a marker.
    EXPECT_EQ(ReadAll(longLine, 4096).lines, std::vector<std::string>{"<too long>"});
}

// Hands out one line per read and notes what the program had written before each read.
class LineByLine : public ByteSource {
public:
    LineByLine(std::vector<std::string> lines, const TextSink& out)
        : lines_(std::move(lines)), out_(out) {}
    ReadResult Read(char* buffer, std::size_t size) override {
        // Noted before the check for the end, so two lines leave three entries: one before each
        // line and one before the end is found.
        seen.push_back(out_.text());
        if (next_ == lines_.size()) {
            return {0, 0};
        }
        const std::string& line = lines_[next_++];
        const std::size_t count = std::min(size, line.size());
        line.copy(buffer, count);
        return {count, 0};
    }
    std::vector<std::string> seen;

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    // Held by reference, so the sink must be declared before this source and outlive it.
    const TextSink& out_;
};

TEST(StreamsTest, ResultsAreWrittenBeforeTheProgramWaitsForMoreInput) {
    TextSink out;
    TextSink err;
    LineByLine in({"JJ00\n", "x\n"}, out);
    const std::vector<std::string_view> args = {"position"};
    EXPECT_EQ(cli::Run(args, {in, out, err}), SomeRefused);
    const std::string header = "locator\tlongitude_gps\tlatitude_gps\tlongitude_map\tlatitude_map"
                               "\tlongitude_direction\tlatitude_direction\n";
    ASSERT_EQ(in.seen.size(), 3u);
    EXPECT_EQ(in.seen[0], header);
    EXPECT_TRUE(in.seen[1].starts_with(header + "JJ00\t")) << in.seen[1];
    // The refused "x" leaves an empty line in the results, in the place of its row.
    EXPECT_TRUE(in.seen[2].ends_with("\n\n")) << in.seen[2];
    EXPECT_EQ(err.text(),
              "tessera-cli: line 2: character 1 of locator \"x\": the field is a letter A-S\n");
}

class FailingSource : public ByteSource {
public:
    // The error number tells this apart from the end of input, which is {0, 0}.
    ReadResult Read(char*, std::size_t) override { return {0, EIO}; }
};

class FullSink : public ByteSink {
public:
    int Write(std::string_view) override { return ENOSPC; }
};

TEST(StreamsTest, AStreamThatFailsEndsTheRunWithTwo) {
    const std::vector<std::string_view> batch = {"locator"};
    {
        FailingSource in;
        TextSink out;
        TextSink err;
        EXPECT_EQ(cli::Run(batch, {in, out, err}), WrongUsage);
        // The header is out before the first read, so it stands although reading fails.
        EXPECT_EQ(out.text(), "locator\n");
        EXPECT_EQ(err.text(), "tessera-cli: cannot read standard input: Input/output error\n");
    }
    {
        TextSource in("0,0\n0,0\n");
        FullSink out;
        TextSink err;
        EXPECT_EQ(cli::Run(batch, {in, out, err}), WrongUsage);
        EXPECT_EQ(err.text(), "tessera-cli: cannot write the results: No space left on device\n");
    }
}

} // namespace
} // namespace tessera::cli
