/*
 * Counts contacts into one BandCount per band, made when the band's first contact arrives. Add
 * first turns away contacts the award does not take, then records squares and distance for the
 * rest; Bands lists what has been filled.
 */
#include "logbook/grid_tally.hpp"

#include "logbook/contact_path.hpp"

#include <cmath>

namespace tessera::logbook {

bool GridSet::Insert(Grid4 square) {
    if (bits_.test(square.index())) {
        return false;
    }
    bits_.set(square.index());
    ++size_;
    return true;
}

std::vector<Grid4> GridSet::Sorted() const {
    std::vector<Grid4> squares;
    squares.reserve(size_);
    // Index order is text order, so no sort is needed, and the scan ends once every square is
    // found.
    for (std::size_t i = 0; i < bits_.size() && squares.size() < size_; ++i) {
        if (bits_.test(i)) {
            squares.push_back(Grid4::FromIndex(i));
        }
    }
    return squares;
}

GridTally::GridTally(std::optional<Position> home) : home_(home) {}

TallyOutcome GridTally::Add(const Contact& contact) {
    if (!contact.date) {
        return NoDate{};
    }
    if (*contact.date < AwardStart) {
        return BeforeAwardStart{};
    }
    const std::optional<Position> own = contact.own.Where();
    // The circle is tested only when both places are known; a contact without its own station
    // passes.
    if (home_ && own) {
        const long long kilometers = KilometersBetween(*home_, *own);
        // Exactly 200 km is still inside.
        if (kilometers > HomeCircleKilometers) {
            return OutsideHomeCircle{kilometers};
        }
    }
    const CountBand band = contact.CountedBand();
    std::unique_ptr<BandCount>& count = bands_[band.index];
    if (!count) {
        count = std::make_unique<BandCount>();
        count->band = band;
    }
    ++count->contacts;
    // Such a contact raises the count of contacts, but gives no squares and no farthest distance.
    if (band == UnknownBand) {
        return Tallied{};
    }
    for (const Grid4 square : contact.worked.Credits()) {
        count->worked.Insert(square);
        if (contact.confirmed) {
            count->confirmed.Insert(square);
        }
    }
    std::optional<long long> kilometers = ContactKilometers(contact, home_);
    // The record's DISTANCE is used only when an end is unknown, never to correct a computed one.
    if (!kilometers && contact.distance) {
        kilometers = std::llround(*contact.distance);
    }
    // Strictly greater, so the earlier contact keeps its place on a tie.
    if (kilometers && (!count->farthest || *kilometers > count->farthest->kilometers)) {
        count->farthest = FarthestContact{contact.call, std::string(contact.worked.Text()),
                                          *kilometers, contact.place};
    }
    return Tallied{};
}

std::vector<const BandCount*> GridTally::Bands() const {
    std::vector<const BandCount*> bands;
    for (const auto& count : bands_) {
        if (count) {
            bands.push_back(count.get());
        }
    }
    return bands;
}

} // namespace tessera::logbook
