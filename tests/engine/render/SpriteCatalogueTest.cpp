// The sprite catalogue: every shipped sprite reads cleanly and has pixels, the names the game
// asks for exist, bad definitions are refused with a reason, and a missing name is loud once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFormat.h"

using namespace eng;

namespace {

// Feeds the shipped sprite files and hand-written JSON to ParseSpriteFile, then checks both the
// definitions that come back and the lines that reach the log. A LogCapture is opened before the
// call under test, because a refused sprite is merely absent from the returned list and its reason
// is found only in the log. Surviving definitions go on to Sprite, whose picture is measured in
// pixels. The catalogue tests ask SpriteCatalogue by name instead, and its memory of names already
// warned about outlives a single test.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool HasWarningsOrErrors(const LogCapture& log) {
    for (const LogLine& l : log.lines())
        if (l.level == LogLevel::Warning || l.level == LogLevel::Error) return true;
    return false;
}

}  // namespace

TEST(SpriteCatalogue, EveryShippedSpriteParsesAndRasterisesToVisiblePixels) {
    const std::filesystem::path dir = std::filesystem::path(FB_DEFAULT_ASSETS_DIR) / "sprites";
    int files = 0, sprites = 0;
    // The iterator does not go into subfolders, and it throws if the directory is missing, which
    // fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        SCOPED_TRACE(entry.path().filename().string());
        LogCapture log;
        std::vector<SpriteDefinition> defs = ParseSpriteFile(ReadFile(entry.path()), entry.path().filename().string());
        EXPECT_FALSE(HasWarningsOrErrors(log)) << (log.lines().empty() ? "" : log.lines().front().text);
        EXPECT_FALSE(defs.empty());
        for (SpriteDefinition& def : defs) {
            SCOPED_TRACE(def.name);
            ++sprites;
            // Size and resolution are copied before def is moved into the Sprite, since the
            // expected picture size is worked out from them afterwards.
            const Vec2 size = def.size;
            const float ppu = def.pixelsPerUnit;
            Sprite s(std::move(def));
            const Image& img = s.image();
            // A side of 2 units at 10 pixels per unit gives 20; one that rounds to 0 still gets 1
            // pixel. No upper cap is applied here, so a shipped sprite large enough to be capped
            // fails.
            EXPECT_EQ(img.width, std::max(1, static_cast<int>(std::lround(size.x * ppu))));
            EXPECT_EQ(img.height, std::max(1, static_cast<int>(std::lround(size.y * ppu))));
            // The tenth is an integer division: a 20 x 40 picture needs more than 80 visible
            // pixels, while a 1 x 1 picture needs more than 0.
            EXPECT_GT(img.CountVisiblePixels(), img.width * img.height / 10) << "mostly empty";
        }
    }
    // Without these two counts an empty directory would pass, as the loop body would not run.
    EXPECT_GT(files, 0);
    EXPECT_GT(sprites, 0);
}

TEST(SpriteCatalogue, HasEveryNameTheGameDrawsWith) {
    for (const char* name : {"boat", "player", "fish_carp", "fish_tuna", "fish_eel", "fish_puffer", "fish_segment",
                             "hook", "sea_floor", "sea_water", "wave", "钓鱼按钮", "刮鳞按钮", "投喂按钮", "scale",
                             "parasite", "barnacle", "knife", "customer", "meat", "coinbag", "coin", "white",
                             "circle"}) {
        SCOPED_TRACE(name);
        // Asserted rather than expected, so the test ends at the first absent name before Get's
        // result is used.
        ASSERT_TRUE(SpriteCatalogue::Has(name));
        EXPECT_FALSE(SpriteCatalogue::Get(name)->isPlaceholder());
    }
    // A UI panel stretches "white": it must be white all over, to the edge.
    const Image& white = SpriteCatalogue::Get("white")->image();
    // With exactly one pixel, the check of At(0, 0) below covers the whole picture.
    ASSERT_EQ(white.width * white.height, 1);
    EXPECT_EQ(white.At(0, 0), Color::white());
}

