// Text through SDL2_ttf: the Chinese texts get glyphs, in the colour asked, placed by the
// anchor inside the box and wrapped at its width.
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/SdlText.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderService.h"

using namespace eng;

namespace {

struct TextLayer : OverlayLayer {
    TextDraw text;
    int OverlaySortKey() const override { return 0; }
    void DrawOverlay(DrawContext& c) override { c.DrawText(text); }
};

struct Ink {
    int pixels = 0;
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;  // rows from the top
    float centreX() const { return (minX + maxX) * 0.5f; }
};

// The rows of a frame that hold ink, as runs from the top: one per line of text, with the
// leftmost inked column of each.
struct InkLine {
    int top = 0, bottom = 0, minX = 1 << 30;
};
std::vector<InkLine> InkLines(const Image& img) {
    std::vector<InkLine> lines;
    bool inLine = false;
    for (int y = 0; y < img.height; ++y) {
        int minX = 1 << 30;
        for (int x = 0; x < img.width; ++x) {
            const Color c = img.At(x, y);
            if (c.r + c.g + c.b >= 0.3f) minX = std::min(minX, x);
        }
        const bool inked = minX < (1 << 30);
        if (inked && !inLine) lines.push_back({y, y, minX});
        if (inked) {
            lines.back().bottom = y;
            lines.back().minX = std::min(lines.back().minX, minX);
        }
        inLine = inked;
    }
    return lines;
}

// Pixels that are not the clear black background.
Ink InkOf(const Image& img, Color* sample = nullptr) {
    Ink ink;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            Color c = img.At(x, y);
            if (c.r + c.g + c.b < 0.3f) continue;
            ++ink.pixels;
            ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
            if (sample && c.r + c.g + c.b > sample->r + sample->g + sample->b) *sample = c;
        }
    return ink;
}

class TextRenderTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Get().Service<RenderService>().AddOverlay(&layer); }
    void TearDown() override { Engine::Get().Service<RenderService>().RemoveOverlay(&layer); }
    Ink Draw(TextDraw t, Color* brightest = nullptr) {
        layer.text = std::move(t);
        return InkOf(Offscreen::RenderFrame(400, 200), brightest);  // no camera: a black frame
    }
    Engine engine;
    TextLayer layer;
};

}  // namespace

TEST(SdlText, TheChineseFontIsInstalled) {
    EXPECT_FALSE(SdlText::FontPath().empty());
}

TEST_F(TextRenderTest, ChineseTextGetsGlyphsInItsColourInsideItsBox) {
    Color brightest = Color::black();
    Ink ink = Draw({"捕鱼数量已达上限", 32, Color{1, 1, 0, 1}, {20, 60, 360, 80}, TextAnchor::MiddleCenter, false}, &brightest);
    EXPECT_GT(ink.pixels, 800);  // eight full CJK glyphs, not boxes or nothing
    EXPECT_GT(ink.maxX - ink.minX, 8 * 32 * 0.8f);
    EXPECT_GE(ink.minX, 20);
    EXPECT_LE(ink.maxX, 380);
    // The box is 60..140 up from the bottom of a 200-high frame: rows 60..140 from the top.
    EXPECT_GE(ink.minY, 60);
    EXPECT_LE(ink.maxY, 140);
    EXPECT_NEAR(brightest.r, 1, 0.05f);
    EXPECT_NEAR(brightest.g, 1, 0.05f);
    EXPECT_LT(brightest.b, 0.1f);
}

TEST_F(TextRenderTest, AnchorPlacesTheTextAndWrappingBreaksAtTheBoxWidth) {
    const Rect box{0, 0, 400, 200};
    const Ink left = Draw({"钓鱼", 40, Color::white(), box, TextAnchor::UpperLeft, false});
    const Ink centre = Draw({"钓鱼", 40, Color::white(), box, TextAnchor::MiddleCenter, false});
    const Ink right = Draw({"钓鱼", 40, Color::white(), box, TextAnchor::LowerRight, false});
    EXPECT_LT(left.maxX, 100);
    EXPECT_LT(left.minY, 15);
    EXPECT_NEAR(centre.centreX(), 200, 6);
    EXPECT_NEAR((centre.minY + centre.maxY) * 0.5f, 100, 8);
    EXPECT_GT(right.minX, 300);
    EXPECT_GT(right.maxY, 185);

    const Rect narrow{100, 0, 130, 200};
    const Ink oneLine = Draw({"捕鱼数量已达上限", 30, Color::white(), narrow, TextAnchor::UpperLeft, false});
    const Ink wrapped = Draw({"捕鱼数量已达上限", 30, Color::white(), narrow, TextAnchor::UpperLeft, true});
    EXPECT_GT(oneLine.maxX - oneLine.minX, 200);
    EXPECT_LE(wrapped.maxX, 230);
    EXPECT_GT(wrapped.maxY - wrapped.minY, 2 * 30);  // at least two lines
    EXPECT_EQ(Draw({"", 30, Color::white(), box}).pixels, 0);
}

TEST_F(TextRenderTest, AWindowsLineEndBreaksOnceAndAnIndentStaysWithItsLine) {
    // A greeting, a line end and an indented paragraph without blanks that wraps twice.
    const std::string text =
        "尊敬的游戏用户：\r\n      您好，根据《国家新闻出版署关于防止未成年人沉迷网络游戏的通知》要求，游戏用户需要登记如下个人信息：";
    layer.text = {text, 24, Color::white(), {20, 0, 360, 200}, TextAnchor::UpperLeft, true};
    const std::vector<InkLine> lines = InkLines(Offscreen::RenderFrame(400, 200));
    ASSERT_GE(lines.size(), 3u);
    const int lineHeight = lines[1].top - lines[0].top;
    EXPECT_LT(lineHeight, 24 * 2) << "no empty line between the greeting and the paragraph";
    EXPECT_NEAR(lines[1].minX - lines[0].minX, 6 * 6, 8) << "the paragraph keeps its six blanks (a quarter em each)";
    EXPECT_LT(lines[2].minX - lines[0].minX, 8) << "the wrapped line starts at the margin";
}
