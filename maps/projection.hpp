#pragma once

#include "locator/position.hpp"
#include "maps/sphere.hpp"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

// Where a point of the earth lands on a map's page: PROJ's projections, the map's edge on the
// sphere, and the scale onto the page.
namespace tessera::maps {

// A point on the page in the page's own units (pixels of a PNG, points of a PDF), y downward.
struct PagePoint {
    double x = 0;
    double y = 0;

    friend bool operator==(const PagePoint&, const PagePoint&) = default;
};

struct PageBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// A stretch of longitude and latitude in degrees. `east` may run past 180 (a box across the
// antimeridian) and is above `west` by at most 360.
struct GeoBox {
    double west = -180;
    double south = -90;
    double east = 180;
    double north = 90;
};

// One unbroken stretch of a line on the page.
using PagePiece = std::vector<PagePoint>;

// A projection could not be set up; the message says which and why.
struct ProjectionFailure {
    std::string message;
};

// A map projection by PROJ onto its plane, in metres on the sphere of the bearing computation
// (so that a kilometre on an azimuthal map is a kilometre of `bearing`). Move-only.
class Projection {
public:
    // Plate carree centred on `centralLongitude`: every longitude within 180 degrees of it is
    // taken as it is, without wrapping, so that a line may reach the map's edge from either side.
    static std::variant<Projection, ProjectionFailure> PlateCarree(double centralLongitude);
    // Azimuthal equidistant centred on `centre`.
    static std::variant<Projection, ProjectionFailure> AzimuthalEquidistant(Position centre);

    Projection(Projection&&) noexcept;
    Projection& operator=(Projection&&) noexcept;
    ~Projection();

    // The point on the plane, in metres; nullopt where the projection has none (the antipode of
    // an azimuthal map's centre).
    std::optional<PagePoint> Forward(Position position) const;

private:
    struct Handles;
    static std::variant<Projection, ProjectionFailure> Create(const std::string& definition);
    explicit Projection(std::unique_ptr<Handles> handles);
    std::unique_ptr<Handles> handles_;
};

// Half a unit of the page: finer steps than this no output shows, so lines are thinned to it.
inline constexpr double PageTolerance = 0.5;

// A map's view of the earth: what it shows and where on the page.
class MapView {
public:
    virtual ~MapView() = default;

    // Where a point lands on the page; nullopt when the map does not show it.
    virtual std::optional<PagePoint> ToPage(Position position) const = 0;

    // Whether anything within `box` may show on the map (false only when nothing can).
    virtual bool MayShow(const GeoBox& box) const = 0;

    // Adds to `pieces` the stretches of a line that lie on the map, in page units: the line is
    // cut where it leaves the map (at its edge, where the crossing point is included) and thinned
    // to points at least PageTolerance apart. On an azimuthal map the segments between the points
    // are great circles, drawn as closely as PageTolerance; on a plate carree they are straight.
    virtual void AddLine(std::span<const Position> line, std::vector<PagePiece>& pieces) const = 0;
};

// A plate carree of a region, fitted into a frame of the page: the same scale both ways, the
// region centred where the frame's shape leaves room.
class PlateCarreeView final : public MapView {
public:
    static std::variant<PlateCarreeView, ProjectionFailure> Make(const GeoBox& region,
                                                                 const PageBox& frame);

    std::optional<PagePoint> ToPage(Position position) const override;
    bool MayShow(const GeoBox& box) const override;
    void AddLine(std::span<const Position> line, std::vector<PagePiece>& pieces) const override;

    const GeoBox& region() const { return region_; }
    // Page units per degree, both ways.
    double scale() const { return scale_; }
    // The longitude taken within 180 degrees of the region's middle, as the map draws it.
    double Unwrapped(double longitude) const;
    // Where a point lands with its longitude taken as it is, on the page or beyond the frame.
    PagePoint Place(Position position) const;

private:
    PlateCarreeView(Projection projection, const GeoBox& region, const PageBox& frame);

    Projection projection_;
    GeoBox region_;
    double centralLongitude_ = 0;
    double scale_ = 1;       // page units per degree
    double metresScale_ = 1; // page units per metre of the plane
    PagePoint origin_;       // where the plane's (0, 0) lands
    PageBox frame_;
};

// An azimuthal equidistant map centred on a station out to a distance (at most the antipode's
// circle), drawn as a disc on the page. North is up.
class AzimuthalView final : public MapView {
public:
    // Half the circumference on the bearing computation's sphere: the distance to the antipode.
    static double AntipodeKilometers();

    static std::variant<AzimuthalView, ProjectionFailure>
    Make(Position centre, double rangeKilometers, PagePoint pageCentre, double pageRadius);

    std::optional<PagePoint> ToPage(Position position) const override;
    bool MayShow(const GeoBox& box) const override;
    void AddLine(std::span<const Position> line, std::vector<PagePiece>& pieces) const override;

    PagePoint pageCentre() const { return pageCentre_; }
    double pageRadius() const { return pageRadius_; }
    double rangeKilometers() const { return rangeKilometers_; }
    // The point `kilometres` from the centre at `azimuth` degrees from north, on the page.
    PagePoint AtBearing(double azimuth, double kilometres) const;

private:
    AzimuthalView(Projection projection, Position centre, double rangeKilometers,
                  PagePoint pageCentre, double pageRadius);
    PagePoint Place(PagePoint plane) const;
    // Adds the page points of the great circle from a to b (not including a) to `piece`.
    void AddArc(Position a, PagePoint pa, Position b, PagePoint pb, int depth,
                PagePiece& piece) const;
    void AddInside(std::span<const Position> stretch, std::vector<PagePiece>& pieces) const;

    Projection projection_;
    Position centre_;
    Vector3 centreVector_;
    double rangeKilometers_ = 0;
    // The map's edge as an angle from the centre, and its cosine. A world map's edge stops short
    // of the antipode, which the projection cannot place, by half PageTolerance on the page.
    double edgeAngle_ = 0;
    double cosEdge_ = 0;
    PagePoint pageCentre_;
    double pageRadius_ = 0;
    double metresScale_ = 1;
};

} // namespace tessera::maps
