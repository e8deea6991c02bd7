#include "locator/constants.hpp"
#include "maps/azimuthal_map.hpp"
#include "maps/sphere.hpp"
#include "png_pixels.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace tessera::maps {
namespace {

double Distance(PagePoint a, PagePoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The direction from one page point to another in degrees clockwise from up (north).
double Direction(PagePoint from, PagePoint to) {
    const double degrees = std::atan2(to.x - from.x, from.y - to.y) / RadiansPerDegree;
    return degrees < 0 ? degrees + 360 : degrees;
}

double AngleApart(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360);
    return std::min(d, 360 - d);
}

Canvas Page(double size = 1200) {
    return std::get<Canvas>(Canvas::Make(ImageFormat::Png, size, size));
}

AzimuthalLayout LayOut(const AzimuthalMap& map, Canvas& canvas) {
    auto layout = LayOutAzimuthalMap(map, canvas);
    return std::get<AzimuthalLayout>(std::move(layout));
}

const RangeRing& Ring(const AzimuthalLayout& layout, double kilometres) {
    const auto ring = std::find_if(layout.rings.begin(), layout.rings.end(),
                                   [&](const RangeRing& r) { return r.kilometres == kilometres; });
    EXPECT_NE(ring, layout.rings.end()) << kilometres;
    return *ring;
}

// The station at the centre; stations 5000 km away on the 5000 km ring at the bearing
// `tessera-cli bearing` gives them, to a pixel, from stations all over the world.
TEST(AzimuthalMapTest, AStation5000KmAwayLiesOnThe5000KmRingAtItsBearing) {
    for (const Position centre :
         {Position{-112.074, 33.448}, Position{151.2093, -33.8688}, Position{0, 0},
          Position{-0.0015, 51.4779}, Position{25, 80}, Position{-70, -60}}) {
        AzimuthalMap map{{centre, "centre"}, {}, 0};
        for (const double azimuth : {0.0, 37.0, 90.0, 161.0, 180.0, 248.0, 315.0}) {
            map.targets.push_back(
                {Destination(centre, azimuth, 5000 / EarthRadiusKilometers), "target"});
        }
        Canvas canvas = Page();
        const AzimuthalLayout layout = LayOut(map, canvas);
        const PagePoint c = layout.view.pageCentre();
        EXPECT_EQ(*layout.view.ToPage(centre), c);
        EXPECT_EQ(c.x, 600);
        const RangeRing& ring = Ring(layout, 5000);
        for (const MapPath& path : layout.paths) {
            const double km = path.bearing.Short.Kilometers;
            EXPECT_NEAR(km, 5000, 1);
            EXPECT_NEAR(Distance(path.end, c), ring.radius, 1) << centre.latitude;
            // Where the bearing's own numbers put it, to a pixel.
            EXPECT_LT(Distance(path.end, layout.view.AtBearing(path.bearing.Short.Bearing, km)), 1)
                << centre.longitude << "," << centre.latitude << " -> "
                << path.bearing.Short.Bearing;
        }
    }
}

// The antipode's place is the whole outer circle: its mark stands on the edge, at the bearing
// the bearing computation gives it, where its path meets the edge.
TEST(AzimuthalMapTest, TheAntipodeLiesOnTheOuterCircle) {
    for (const Position centre : {Position{-112.074, 33.448}, Position{10, -45}}) {
        const Position antipode{centre.longitude + 180, -centre.latitude};
        AzimuthalMap map{{centre, "centre"}, {{antipode, "antipode"}}, 0};
        Canvas canvas = Page();
        const AzimuthalLayout layout = LayOut(map, canvas);
        const MapPath& path = layout.paths.front();
        EXPECT_TRUE(path.beyondEdge);
        EXPECT_NEAR(Distance(path.end, layout.view.pageCentre()), layout.view.pageRadius(), 1);
        EXPECT_LT(
            AngleApart(Direction(layout.view.pageCentre(), path.end), path.bearing.Short.Bearing),
            0.01);
        EXPECT_EQ(path.bearing.Short.Kilometers, 19970);
        // Rings every 1000 km, too close on this page for each to have a label: every second
        // has one, the innermost with the unit.
        EXPECT_EQ(layout.ringStep, 1000);
        EXPECT_EQ(Ring(layout, 1000).label, "");
        EXPECT_EQ(Ring(layout, 2000).label, "2000 km");
        EXPECT_EQ(Ring(layout, 4000).label, "4000");
    }
}

// Every path is a straight line from the centre that leaves at the bearing `tessera-cli bearing`
// gives, to the half degree it rounds to.
TEST(AzimuthalMapTest, APathLeavesAtTheBearingTheBearingComputationGives) {
    const Position phoenix{-112.0740, 33.4480};
    AzimuthalMap map{{phoenix, "DM33xk"},
                     {{{-0.0015, 51.4779}, "Greenwich"},
                      {{151.2093, -33.8688}, "Sydney"},
                      {{-106.6504, 35.0844}, "Albuquerque"},
                      {{139.7, 35.7}, "Tokyo"},
                      {{-58.4, -34.6}, "Buenos Aires"},
                      {{-112.0740, 80}, "due north"}},
                     0};
    Canvas canvas = Page();
    const AzimuthalLayout layout = LayOut(map, canvas);
    ASSERT_EQ(layout.paths.size(), map.targets.size());
    for (const MapPath& path : layout.paths) {
        ASSERT_FALSE(path.pieces.empty()) << path.target.name;
        const PagePiece& first = path.pieces.front();
        EXPECT_EQ(first.front(), layout.view.pageCentre());
        const double leaves = Direction(first[0], first[1]);
        EXPECT_LT(AngleApart(leaves, path.bearing.Short.Bearing), 0.5 + 0.01) << path.target.name;
        // And goes on straight to the end.
        EXPECT_LT(AngleApart(Direction(first.front(), first.back()), leaves), 0.01)
            << path.target.name;
        EXPECT_EQ(first.back(), path.end) << path.target.name;
    }
    // As `tessera-cli bearing 112.0740 W 33.4480 N 0.0015 W 51.4779 N` gives them.
    EXPECT_EQ(layout.paths[0].bearing.Short.Bearing, 36);
    EXPECT_EQ(layout.paths[0].label, "Greenwich  36\u00B0  8471 km");
}

// The picture itself: the centre's mark at the page's centre and each station's mark where its
// bearing and distance put it.
TEST(AzimuthalMapTest, TheMarksAreDrawnWhereTheBearingsPutThem) {
    const Position phoenix{-112.0740, 33.4480};
    AzimuthalMap map{{phoenix, "DM33xk"},
                     {{{-0.0015, 51.4779}, "Greenwich"},
                      {{151.2093, -33.8688}, "Sydney"},
                      {{139.7, 35.7}, "Tokyo"}},
                     0};
    Canvas canvas = Page(1000);
    const AzimuthalLayout layout = LayOut(map, canvas);
    const WorldLinesResult world = LoadWorldLines(TESSERA_WORLD_LINES, 30);
    DrawAzimuthalMap(layout, std::get<WorldLines>(world), canvas);
    const PngPixels pixels(std::get<std::string>(canvas.Finish()));
    ASSERT_TRUE(pixels.valid());
    EXPECT_EQ(pixels.width(), 1000);
    EXPECT_EQ(pixels.At(500, static_cast<int>(layout.view.pageCentre().y)), RgbOf(CentreColour));
    const double radius = layout.view.pageRadius();
    for (const MapPath& path : layout.paths) {
        const double r =
            radius * path.bearing.Short.Kilometers / AzimuthalView::AntipodeKilometers();
        const double alpha = path.bearing.Short.Bearing * RadiansPerDegree;
        const int x = static_cast<int>(std::lround(500 + r * std::sin(alpha)));
        const int y =
            static_cast<int>(std::lround(layout.view.pageCentre().y - r * std::cos(alpha)));
        EXPECT_EQ(pixels.At(x, y), RgbOf(PathColour))
            << path.target.name << " at " << x << "," << y;
    }
}

// A map of less reach: rings closer together, every ring labelled, and a station beyond the
// edge marked where its path leaves the map.
TEST(AzimuthalMapTest, AMapOfLessReachCutsItsPathsAtTheEdge) {
    const Position zurich{8.5417, 47.3769};
    AzimuthalMap map{
        {zurich, "JN47pi"}, {{{-9.1393, 38.7223}, "Lisbon"}, {{2.3522, 48.8566}, "Paris"}}, 1000};
    Canvas canvas = Page();
    const AzimuthalLayout layout = LayOut(map, canvas);
    EXPECT_EQ(layout.ringStep, 100);
    EXPECT_EQ(layout.rings.size(), 9u);
    EXPECT_NEAR(Ring(layout, 500).radius, layout.view.pageRadius() / 2, 1e-9);
    EXPECT_EQ(layout.rings.front().label, "100 km");
    EXPECT_EQ(Ring(layout, 500).label, "500");
    const MapPath& lisbon = layout.paths[0];
    EXPECT_TRUE(lisbon.beyondEdge);
    EXPECT_NEAR(Distance(lisbon.end, layout.view.pageCentre()), layout.view.pageRadius(), 1e-6);
    EXPECT_LT(
        AngleApart(Direction(layout.view.pageCentre(), lisbon.end), lisbon.bearing.Short.Bearing),
        0.5 + 0.01);
    const MapPath& paris = layout.paths[1];
    EXPECT_FALSE(paris.beyondEdge);
    EXPECT_NEAR(Distance(paris.end, layout.view.pageCentre()),
                layout.view.pageRadius() * paris.bearing.Short.Kilometers / 1000, 1);
}

} // namespace
} // namespace tessera::maps
