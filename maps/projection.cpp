/*
 * Turns positions on the earth into points on a page and lines into thinned page pieces, using
 * PROJ for the map's plane and a scale and shift for the page. A view is built by its Make, which
 * first creates the projection and passes on a failure, so that a finished view can place points
 * at once. A plate carree cuts lines at the seam opposite its centre. An azimuthal view cuts them
 * on the sphere, where its edge is a circle round the centre, and only then projects the stretches
 * and refines their arcs. Both thin points as they add them and finish a piece with Close, which
 * restores the line's own end.
 */
#include "maps/projection.hpp"

#include "locator/constants.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <proj.h>
#include <utility>

namespace tessera::maps {

namespace {

constexpr double EarthRadiusMetres = EarthRadiusKilometers * 1000;

// A number for a PROJ string, exactly as the double holds it.
std::string Number(double value) {
    // The shortest form that reads back as the same double takes at most 24 characters, so 32 are
    // enough. to_chars ignores the locale, which keeps the decimal point a point for PROJ.
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return {text.data(), end};
}

double Distance(PagePoint a, PagePoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Appends a point to a piece unless it lies within PageTolerance of the last one kept.
void Thin(PagePiece& piece, PagePoint point) {
    // The distance is taken from the last point kept, not the last one offered, so small steps add
    // up: with points at 0, 0.2, 0.4 and 0.6 along a line, 0 and 0.6 are kept.
    if (piece.empty() || Distance(piece.back(), point) >= PageTolerance) {
        piece.push_back(point);
    }
}

// Ends a piece: its last point is the line's own, even when close to the one before.
void Close(PagePiece& piece, PagePoint last, std::vector<PagePiece>& pieces) {
    if (!piece.empty() && piece.back() != last) {
        // A close neighbour is replaced by the end, but never the piece's first point: a piece of
        // one point with its end 0.3 away becomes a piece of two points and keeps its start.
        if (piece.size() > 1 && Distance(piece.back(), last) < PageTolerance) {
            piece.back() = last;
        } else {
            piece.push_back(last);
        }
    }
    // A single point draws no line, so it is dropped here.
    if (piece.size() >= 2) {
        pieces.push_back(std::move(piece));
    }
    // The vector may have been moved from; it is set to empty because a caller may go on filling
    // the same piece.
    piece = {};
}

// Ranges that only touch count as overlapping.
bool Overlaps(double low1, double high1, double low2, double high2) {
    return low1 <= high2 && low2 <= high1;
}

// Whether the longitudes [west1, east1] and [west2, east2] meet, either taken round the globe.
bool LongitudesOverlap(double west1, double east1, double west2, double east2) {
    // The boxes may count their longitudes from different turns: 170 to 190 and -180 to -170 meet
    // only once the first is shifted by -360, to -190 to -170.
    for (const double shift : {-360.0, 0.0, 360.0}) {
        if (Overlaps(west1 + shift, east1 + shift, west2, east2)) {
            return true;
        }
    }
    return false;
}

} // namespace

// Owns PROJ's context and the operation created in it. Copying is barred because two owners would
// destroy the same objects twice.
struct Projection::Handles {
    PJ_CONTEXT* context = nullptr;
    PJ* operation = nullptr;