TEST(SpriteCatalogue, MissingNameDrawsThePlaceholderAndWarnsOncePerName) {
    // The warning is given once per name for the whole process: names of this run's own, so a
    // repeated run warns again.
    static int run = 0;
    // The counter is raised only after the second name is made, so both names of a run share a
    // number: 0 at first, 1 on a repeat.
    const std::string missing = "no_such_sprite_for_catalogue_test_" + std::to_string(run);
    const std::string another = "another_missing_sprite_for_catalogue_test_" + std::to_string(run++);
    LogCapture log;
    const Sprite* first = SpriteCatalogue::Get(missing);
    const Sprite* again = SpriteCatalogue::Get(missing);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_TRUE(first->isPlaceholder());
    EXPECT_GT(first->image().CountVisiblePixels(), 0);
    // One line for two lookups: the second Get finds the name already warned about.
    EXPECT_EQ(log.Count(missing), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, missing));

    SpriteCatalogue::Get(another);
    // A second name gets its own warning although a placeholder has already been handed out.
    EXPECT_EQ(log.Count(another), 1);

    // No name at all is no sprite, not a mistake.
    log.Clear();
    EXPECT_EQ(SpriteCatalogue::Get(""), nullptr);
    EXPECT_TRUE(log.lines().empty());
    // Find gives null even after Get returned a placeholder for this name, so a caller can tell a
    // missing sprite from a real one.
    EXPECT_EQ(SpriteCatalogue::Find(missing), nullptr);
}

namespace {
// A sprite of `shapes` rectangles, each `points` long if it is a polygon instead.
std::string ManyShapes(size_t shapes, const char* size = "[1, 1]", size_t points = 0) {
    std::string shape = R"({"type": "rect", "rect": [0, 0, 10, 10], "fill": "#FFFFFF"})";
    if (points > 0) {
        shape = R"({"type": "polygon", "fill": "#FFFFFF", "points": [)";
        // Coordinates wrap to keep long outlines small: point 8 is [8, 1] and point 101 is [1, 3].
        // Each point but the first brings its own leading comma.
        for (size_t i = 0; i < points; ++i) shape += (i ? ",[" : "[") + std::to_string(i % 100) + ", " + std::to_string(i % 7) + "]";
        shape += "]}";
    }
    std::string list;
    for (size_t i = 0; i < shapes; ++i) list += (i ? "," : "") + shape;
    // The size is pasted in as raw JSON text, so it must be a complete array such as "[20, 20]".
    return std::string(R"({"size": )") + size + R"(, "shapes": [)" + list + "]}";
}
}  // namespace

