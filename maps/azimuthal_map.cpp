#include "maps/azimuthal_map.hpp"

#include "maps/map_page.hpp"
#include "maps/sphere.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace tessera::maps {

namespace {

constexpr Colour OceanColour = Rgb(0xEEF3F8);
constexpr Colour EdgeColour = Rgb(0x333333);
constexpr Colour RingColour = Rgb(0x8FA3B5);
constexpr Colour SpokeColour = Rgb(0xC5D1DC);
constexpr Colour TickColour = Rgb(0x333333);
constexpr Colour LabelColour = Rgb(0x1A1A1A);
constexpr Colour RingLabelColour = Rgb(0x52667A);

// Great circles are computed at points this far apart before the projection resamples them.
constexpr double PathStep = 0.5 * RadiansPerDegree;

// The ring steps to choose from, in kilometres: the smallest that leaves at most 20 rings.
constexpr std::array<double, 9> RingSteps = {100, 200, 250, 500, 1000, 2000, 2500, 5000, 10000};

std::string WholeNumber(double value) {
    return std::to_string(static_cast<long long>(value));
}

// Degrees with up to four decimals, the trailing zeros dropped, and the hemisphere letter.
std::string Degrees(double value, char positive, char negative) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.4f", std::fabs(value));
    std::string number(text.data());
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') {
        number.pop_back();
    }
    return number + "\u00B0 " + (std::signbit(value) ? negative : positive);
}

std::string PlaceText(Position position) {
    return Degrees(position.latitude, 'N', 'S') + ", " + Degrees(position.longitude, 'E', 'W');
}

bool Overlap(const PageBox& a, const PageBox& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

bool Within(const PageBox& inner, const PageBox& outer) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

PageBox Around(PagePoint point, double radius) {
    return {point.x - radius, point.y - radius, 2 * radius, 2 * radius};
}

// Label sizes, in page units.
struct Measures {
    double unit;
    double label;      // letter size of a station's label
    double marker;     // radius of a target's mark
    double centreMark; // radius of the centre's mark
    double bearing;    // letter size of the bearing marks
    double ring;       // letter size of the ring labels
};

Measures MeasuresOf(double unit) {
    return {unit, 1.35 * unit, 0.5 * unit, 0.75 * unit, 1.4 * unit, 1.1 * unit};
}

// Room round the disc for the bearing marks and their labels.
double BearingMargin(double unit) {
    return 4.5 * unit;
}

struct DiscPlace {
    PagePoint centre;
    double radius;
};

DiscPlace DiscOf(double width, double height) {
    const double unit = PageUnit(width, height);
    const double margin = BearingMargin(unit);
    const double top = TitleHeight(unit) + margin;
    const double bottom = height - CreditHeight(unit) - margin;
    const double radius = std::max(unit, std::min((width - 2 * margin) / 2, (bottom - top) / 2));
    return {{width / 2, (top + bottom) / 2}, radius};
}

double RangeOf(const AzimuthalMap& map) {
    const double antipode = AzimuthalView::AntipodeKilometers();
    return map.rangeKilometres > 0 ? std::min(map.rangeKilometres, antipode) : antipode;
}

// Places labels where they overlap nothing placed before them.
class LabelPlacer {
public:
    LabelPlacer(Canvas& canvas, const Measures& measures, PageBox page)
        : canvas_(canvas), m_(measures), page_(page) {}

    void Block(const PageBox& box) { taken_.push_back(box); }
    bool IsFree(const PageBox& box) const {
        return std::none_of(taken_.begin(), taken_.end(),
                            [&](const PageBox& other) { return Overlap(box, other); });
    }

    // The box of the label of a mark of radius `mark` at `at`, beside it where there is room.
    std::optional<PageBox> Place(PagePoint at, double mark, std::string_view text) {
        const TextBox size = canvas_.Measure(text, m_.label, false);
        const double pad = 0.25 * m_.unit;
        const double w = size.width + 2 * pad;
        const double h = size.height + 0.25 * m_.label + 2 * pad;
        const double gap = mark + 0.3 * m_.unit;
        const std::array<PagePoint, 8> corners = {{
            {at.x + gap, at.y - h / 2},               // right
            {at.x - gap - w, at.y - h / 2},           // left
            {at.x + gap * 0.7, at.y - gap * 0.7 - h}, // above right
            {at.x + gap * 0.7, at.y + gap * 0.7},     // below right
            {at.x - gap * 0.7 - w, at.y - gap * 0.7 - h},
            {at.x - gap * 0.7 - w, at.y + gap * 0.7},
            {at.x - w / 2, at.y - gap - h}, // above
            {at.x - w / 2, at.y + gap},     // below
        }};
        for (const PagePoint corner : corners) {
            const PageBox box{corner.x, corner.y, w, h};
            if (Within(box, page_) && IsFree(box)) {
                taken_.push_back(box);
                return box;
            }
        }
        return std::nullopt;
    }

private:
    Canvas& canvas_;
    Measures m_;
    PageBox page_;
    std::vector<PageBox> taken_;
};

std::string BearingLabel(double degrees) {
    return WholeNumber(degrees) + "\u00B0";
}

// The point `radius` page units from the disc's centre at `degrees` clockwise from north.
PagePoint FromCentre(const AzimuthalView& view, double degrees, double radius) {
    const double alpha = degrees * RadiansPerDegree;
    return {view.pageCentre().x + radius * std::sin(alpha),
            view.pageCentre().y - radius * std::cos(alpha)};
}

// The centre of the label of the bearing mark at `degrees`, outside the disc.
PagePoint BearingLabelAt(const AzimuthalView& view, double degrees, double unit) {
    return FromCentre(view, degrees, view.pageRadius() + 2.8 * unit);
}

// Where a ring's label stands: down the southern spoke, its baseline just inside the ring.
PagePoint RingLabelAt(const AzimuthalView& view, double radius, double unit) {
    return {view.pageCentre().x, view.pageCentre().y + radius - 0.25 * unit};
}

} // namespace

