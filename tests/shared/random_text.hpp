#pragma once

#include <QString>
#include <cstdint>
#include <random>
#include <string>

namespace tessera::guitest {

// The seed and the size of a run of random entries. Both are fixed by default, so that every run
// feeds the same texts; TESSERA_RANDOM_SEED chooses another seed and TESSERA_RANDOM_ENTRIES
// another number of entries, for longer runs by hand.
struct RandomRun {
    std::uint32_t seed = 0;
    int entries = 0;

    // The seed and the command-line settings that repeat the run, for a failure message.
    std::string Describe() const;
};

// The run chosen by the environment, with `defaultEntries` where it chooses none.
RandomRun RandomRunOf(int defaultEntries);

// Random texts for entry boxes: now and then a number a box takes, otherwise characters of every
// kind a keyboard, a paste or a file can bring, in any mix.
class RandomText {
public:
    explicit RandomText(std::uint32_t seed) : random_(seed) {}

    // One character: 1 UTF-16 unit, or 2 for one outside the Basic Multilingual Plane. Mostly
    // digits and decimal points; also letters, blanks, signs and commas, characters that look
    // like digits or points but are other ones, accented letters and other scripts, invisible
    // format characters, control characters (NUL, tab and line ends among them) and now and then
    // half of a UTF-16 pair on its own.
    QString Character();
    // `length` characters.
    QString Text(int length);
    // A number as a user types it into a box of `maxLength` characters: a whole part from 0 to
    // `limit`, and where `point` often a decimal point and decimals, which can take it past the
    // limit by a fraction.
    QString Number(int limit, int maxLength, bool point);

    bool Chance(int percent) { return Pick(100) < percent; }
    // 0 to count - 1.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

private:
    std::mt19937 random_;
};

// A text for a failure message: printable ASCII as it stands, every other UTF-16 unit as \uXXXX;
// a long text cut after its first 60 units, with its length.
std::string Escaped(const QString& text);

} // namespace tessera::guitest