TEST(SpriteFormat, BadDefinitionsAreLeftOutWithTheirNameAndReason) {
    struct Case {
        std::string sprite;
        const char* because;
    };
    // Each reason is a piece of text the log must contain. The generated cases sit just past a
    // limit: two polygons of 1001 points make the 2002 in the message, and 20 units at the default
    // 100 pixels per unit make the 2000-pixel sides.
    const Case cases[] = {
        {R"({"shapes": []})", "size"},
        {R"({"size": [1, -1], "shapes": []})", "positive"},
        {R"({"size": [1, 1], "shapes": [{"type": "star", "fill": "#FFFFFF"}]})", "star"},
        {R"({"size": [1, 1], "shapes": [{"type": "ellipse", "center": [1, 1], "radius": 2}]})", "fill"},
        {R"({"size": [1, 1], "shapes": [{"type": "ellipse", "center": [1, 1], "radius": 2, "fill": "red"}]})", "red"},
        {R"({"size": [1, 1], "shapes": [{"type": "polygon", "points": [[0, 0], [1, 1]], "fill": "#FFFFFF"}]})", "points"},
        {R"({"size": [1, 1], "shapes": [{"type": "rect", "rect": [0, 0, 1], "fill": "#FFFFFF"}]})", "rect"},
        {R"({"size": [1, 1], "shapes": [{"type": "rect", "rect": [0, 0, 1, 1], "fill": {"type": "conic"}}]})", "conic"},
        {R"({"size": [1, 1], "shapes": [{"type": "rect", "rect": [0, 0, 1, 1], "fill": {"type": "linear", "from": [0, 0], "to": [0, 1], "stops": []}}]})", "stops"},
        {R"({"size": [1, 1], "shapes": [{"type": "line", "points": [[0, 0], [1, 1]], "stroke": {"width": 0, "color": "#000000"}}]})", "width"},
        {R"({"size": ["1", 1], "shapes": []})", "number"},
        // More than the rasteriser should be asked for: too many shapes, points, or shapes
        // over a large picture.
        {ManyShapes(kSpriteMaxShapes + 1), "1001 shapes, more than the 1000"},
        {ManyShapes(2, "[1, 1]", kSpriteMaxPoints / 2 + 1), "2002 points and gradient stops"},
        {ManyShapes(20, "[20, 20]"), "20 shapes over a 2000 x 2000 picture"},
    };
    for (const Case& c : cases) {
        // The trace is cut short because the generated sprites run to thousands of characters.
        SCOPED_TRACE(c.sprite.substr(0, 100));
        // A good sprite stands in front of the bad one, to show that one refusal does not cost the
        // file its other sprites.
        const std::string file = std::string(R"({"sprites": {"good": {"size": [1, 1], "shapes": [{"type": "rect", "rect": [0, 0, 100, 100], "fill": "#FFFFFF"}]}, "bad": )") +
                                 c.sprite + "}}";
        LogCapture log;
        std::vector<SpriteDefinition> defs = ParseSpriteFile(file, "test.json");
        ASSERT_EQ(defs.size(), 1u);
        EXPECT_EQ(defs[0].name, "good");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "\"bad\" in test.json"));
        EXPECT_TRUE(log.Contains(c.because)) << (log.lines().empty() ? "" : log.lines().back().text);
    }
    // The brackets balance, so only the depth is out of the ordinary. The parser has to come back
    // with an error instead of exhausting the stack.
    const std::string deep = R"({"sprites": {"a": )" + std::string(100000, '[') + std::string(100000, ']') + "}}";
    // Here the file as a whole is unusable, so nothing is returned and the error names the file,
    // not a sprite.
    for (const std::string& file : {std::string("not json"), std::string(R"([1, 2])"), std::string(R"({"sprites": []})"), deep}) {
        SCOPED_TRACE(file.substr(0, 40));
        LogCapture log;
        EXPECT_TRUE(ParseSpriteFile(file, "broken.json").empty());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.json"));
    }
}

TEST(SpriteFormat, ASpriteAtTheLimitsLoadsAndALargePictureIsCappedWithAWarning) {
    LogCapture log;
    // Exactly kSpriteMaxShapes is accepted, where the test above has one more refused.
    auto defs = ParseSpriteFile(R"({"sprites": {"many": )" + ManyShapes(kSpriteMaxShapes) + R"(, "wide": )" +
                                    ManyShapes(1, "[30, 1]") + "}}",
                                "limits.json");
    ASSERT_EQ(defs.size(), 2u);
    EXPECT_EQ(defs[0].shapes.size(), kSpriteMaxShapes);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"wide\" in limits.json: size x pixelsPerUnit is 3000 x 100 pixels"));
    // A single line in all: "many" loads without a word, and "wide" gets its one warning.
    EXPECT_EQ(log.lines().size(), 1u);
    const Sprite wide(defs[1]);
    // Each side is capped by itself: 3000 comes down to kSpriteMaxSide while the height stays 100.
    EXPECT_EQ(wide.pixelWidth(), kSpriteMaxSide);
    EXPECT_EQ(wide.pixelHeight(), 100);
    EXPECT_EQ(wide.image().width, kSpriteMaxSide);
    // Products too large for an int give the largest picture, not a wrapped one.
    EXPECT_EQ(SpritePixels(1e30f, 1e10f), kSpriteMaxSide);
    // The product rounds to 0 and is raised to the smallest side, 1.
    EXPECT_EQ(SpritePixels(1e-30f, 1), 1);
}

TEST(SpriteFormat, SizePivotAndResolutionComeFromTheDefinition) {
    auto defs = ParseSpriteFile(R"({"sprites": {"post": {"size": [2, 4], "pivot": [0.5, 0], "pixelsPerUnit": 10,
        "view": [20, 40], "shapes": [{"type": "rect", "rect": [0, 0, 20, 40], "fill": "#FF0000"}]}}})",
                                "post.json");
    ASSERT_EQ(defs.size(), 1u);
    Sprite s(std::move(defs[0]));
    // The pivot is a fraction of the size, placed at the local origin: 0.5 of width 2 puts the
    // left edge at -1, and 0 puts the bottom edge at 0.
    EXPECT_EQ(s.localRect().x, -1.0f);
    EXPECT_EQ(s.localRect().y, 0.0f);
    EXPECT_EQ(s.localRect().width, 2.0f);
    EXPECT_EQ(s.localRect().height, 4.0f);
    EXPECT_EQ(s.image().width, 20);
    EXPECT_EQ(s.image().height, 40);
    EXPECT_EQ(s.image().At(10, 20), Color::red());
}