double AzimuthalKilometresPerUnit(const AzimuthalMap& map, double width, double height) {
    return RangeOf(map) / DiscOf(width, height).radius;
}

std::variant<AzimuthalLayout, ProjectionFailure> LayOutAzimuthalMap(const AzimuthalMap& map,
                                                                    Canvas& canvas) {
    const double width = canvas.width();
    const double height = canvas.height();
    const double unit = PageUnit(width, height);
    const DiscPlace disc = DiscOf(width, height);
    const double range = RangeOf(map);
    auto made = AzimuthalView::Make(map.centre.position, range, disc.centre, disc.radius);
    if (auto* failure = std::get_if<ProjectionFailure>(&made)) {
        return std::move(*failure);
    }
    AzimuthalLayout layout{std::move(std::get<AzimuthalView>(made))};
    layout.unit = unit;
    const Measures m = MeasuresOf(unit);

    const auto step =
        std::find_if(RingSteps.begin(), RingSteps.end(), [&](double s) { return range / s <= 20; });
    layout.ringStep = step != RingSteps.end() ? *step : RingSteps.back();
    const double pixelsPerRing = disc.radius * layout.ringStep / range;
    // Every ring labelled where the labels have room, else every second or fifth.
    const int labelEvery = pixelsPerRing >= 2 * m.ring ? 1 : pixelsPerRing >= m.ring ? 2 : 5;
    for (int k = 1; k * layout.ringStep < range * 0.995; ++k) {
        const double km = k * layout.ringStep;
        const double radius = disc.radius * km / range;
        // The edge has a label of its own: a ring close inside it goes without.
        const bool roomy = disc.radius - radius >= 1.5 * m.ring;
        const bool labelled = k % labelEvery == 0 && roomy;
        // The innermost label names the unit for all of them.
        const bool first = k == labelEvery;
        layout.rings.push_back(
            {km, radius, labelled ? WholeNumber(km) + (first ? " km" : "") : ""});
    }

    const std::string rings = "range rings every " + WholeNumber(layout.ringStep) + " km";
    layout.title = "Azimuthal equidistant map centred on " + map.centre.name;
    layout.subtitle = PlaceText(map.centre.position) + " \u00B7 " + rings +
                      " \u00B7 bearings from true north \u00B7 great-circle paths";

    LabelPlacer placer(
        canvas, m, {0, TitleHeight(unit), width, height - TitleHeight(unit) - CreditHeight(unit)});
    placer.Block(Around(disc.centre, m.centreMark));
    for (int degrees = 0; degrees < 360; degrees += 30) {
        const PagePoint at = BearingLabelAt(layout.view, degrees, unit);
        const TextBox box = canvas.Measure(BearingLabel(degrees), m.bearing, false);
        placer.Block({at.x - box.width / 2, at.y - box.height / 2, box.width, box.height});
    }

    for (const MapStation& target : map.targets) {
        MapPath path;
        path.target = target;
        // As `tessera-cli bearing` computes it.
        path.bearing = ComputeBearingPaths(map.centre.position, target.position);
        const double course = path.bearing.Short.Bearing;
        if (!path.bearing.Short.SameStation) {
            const std::vector<Position> circle =
                GreatCircle(map.centre.position, target.position, PathStep, course);
            layout.view.AddLine(circle, path.pieces);
        }
        if (const std::optional<PagePoint> end = layout.view.ToPage(target.position)) {
            path.end = *end;
        } else {
            // Beyond the edge, or the antipode, which the edge stands for at the path's bearing.
            path.beyondEdge = true;
            path.end = path.pieces.empty() ? layout.view.AtBearing(course, range)
                                           : path.pieces.front().back();
        }
        placer.Block(Around(path.end, m.marker));
        path.label = target.name + "  " + BearingLabel(course) + "  " +
                     WholeNumber(path.bearing.Short.Kilometers) + " km";
        layout.paths.push_back(std::move(path));
    }
    for (MapPath& path : layout.paths) {
        if (const auto box = placer.Place(path.end, m.marker, path.label)) {
            path.labelled = true;
            path.labelBox = *box;
        }
    }
    // A ring's label gives way to a station's.
    for (RangeRing& ring : layout.rings) {
        if (!ring.label.empty()) {
            const TextBox box = canvas.Measure(ring.label, m.ring, false);
            const PagePoint at = RingLabelAt(layout.view, ring.radius, unit);
            if (!placer.IsFree({at.x - box.width / 2, at.y - box.height, box.width, box.height})) {
                ring.label.clear();
            }
        }
    }
    return layout;
}

