#include "locator/constants.hpp"
#include "maps/projection.hpp"
#include "maps/sphere.hpp"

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

std::string Describe(PagePoint p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// The course from one point toward another in degrees clockwise from north, by the usual formula
// of spherical trigonometry, apart from the maps' vector arithmetic.
double Azimuth(Position from, Position to) {
    const double phi1 = from.latitude * RadiansPerDegree;
    const double phi2 = to.latitude * RadiansPerDegree;
    const double dLambda = (to.longitude - from.longitude) * RadiansPerDegree;
    const double degrees = std::atan2(std::sin(dLambda) * std::cos(phi2),
                                      std::cos(phi1) * std::sin(phi2) -
                                          std::sin(phi1) * std::cos(phi2) * std::cos(dLambda)) /
                           RadiansPerDegree;
    return degrees < 0 ? degrees + 360 : degrees;
}

AzimuthalView WorldFrom(Position centre, double range = 0) {
    auto view = AzimuthalView::Make(centre, range > 0 ? range : AzimuthalView::AntipodeKilometers(),
                                    {500, 500}, 400);
    return std::get<AzimuthalView>(std::move(view));
}

TEST(SphereTest, DestinationAndAzimuthAgree) {
    struct Case {
        Position from;
        double azimuth;
        double kilometres;
    };
    for (const Case& c : std::vector<Case>{{{-112, 33.5}, 36, 8455},
                                           {{151.2, -33.9}, 300, 5000},
                                           {{0, 0}, 90, 10000},
                                           {{10, 89}, 180, 3000},
                                           {{-179.5, 10}, 270, 200}}) {
        const double angle = c.kilometres / EarthRadiusKilometers;
        const Position to = Destination(c.from, c.azimuth, angle);
        EXPECT_NEAR(CentralAngle(UnitVector(c.from), UnitVector(to)), angle, 1e-12);
        EXPECT_NEAR(Azimuth(c.from, to), c.azimuth, 1e-9);
    }
}

TEST(SphereTest, GreatCircleStepsAreEvenAndEndAtBothStations) {
    const Position from{-112, 33.5};
    const Position to{151.2, -33.9};
    const std::vector<Position> path = GreatCircle(from, to, 0.01);
    ASSERT_GT(path.size(), 100u);
    EXPECT_EQ(path.front(), from);
    EXPECT_EQ(path.back(), to);
    const double step = CentralAngle(UnitVector(path[0]), UnitVector(path[1]));
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_NEAR(CentralAngle(UnitVector(path[i - 1]), UnitVector(path[i])), step, 1e-9);
        // Every point keeps the course it would have from the start: one great circle.
        if (i + 1 < path.size()) {
            EXPECT_NEAR(Azimuth(from, path[i]), Azimuth(from, to), 1e-7);
        }
    }
    // Between antipodes the course given decides the way.
    const std::vector<Position> round = GreatCircle({0, 0}, {180, 0}, 0.1, 0);
    EXPECT_NEAR(round[round.size() / 2].latitude, 90, 1);
}

// A point at a distance and bearing from the centre lies at that distance and bearing on the
// page, whatever the centre.
TEST(AzimuthalViewTest, DistanceAndBearingReadOffThePage) {
    for (const Position centre : {Position{-112.074, 33.448}, Position{151.2, -33.9},
                                  Position{0, 0}, Position{20, 89.5}, Position{-179.9, -60}}) {
        const AzimuthalView view = WorldFrom(centre);
        EXPECT_EQ(*view.ToPage(centre), view.pageCentre());
        for (const double azimuth : {0.0, 45.0, 135.0, 200.0, 359.0}) {
            for (const double km : {100.0, 5000.0, 15000.0, 19900.0}) {
                const Position p = Destination(centre, azimuth, km / EarthRadiusKilometers);
                const auto page = view.ToPage(p);
                ASSERT_TRUE(page.has_value());
                EXPECT_LT(Distance(*page, view.AtBearing(azimuth, km)), 1e-6)
                    << centre.longitude << "," << centre.latitude << " " << azimuth << " " << km;
            }
        }
    }
}

TEST(AzimuthalViewTest, TheAntipodeHasNoPlaceOfItsOwn) {
    const AzimuthalView view = WorldFrom({-112, 33.5});
    EXPECT_FALSE(view.ToPage({68, -33.5}).has_value());
}

// A shore that runs past the antipode leaves the disc at its edge and comes back in on the far
// side: two pieces, each ending on the outer circle, and no chord across the map.
TEST(AzimuthalViewTest, ALinePastTheAntipodeIsCutAtTheEdge) {
    const Position centre{-112, 33.5};
    const AzimuthalView view = WorldFrom(centre);
    // Lines along a parallel through the antipode (68 E, 33.5 S) and beside it: within a page
    // tolerance of it the line leaves the map; further off it sweeps round near the edge.
    for (const double offset : {0.0, 0.1, 0.5}) {
        const double latitude = -33.5 + offset;
        const std::vector<Position> line{
            {66, latitude}, {67, latitude}, {69, latitude}, {70, latitude}};
        std::vector<PagePiece> pieces;
        view.AddLine(line, pieces);
        ASSERT_EQ(pieces.size(), offset < 0.5 ? 2u : 1u) << offset;
        if (pieces.size() == 2) {
            EXPECT_NEAR(Distance(pieces[0].back(), view.pageCentre()), view.pageRadius(),
                        PageTolerance);
            EXPECT_NEAR(Distance(pieces[1].front(), view.pageCentre()), view.pageRadius(),
                        PageTolerance);
        }
        for (const PagePiece& piece : pieces) {
            for (std::size_t i = 1; i < piece.size(); ++i) {
                EXPECT_LT(Distance(piece[i - 1], piece[i]), 50) << "a chord across the map";
            }
        }
    }
}