    Handles() = default;
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;
    ~Handles() {
        // The operation goes first, since it was created in the context. Either pointer may still
        // be null when Create gives up halfway.
        if (operation != nullptr) {
            proj_destroy(operation);
        }
        if (context != nullptr) {
            proj_context_destroy(context);
        }
    }
};

std::variant<Projection, ProjectionFailure> Projection::Create(const std::string& definition) {
    auto handles = std::make_unique<Projection::Handles>();
    handles->context = proj_context_create();
    if (handles->context == nullptr) {
        return ProjectionFailure{"PROJ could not be started"};
    }
    // Failures are reported by the caller, in the program's own words.
    proj_log_level(handles->context, PJ_LOG_NONE);
    handles->operation = proj_create(handles->context, definition.c_str());
    if (handles->operation == nullptr) {
        // The message is put together while the handles still live, because the error number is
        // read from their context.
        return ProjectionFailure{
            "PROJ refused the projection \"" + definition + "\": " +
            proj_context_errno_string(handles->context, proj_context_errno(handles->context))};
    }
    return Projection(std::move(handles));
}

// These members are defined here, after Handles is complete, because unique_ptr needs the full
// type to destroy it. A Projection that has been moved from holds no handles, and Forward must not
// be called on it.
Projection::Projection(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}
Projection::Projection(Projection&&) noexcept = default;
Projection& Projection::operator=(Projection&&) noexcept = default;
Projection::~Projection() = default;

std::variant<Projection, ProjectionFailure> Projection::PlateCarree(double centralLongitude) {
    // With +over PROJ does not wrap longitudes into its usual range, so the seam's two longitudes,
    // 180 degrees either side of the centre, land on opposite edges of the map and not on the same
    // one.
    return Create("+proj=eqc +over +lon_0=" + Number(centralLongitude) +
                  " +R=" + Number(EarthRadiusMetres));
}

std::variant<Projection, ProjectionFailure> Projection::AzimuthalEquidistant(Position centre) {
    return Create("+proj=aeqd +lat_0=" + Number(centre.latitude) +
                  " +lon_0=" + Number(centre.longitude) + " +R=" + Number(EarthRadiusMetres));
}

std::optional<PagePoint> Projection::Forward(Position position) const {
    // PROJ takes longitude before latitude, in radians; the two zeros are height and time.
    PJ_COORD coordinate = proj_coord(position.longitude * RadiansPerDegree,
                                     position.latitude * RadiansPerDegree, 0, 0);
    coordinate = proj_trans(handles_->operation, PJ_FWD, coordinate);
    // PROJ marks a point it cannot place with infinite coordinates. The error is then cleared so
    // that it does not stay on the operation for the points that follow.
    if (!std::isfinite(coordinate.xy.x) || !std::isfinite(coordinate.xy.y)) {
        proj_errno_reset(handles_->operation);
        return std::nullopt;
    }
    return PagePoint{coordinate.xy.x, coordinate.xy.y};
}

// Plate carree.

std::variant<PlateCarreeView, ProjectionFailure> PlateCarreeView::Make(const GeoBox& region,
                                                                       const PageBox& frame) {
    // The constructor computes the same middle for centralLongitude_; the two must agree, or the
    // seam used for cutting lines would not be the projection's own.
    auto projection = Projection::PlateCarree((region.west + region.east) / 2);
    if (auto* failure = std::get_if<ProjectionFailure>(&projection)) {
        return std::move(*failure);
    }
    return PlateCarreeView(std::move(std::get<Projection>(projection)), region, frame);
}

// The smaller of the two scales makes the whole region fit: 360 by 180 degrees in a frame of 1000
// by 600 gives min(2.78, 3.33) = 2.78, which fills the width and leaves 50 units above and below.
// The region must have a width and height above zero, as both are divisors. origin_ is where the
// equator meets the central longitude, so for a region from 30 to 60 degrees north at scale 10 it
// lies 450 units below the frame's middle.
PlateCarreeView::PlateCarreeView(Projection projection, const GeoBox& region, const PageBox& frame)
    : projection_(std::move(projection)), region_(region),
      centralLongitude_((region.west + region.east) / 2),
      scale_(std::min(frame.width / (region.east - region.west),
                      frame.height / (region.north - region.south))),
      metresScale_(scale_ / (EarthRadiusMetres * RadiansPerDegree)),
      origin_{frame.left + frame.width / 2,
              frame.top + frame.height / 2 + (region.south + region.north) / 2 * scale_},
      frame_(frame) {}

// The result runs from 180 degrees west of the centre up to, but not including, 180 east. fmod
// keeps the sign of its argument, hence the correction: with the centre at 150, a longitude of
// -170 gives -140, then 220, and comes out as 190.
double PlateCarreeView::Unwrapped(double longitude) const {
    double shifted = std::fmod(longitude - centralLongitude_ + 180, 360);
    if (shifted < 0) {
        shifted += 360;
    }
    return centralLongitude_ - 180 + shifted;
}

PagePoint PlateCarreeView::Place(Position position) const {
    // The caller chooses the turn: a longitude is not unwrapped here, which lets AddLine place a
    // point on either side of the seam.
    const std::optional<PagePoint> plane = projection_.Forward(position);
    // The plate carree has a point for every longitude and latitude.
    return {origin_.x + plane->x * metresScale_, origin_.y - plane->y * metresScale_};
}

std::optional<PagePoint> PlateCarreeView::ToPage(Position position) const {
    const PagePoint page = Place({Unwrapped(position.longitude), position.latitude});
    // The frame decides, not the region, so points in the room left over beside the region are
    // shown too. Points exactly on the border count as inside.
    if (page.x < frame_.left || page.x > frame_.left + frame_.width || page.y < frame_.top ||
        page.y > frame_.top + frame_.height) {
        return std::nullopt;
    }
    return page;
}

bool PlateCarreeView::MayShow(const GeoBox& box) const {
    // Half the frame's size in degrees, which on one axis may be more than half the region, to
    // agree with what ToPage accepts.
    const double halfWidth = frame_.width / 2 / scale_;
    const double halfHeight = frame_.height / 2 / scale_;
    const double middle = (region_.south + region_.north) / 2;
    return Overlaps(box.south, box.north, middle - halfHeight, middle + halfHeight) &&
           LongitudesOverlap(box.west, box.east, centralLongitude_ - halfWidth,
                             centralLongitude_ + halfWidth);
}

// The line is cut only at the seam; points beyond the frame are added like the others.
void PlateCarreeView::AddLine(std::span<const Position> line,
                              std::vector<PagePiece>& pieces) const {
    if (line.empty()) {
        return;
    }
    const double seamEast = centralLongitude_ + 180;
    const double seamWest = centralLongitude_ - 180;
    PagePiece piece;
    Position previous{Unwrapped(line[0].longitude), line[0].latitude};
    PagePoint last = Place(previous);
    piece.push_back(last);
    for (std::size_t i = 1; i < line.size(); ++i) {
        Position point{Unwrapped(line[i].longitude), line[i].latitude};
        // The short way from the previous point; where it passes the seam the line goes on from
        // the other edge of the map.
        double step = point.longitude - previous.longitude;
        // With the centre at 0, a way from 170 East, latitude 10, to 170 West, latitude 20, has a
        // step of -340, which becomes +20. The seam at 180 is reached at t = 10 / 20 = 0.5, at
        // latitude 15, so one piece ends at (180, 15) and the next starts at (-180, 15).
        if (step > 180 || step < -180) {
            step -= std::copysign(360, step);
            const double seam = step > 0 ? seamEast : seamWest;
            const double t = (seam - previous.longitude) / step;
            const double latitude = previous.latitude + t * (point.latitude - previous.latitude);
            // Close leaves the piece empty, so it must come before the new piece's first point is
            // pushed.
            Close(piece, Place({seam, latitude}), pieces);
            piece.push_back(Place({step > 0 ? seamWest : seamEast, latitude}));
        }
        // Kept even if Thin drops it, so that the final Close can end the piece on the line's true
        // last point.
        last = Place(point);
        Thin(piece, last);
        previous = point;
    }
    Close(piece, last, pieces);
}

// Azimuthal equidistant.

double AzimuthalView::AntipodeKilometers() {
    return Pi * EarthRadiusKilometers;
}

std::variant<AzimuthalView, ProjectionFailure> AzimuthalView::Make(Position centre,
                                                                   double rangeKilometers,
                                                                   PagePoint pageCentre,
                                                                   double pageRadius) {
    auto projection = Projection::AzimuthalEquidistant(centre);
    if (auto* failure = std::get_if<ProjectionFailure>(&projection)) {
        return std::move(*failure);
    }
    return AzimuthalView(std::move(std::get<Projection>(projection)), centre, rangeKilometers,
                         pageCentre, pageRadius);
}

// The range is capped at the antipode before metresScale_ is derived from it, so the page radius
// always stands for the capped range. This relies on rangeKilometers_ being declared before
// metresScale_.
AzimuthalView::AzimuthalView(Projection projection, Position centre, double rangeKilometers,
                             PagePoint pageCentre, double pageRadius)
    : projection_(std::move(projection)), centre_(centre), centreVector_(UnitVector(centre)),
      rangeKilometers_(std::min(rangeKilometers, AntipodeKilometers())), pageCentre_(pageCentre),
      pageRadius_(pageRadius), metresScale_(pageRadius / (rangeKilometers_ * 1000)) {
    edgeAngle_ = rangeKilometers_ / EarthRadiusKilometers;
    // For a page radius of 500 the limit is Pi * (1 - 0.25 / 500), a quarter of a page unit short
    // of the rim. Smaller ranges are not affected.
    edgeAngle_ = std::min(edgeAngle_, Pi * (1 - PageTolerance / 2 / pageRadius));
    // The cosine falls as the angle grows, so a point is on the map when its dot product with
    // centreVector_ is at least this value; no angle has to be computed for each point.
    cosEdge_ = std::cos(edgeAngle_);
}

PagePoint AzimuthalView::Place(PagePoint plane) const {
    return {pageCentre_.x + plane.x * metresScale_, pageCentre_.y - plane.y * metresScale_};
}

// Distances and directions from the centre are true in this projection, so plain polar coordinates
// do without PROJ. Azimuth 0 goes up the page and 90 to the right. A distance beyond the range
// lands outside the disc.
PagePoint AzimuthalView::AtBearing(double azimuth, double kilometres) const {
    const double radius = kilometres * 1000 * metresScale_;
    const double alpha = azimuth * RadiansPerDegree;
    return {pageCentre_.x + radius * std::sin(alpha), pageCentre_.y - radius * std::cos(alpha)};
}

std::optional<PagePoint> AzimuthalView::ToPage(Position position) const {
    // The edge is tested on the sphere before projecting, with the same comparison as in AddLine,
    // so that points and lines agree on what the map shows.
    if (Dot(UnitVector(position), centreVector_) < cosEdge_) {
        return std::nullopt;
    }
    const std::optional<PagePoint> plane = projection_.Forward(position);
    if (!plane) {
        return std::nullopt;
    }
    return Place(*plane);
}

bool AzimuthalView::MayShow(const GeoBox& box) const {
    // Beyond a quarter turn the sine falls again and the width computed below would be too small,
    // so no box is ruled out.
    if (edgeAngle_ >= Pi / 2) {
        return true;
    }
    // The box around the map's cap on the sphere.
    const double reach = edgeAngle_ / RadiansPerDegree;
    const double south = centre_.latitude - reach;
    const double north = centre_.latitude + reach;
    if (!Overlaps(box.south, box.north, south, north)) {
        return false;
    }
    // A cap that reaches a pole touches every longitude.
    if (north >= 90 || south <= -90) {
        return true;
    }
    // The cap is widest on a parallel nearer the pole than its centre, so dividing the reach by
    // the cosine would fall short: at latitude 60 with a reach of 20 degrees, asin(0.342 / 0.5) is
    // about 43 degrees, not 40. The limit of 1 keeps rounding near a pole from taking asin out of
    // its domain.
    const double halfWidth =
        std::asin(
            std::min(1.0, std::sin(edgeAngle_) / std::cos(centre_.latitude * RadiansPerDegree))) /
        RadiansPerDegree;
    return LongitudesOverlap(box.west, box.east, centre_.longitude - halfWidth,
                             centre_.longitude + halfWidth);
}

namespace {

// Where the great circle from a to b crosses the small circle of the points whose dot product
// with `centre` is `cosEdge`: the crossing points strictly between a and b, in their order along
// the way.
std::vector<Vector3> EdgeCrossings(Vector3 a, Vector3 b, Vector3 centre, double cosEdge) {
    const Vector3 normal = Normalized(Cross(a, b));
    const double alongNormal = Dot(centre, normal);
    const Vector3 inPlane = centre - alongNormal * normal;
    const double s = Length(inPlane);
    // There is nothing to find when the centre is the pole of the great circle, where every point
    // is equally far from it, or when a and b coincide or are opposite and fix no plane.
    if (s < 1e-12 || Length(Cross(a, b)) < 1e-15) {
        return {};
    }
    // In the plane of the great circle, with u toward the centre's shadow and v a quarter turn on:
    // p(theta) . centre = s cos(theta).
    const Vector3 u = (1 / s) * inPlane;
    const Vector3 v = Cross(normal, u);
    const double k = cosEdge / s;
    // The great circle lies wholly on one side of the edge.
    if (k > 1 || k < -1) {
        return {};
    }
    const double crossing = std::acos(k);
    const double start = std::atan2(Dot(a, v), Dot(a, u));
    const double arc = CentralAngle(a, b);
    std::vector<std::pair<double, Vector3>> found;
    for (const double theta : {crossing, -crossing}) {
        // The angle from a to the crossing, counted in the direction of travel. With start -1,
        // crossing 0.5 and arc 2, the two candidates give 1.5 and 0.5; both lie on the way, and
        // sorting puts the entry at 0.5 before the exit at 1.5.
        double t = std::fmod(theta - start, 2 * Pi);
        if (t < 0) {
            t += 2 * Pi;
        }
        // The ends are left out because the caller judges them by their own dot products. A path
        // that just touches the edge (k = 1) yields the same point twice, which leaves the
        // caller's state as it was.
        if (t > 0 && t < arc) {
            found.emplace_back(t, std::cos(theta) * u + std::sin(theta) * v);
        }
    }
    std::sort(found.begin(), found.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<Vector3> points;
    for (const auto& [t, point] : found) {
        points.push_back(point);
    }
    return points;
}

} // namespace

void AzimuthalView::AddLine(std::span<const Position> line, std::vector<PagePiece>& pieces) const {
    std::vector<Position> stretch;
    // Whether the path is on the map just before the point at hand. It starts false, so a first
    // point on the map opens its stretch through the comparison further down.
    bool inside = false;
    Vector3 previous{};
    double previousDot = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Vector3 point = UnitVector(line[i]);
        const double dot = Dot(point, centreVector_);
        if (i > 0) {
            // The dot product changes no faster than the way along the segment, which is at most
            // the chord: whatever cannot reach the edge needs no crossing computed.
            const double chord = Length(point - previous) * (Pi / 2);
            // Comparing the sides of the two ends would not do: both may lie outside while the way
            // between them passes through the map.
            const bool mayCross = std::min(dot, previousDot) - chord < cosEdge_ &&
                                  std::max(dot, previousDot) + chord >= cosEdge_;
            if (mayCross) {
                for (const Vector3 crossing :
                     EdgeCrossings(previous, point, centreVector_, cosEdge_)) {
                    // The crossing belongs to the stretch either way: it ends the one being left
                    // or begins the one being entered.
                    stretch.push_back(PositionOf(crossing));
                    if (inside) {
                        AddInside(stretch, pieces);
                        stretch.clear();
                    }
                    inside = !inside;
                }
            }
        }
        // Rounding may miss a crossing at a hair's breadth from the point itself.
        const bool pointInside = dot >= cosEdge_;
        if (pointInside != inside) {
            if (inside) {
                AddInside(stretch, pieces);
            }
            stretch.clear();
            inside = pointInside;
        }
        if (inside) {
            stretch.push_back(line[i]);
        }
        previous = point;
        previousDot = dot;
    }
    // A line that ends on the map still has its last stretch open.
    if (inside) {
        AddInside(stretch, pieces);
    }
}

// Projects a stretch already known to lie on the map and joins its points by arcs. A point PROJ
// cannot place is skipped, and its neighbours are joined directly.
void AzimuthalView::AddInside(std::span<const Position> stretch,
                              std::vector<PagePiece>& pieces) const {
    PagePiece piece;
    std::optional<Position> previous;
    PagePoint previousPage;
    for (const Position& point : stretch) {
        const std::optional<PagePoint> plane = projection_.Forward(point);
        if (!plane) {
            continue;
        }
        const PagePoint page = Place(*plane);
        if (previous) {
            AddArc(*previous, previousPage, point, page, 0, piece);
        } else {
            // AddArc does not add its starting point, so the first one is put in here.
            piece.push_back(page);
        }
        previous = point;
        previousPage = page;
    }
    if (previous) {
        Close(piece, previousPage, pieces);
    }
}

void AzimuthalView::AddArc(Position a, PagePoint pa, Position b, PagePoint pb, int depth,
                           PagePiece& piece) const {
    // Halving twelve times allows at most 4096 parts per segment, which ends the recursion even
    // where the page points do not draw closer.
    constexpr int MaxDepth = 12;
    if (depth < MaxDepth && Distance(pa, pb) > 4 * PageTolerance) {
        // The sum of two unit vectors points at the middle of the shorter arc between them,
        // provided they are not opposite.
        const Vector3 middle = Normalized(UnitVector(a) + UnitVector(b));
        const Position m = PositionOf(middle);
        if (const auto plane = projection_.Forward(m)) {
            const PagePoint pm = Place(*plane);
            // How far the true middle lies from the chord, and from the chord's own middle.
            const double chord = Distance(pa, pb);
            const double off =
                std::fabs((pb.x - pa.x) * (pm.y - pa.y) - (pb.y - pa.y) * (pm.x - pa.x)) / chord;
            const double along = Distance(pm, {(pa.x + pb.x) / 2, (pa.y + pb.y) / 2});
            // The second test catches a middle that lies on the chord's line but far from its
            // middle: for ends at (0, 0) and (10, 0) and a middle at (30, 0), `off` is 0 but
            // `along` is 25, above 2.5, so the arc is split.
            if (off > PageTolerance || along > chord / 4) {
                // The first half goes before the second to keep the points in order; each part
                // adds only its own end, so the middle is not doubled.
                AddArc(a, pa, m, pm, depth + 1, piece);
                AddArc(m, pm, b, pb, depth + 1, piece);
                return;
            }
        }
    }
    Thin(piece, pb);
}

} // namespace tessera::maps