void DrawAzimuthalMap(const AzimuthalLayout& layout, const WorldLines& world, Canvas& canvas) {
    const AzimuthalView& view = layout.view;
    const double unit = layout.unit;
    const Measures m = MeasuresOf(unit);
    const PagePoint c = view.pageCentre();
    const double r = view.pageRadius();

    // Everything inside the disc is cut at its edge already: a clip would only slow the drawing.
    canvas.FillCircle(c, r, OceanColour);
    for (int degrees = 0; degrees < 360; degrees += 30) {
        canvas.StrokeLine(c, view.AtBearing(degrees, view.rangeKilometers()),
                          Stroke(SpokeColour, 0.08 * unit));
    }
    DrawWorldLines(view, world, canvas, unit);
    for (const RangeRing& ring : layout.rings) {
        canvas.StrokeCircle(c, ring.radius, Stroke(RingColour, 0.08 * unit));
    }
    canvas.StrokeCircle(c, r, Stroke(EdgeColour, 0.16 * unit));

    // Bearing marks: a tick every 10 degrees, a longer one and a label every 30.
    for (int degrees = 0; degrees < 360; degrees += 10) {
        const bool major = degrees % 30 == 0;
        canvas.StrokeLine(FromCentre(view, degrees, r),
                          FromCentre(view, degrees, r + (major ? 1.4 : 0.8) * unit),
                          Stroke(TickColour, (major ? 0.14 : 0.09) * unit));
        if (major) {
            canvas.Text(BearingLabelAt(view, degrees, unit), BearingLabel(degrees),
                        TextStyle(m.bearing, TickColour).Aligned(Align::Middle, Align::Middle));
        }
    }

    // The ring labels down the southern spoke, each just inside its ring.
    const TextStyle ringStyle =
        TextStyle(m.ring, RingLabelColour).Halo(0.25 * unit).Aligned(Align::Middle, Align::End);
    for (const RangeRing& ring : layout.rings) {
        if (!ring.label.empty()) {
            canvas.Text(RingLabelAt(view, ring.radius, unit), ring.label, ringStyle);
        }
    }
    canvas.Text({c.x, c.y + r - 0.5 * unit},
                WholeNumber(view.rangeKilometers()) +
                    (view.rangeKilometers() >= AzimuthalView::AntipodeKilometers()
                         ? " km, the antipode"
                         : " km"),
                ringStyle);

    for (const MapPath& path : layout.paths) {
        canvas.StrokePieces(path.pieces, Stroke(White, 0.5 * unit));
    }
    for (const MapPath& path : layout.paths) {
        canvas.StrokePieces(path.pieces, Stroke(PathColour, 0.22 * unit));
    }
    // A station beyond the edge is marked by an open ring where its path leaves the map.
    for (const MapPath& path : layout.paths) {
        canvas.FillCircle(path.end, m.marker + 0.15 * unit, White);
        canvas.FillCircle(path.end, m.marker, PathColour);
        if (path.beyondEdge) {
            canvas.FillCircle(path.end, m.marker * 0.5, White);
        }
    }
    canvas.FillCircle(c, m.centreMark + 0.2 * unit, White);
    canvas.FillCircle(c, m.centreMark, CentreColour);

    const TextStyle labelStyle =
        TextStyle(m.label, LabelColour).Halo(0.3 * unit).Aligned(Align::Start, Align::Start);
    const double pad = 0.25 * unit;
    for (const MapPath& path : layout.paths) {
        if (path.labelled) {
            canvas.Text({path.labelBox.left + pad, path.labelBox.top + pad}, path.label,
                        labelStyle);
        }
    }
    DrawTitle(canvas, unit, layout.title, layout.subtitle);
    DrawCredit(canvas, unit);
}

} // namespace tessera::maps
