#include "maps/grid_map.hpp"
#include "png_pixels.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tessera::maps {
namespace {

GridCell Cell(std::string_view locator) {
    return {(locator[0] - 'A') * 10 + (locator[2] - '0'),
            (locator[1] - 'A') * 10 + (locator[3] - '0')};
}

TEST(GridMapTest, LocatorsNameTheirSquaresAndFields) {
    EXPECT_EQ(LocatorOfCell({53, 131}), "FN31");
    EXPECT_EQ(LocatorOfCell({0, 0}), "AA00");
    EXPECT_EQ(LocatorOfCell({179, 179}), "RR99");
    struct Case {
        std::string_view locator;
        std::optional<GeoBox> area;
    };
    for (const Case& c : std::vector<Case>{
             {"FN", GeoBox{-80, 40, -60, 50}},
             {"fn31", GeoBox{-74, 41, -72, 42}},
             {"AA00", GeoBox{-180, -90, -178, -89}},
             {"RR99", GeoBox{178, 89, 180, 90}},
             {"SS", std::nullopt},
             {"SA", std::nullopt},
             {"AS09", std::nullopt},
             {"FN3", std::nullopt},
             {"FN3x", std::nullopt},
             {"FN31pr", std::nullopt},
             {"", std::nullopt},
         }) {
        const std::optional<GeoBox> area = AreaOfLocator(c.locator);
        ASSERT_EQ(area.has_value(), c.area.has_value()) << c.locator;
        if (area) {
            EXPECT_EQ(area->west, c.area->west) << c.locator;
            EXPECT_EQ(area->south, c.area->south) << c.locator;
            EXPECT_EQ(area->east, c.area->east) << c.locator;
            EXPECT_EQ(area->north, c.area->north) << c.locator;
        }
    }
}

bool Covers(const GeoBox& region, const GeoBox& area) {
    return region.west <= area.west && region.east >= area.east && region.south <= area.south &&
           region.north >= area.north;
}

// The region holds the worked squares with a square's margin, in the shape of the page's frame,
// the short way round the globe, within the poles.
TEST(GridMapTest, TheRegionFitsTheWorkedSquares) {
    GridMap map;
    map.worked = {Cell("FN31"), Cell("FN42"), Cell("EN91")};
    const GeoBox region = GridMapRegion(map, 1500, 1000);
    EXPECT_TRUE(Covers(region, {-84, 40, -68, 44})) << region.west << " " << region.east;
    EXPECT_LT(region.east - region.west, 40);
    Canvas canvas = std::get<Canvas>(Canvas::Make(ImageFormat::Png, 1500, 1000));
    auto made = LayOutGridMap(map, canvas);
    const GridLayout& layout = std::get<GridLayout>(made);
    EXPECT_NEAR((region.east - region.west) / (region.north - region.south),
                layout.frame.width / layout.frame.height, 1e-9);
    EXPECT_NEAR(layout.view.scale() * (region.east - region.west), layout.frame.width, 1e-6);

    // Across 180 degrees: from RB99 (178 E) to AB00 (180 W), not round the world.
    GridMap pacific;
    pacific.worked = {Cell("RB99"), Cell("AB00"), Cell("AB10")};
    const GeoBox across = GridMapRegion(pacific, 1500, 1000);
    EXPECT_LE(across.west, 176);
    EXPECT_GE(across.east, 180 + 4 + 2);
    EXPECT_LT(across.east - across.west, 30);

    // Home shows among the squares worked from it.
    GridMap far;
    far.worked = {Cell("DM79"), Cell("EL96")};
    far.home = MapStation{{-72.7083, 41.7292}, "FN31pr"};
    EXPECT_TRUE(Covers(GridMapRegion(far, 1500, 1000), {-74, 41, -72, 42}));

    // Near a pole the region stops at it.
    GridMap polar;
    polar.worked = {Cell("JR99"), Cell("JR98")};
    const GeoBox north = GridMapRegion(polar, 1500, 1000);
    EXPECT_EQ(north.north, 90);

    // A field given is the map, whatever was worked elsewhere.
    map.region = AreaOfLocator("JO");
    const GeoBox field = GridMapRegion(map, 1000, 1000);
    EXPECT_TRUE(Covers(field, {-2, 49, 22, 61}));
    EXPECT_FALSE(Covers(field, {-74, 41, -72, 42}));
}

// A page of the Atlantic east of Bermuda, where no shore or border runs through the squares'
// middles: each worked square is filled with its colour there, and a missing one with neither.
TEST(GridMapTest, TheMiddleOfAWorkedSquareHasItsColour) {
    GridMap map;
    map.worked = {Cell("GM15"), Cell("GM34"), Cell("GM55")};
    map.confirmed = {Cell("GM15")};
    map.region = AreaOfLocator("GM");
    map.band = "2m";
    map.need = 100;
    Canvas canvas = std::get<Canvas>(Canvas::Make(ImageFormat::Png, 1200, 800));
    auto made = LayOutGridMap(map, canvas);
    const GridLayout& layout = std::get<GridLayout>(made);
    ASSERT_EQ(layout.squares.size(), 3u);
    const WorldLinesResult world =
        LoadWorldLines(TESSERA_WORLD_LINES, GridKilometresPerUnit(map, 1200, 800));
    DrawGridMap(layout, std::get<WorldLines>(world), canvas);
    const PngPixels pixels(std::get<std::string>(canvas.Finish()));
    ASSERT_TRUE(pixels.valid());
    EXPECT_EQ(pixels.width(), 1200);
    EXPECT_EQ(pixels.height(), 800);
    const auto middle = [&](std::string_view locator) {
        const GridCell cell = Cell(locator);
        const PagePoint p =
            layout.view.Place({-180 + 2.0 * cell.column + 1, -90.0 + cell.row + 0.5});
        return pixels.At(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_EQ(middle("GM15"), RgbOf(ConfirmedColour));
    EXPECT_EQ(middle("GM34"), RgbOf(WorkedColour));
    EXPECT_EQ(middle("GM55"), RgbOf(WorkedColour));
    for (const std::string_view missing : {"GM14", "GM35", "GM00", "GM99"}) {
        EXPECT_NE(middle(missing), RgbOf(WorkedColour)) << missing;
        EXPECT_NE(middle(missing), RgbOf(ConfirmedColour)) << missing;
    }
    // Every square is two degrees by one on the page.
    for (const FilledSquare& square : layout.squares) {
        EXPECT_NEAR(square.box.width, 2 * layout.view.scale(), 1e-9);
        EXPECT_NEAR(square.box.height, layout.view.scale(), 1e-9);
    }
    EXPECT_EQ(layout.title, "Grid squares worked on 2m");
    EXPECT_EQ(layout.legend.size(), 3u);
    EXPECT_EQ(layout.legend[0].second, "confirmed: 1");
    EXPECT_EQ(layout.legend[1].second, "worked, not confirmed: 2");
    EXPECT_EQ(layout.legend[2].second, "3 squares worked, 100 for the award");
}

// The squares' own locators where they fit, else the fields' letters; the home station where it
// stands.
TEST(GridMapTest, SquaresAndFieldsAreNamedWhereTheyFit) {
    const auto labels = [](const GridMap& map, double width) {
        Canvas canvas = std::get<Canvas>(Canvas::Make(ImageFormat::Png, width, width));
        auto made = LayOutGridMap(map, canvas);
        std::vector<std::string> texts;
        for (const GridLabel& label : std::get<GridLayout>(made).labels) {
            texts.push_back(label.text);
        }
        return texts;
    };
    const auto has = [](const std::vector<std::string>& texts, std::string_view text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    GridMap square;
    square.worked = {Cell("FN31")};
    const std::vector<std::string> near = labels(square, 1000);
    EXPECT_TRUE(has(near, "FN31"));
    EXPECT_FALSE(has(near, "FN"));

    GridMap world;
    world.worked = {Cell("FN31"), Cell("QF56"), Cell("JJ00")};
    const std::vector<std::string> wide = labels(world, 800);
    EXPECT_FALSE(has(wide, "FN31"));
    EXPECT_TRUE(has(wide, "FN"));
    EXPECT_TRUE(has(wide, "QF"));

    GridMap field;
    field.region = AreaOfLocator("FN");
    field.home = MapStation{{-72.7083, 41.7292}, "FN31pr"};
    EXPECT_TRUE(has(labels(field, 400), "FN31"));
    Canvas canvas = std::get<Canvas>(Canvas::Make(ImageFormat::Png, 400, 400));
    auto made = LayOutGridMap(field, canvas);
    const GridLayout& layout = std::get<GridLayout>(made);
    ASSERT_TRUE(layout.homeAt.has_value());
    const PagePoint corner = layout.view.Place({-74, 41});
    EXPECT_NEAR(layout.homeAt->x - corner.x, 1.2917 * layout.view.scale(), 1e-3);
    EXPECT_NEAR(corner.y - layout.homeAt->y, 0.7292 * layout.view.scale(), 1e-3);
}

// Where the squares are small, their locators are written smaller: each stays within its own
// square, its ink clear of the lines on either side. Squares of the open Atlantic, where no shore
// runs, on a map from EN50 to IO50.
TEST(GridMapTest, ASquaresLocatorStaysWithinTheSquare) {
    GridMap map;
    map.worked = {Cell("EN50"), Cell("IO50")};
    Canvas canvas = std::get<Canvas>(Canvas::Make(ImageFormat::Png, 1000, 1000));
    auto made = LayOutGridMap(map, canvas);
    const GridLayout& layout = std::get<GridLayout>(made);
    const double scale = layout.view.scale();
    // Squares of some 11 pixels a degree, whose locators are well under the page's usual size.
    ASSERT_LT(scale, 12);
    const WorldLinesResult world =
        LoadWorldLines(TESSERA_WORLD_LINES, GridKilometresPerUnit(map, 1000, 1000));
    DrawGridMap(layout, std::get<WorldLines>(world), canvas);
    const PngPixels pixels(std::get<std::string>(canvas.Finish()));
    ASSERT_TRUE(pixels.valid());
    // Ink of the letters, darker than the light lines of the squares and the background.
    const auto dark = [&](int x, int y) { return (pixels.At(x, y) >> 16) < 0xA0; };
    for (const std::string_view locator : {"GO65", "GO75", "GO85"}) {
        const GridCell cell = Cell(locator);
        const PagePoint corner =
            layout.view.Place({-180 + 2.0 * cell.column, -90.0 + cell.row + 1});
        const int left = static_cast<int>(corner.x);
        const int right = static_cast<int>(corner.x + 2 * scale);
        const int top = static_cast<int>(corner.y);
        bool inked = false;
        for (int y = top + 1; y <= top + static_cast<int>(scale / 2) + 1; ++y) {
            for (const int x : {left - 1, left, right - 1, right}) {
                EXPECT_FALSE(dark(x, y)) << locator << " at " << x << "," << y;
            }
            for (int x = left + 1; x < right - 1; ++x) {
                inked = inked || dark(x, y);
            }
        }
        EXPECT_TRUE(inked) << locator << " is written";
    }
}

} // namespace
} // namespace tessera::maps