// On a map of less reach, a path is cut where it crosses the edge, at the edge.
TEST(AzimuthalViewTest, APathBeyondTheRangeEndsOnTheEdge) {
    const Position centre{8.5, 47.4};
    const AzimuthalView view = WorldFrom(centre, 1000);
    // Zurich to Lisbon, 1700 km.
    const std::vector<Position> path = GreatCircle(centre, {-9.1, 38.7}, 0.01);
    std::vector<PagePiece> pieces;
    view.AddLine(path, pieces);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].front(), view.pageCentre());
    EXPECT_NEAR(Distance(pieces[0].back(), view.pageCentre()), view.pageRadius(), 1e-6);
    // A line wholly outside leaves nothing, and one that dips in and out leaves its inside.
    std::vector<PagePiece> none;
    view.AddLine(std::vector<Position>{{-70, 40}, {-60, 45}}, none);
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(view.MayShow({-80, 30, -60, 45}));
    EXPECT_TRUE(view.MayShow({0, 40, 10, 50}));
    std::vector<PagePiece> through;
    view.AddLine(std::vector<Position>{{-20, 47.4}, {40, 47.4}}, through);
    ASSERT_EQ(through.size(), 1u);
    EXPECT_NEAR(Distance(through[0].front(), view.pageCentre()), view.pageRadius(), 1e-6);
    EXPECT_NEAR(Distance(through[0].back(), view.pageCentre()), view.pageRadius(), 1e-6);
}

// Far from the centre the projection bends a great circle: the line drawn stays on it.
TEST(AzimuthalViewTest, LongSegmentsAreDrawnAlongTheirGreatCircle) {
    const Position centre{0, 50};
    const AzimuthalView view = WorldFrom(centre);
    const Position a{100, -10};
    const Position b{160, -40};
    std::vector<PagePiece> pieces;
    view.AddLine(std::vector<Position>{a, b}, pieces);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_GT(pieces[0].size(), 10u);
    for (const Position& p : GreatCircle(a, b, 0.01)) {
        const PagePoint page = *view.ToPage(p);
        double nearest = 1e9;
        for (std::size_t i = 1; i < pieces[0].size(); ++i) {
            const PagePoint u = pieces[0][i - 1];
            const PagePoint v = pieces[0][i];
            const double length = Distance(u, v);
            const double t = std::clamp(
                ((page.x - u.x) * (v.x - u.x) + (page.y - u.y) * (v.y - u.y)) / (length * length),
                0.0, 1.0);
            nearest =
                std::min(nearest, Distance(page, {u.x + t * (v.x - u.x), u.y + t * (v.y - u.y)}));
        }
        EXPECT_LT(nearest, PageTolerance) << Describe(page);
    }
}

PlateCarreeView Region(GeoBox region, PageBox frame) {
    return std::get<PlateCarreeView>(PlateCarreeView::Make(region, frame));
}

TEST(PlateCarreeViewTest, TheRegionFillsItsFrame) {
    const PlateCarreeView view = Region({-20, 30, 40, 60}, {10, 20, 600, 300});
    EXPECT_DOUBLE_EQ(view.scale(), 10);
    const PagePoint northWest = *view.ToPage({-20, 60});
    const PagePoint southEast = *view.ToPage({40, 30});
    EXPECT_NEAR(northWest.x, 10, 1e-9);
    EXPECT_NEAR(northWest.y, 20, 1e-9);
    EXPECT_NEAR(southEast.x, 610, 1e-9);
    EXPECT_NEAR(southEast.y, 320, 1e-9);
    EXPECT_FALSE(view.ToPage({50, 45}).has_value());
    // A frame of another shape keeps the scale both ways and centres the region.
    const PlateCarreeView tall = Region({-20, 30, 40, 60}, {0, 0, 600, 600});
    EXPECT_NEAR(tall.ToPage({-20, 60})->y, 150, 1e-9);
}

// Across the antimeridian the region runs on past 180, and a line that crosses the map's own
// edge (its middle's antipodal meridian) is cut there, ending at both sides of the map.
TEST(PlateCarreeViewTest, LinesAreCutAtTheMapsEdgeNotAt180) {
    const PlateCarreeView pacific = Region({160, -30, 200, -10}, {0, 0, 400, 200});
    EXPECT_NEAR(pacific.ToPage({-178, -17})->x, 220, 1e-9);
    std::vector<PagePiece> across;
    pacific.AddLine(std::vector<Position>{{178, -17}, {-178, -18}}, across);
    ASSERT_EQ(across.size(), 1u);
    EXPECT_NEAR(across[0].back().x - across[0].front().x, 40, 1e-9);

    const PlateCarreeView world = Region({-170, -90, 190, 90}, {0, 0, 720, 360});
    std::vector<PagePiece> pieces;
    world.AddLine(std::vector<Position>{{-172, 10}, {-168, 20}}, pieces);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NEAR(pieces[0].back().x, 720, 1e-9);
    EXPECT_NEAR(pieces[1].front().x, 0, 1e-9);
    EXPECT_NEAR(pieces[0].back().y, pieces[1].front().y, 1e-9);
    EXPECT_NEAR(pieces[0].back().y, 180 - 15 * 2, 1e-9);
    EXPECT_TRUE(world.MayShow({0, 0, 1, 1}));
    EXPECT_FALSE(pacific.MayShow({0, -20, 10, -15}));
    EXPECT_TRUE(pacific.MayShow({-179, -20, -170, -15}));
}

} // namespace
} // namespace tessera::maps
