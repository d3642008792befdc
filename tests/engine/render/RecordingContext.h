#pragma once
// A draw context that keeps what it was asked to draw, for tests of everything above the
// backends.
#include <string>
#include <vector>

#include "engine/render/DrawContext.h"
#include "engine/render/Sprite.h"

namespace eng::test {

class RecordingContext : public DrawContext {
public:
    struct Batch {
        std::vector<DrawVertex> vertices;
        std::vector<int> indices;
        std::string sprite;  // "" for flat colour
    };

    RecordingContext(int w = 540, int h = 960) : w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    void Clear(Color c) override { clears.push_back(c); }
    void DrawTriangles(std::span<const DrawVertex> v, std::span<const int> i, const Sprite* texture) override {
        batches.push_back({{v.begin(), v.end()}, {i.begin(), i.end()}, texture ? texture->name() : ""});
    }
    void DrawText(const TextDraw& t) override { texts.push_back(t); }

    std::vector<std::string> SpriteOrder() const {
        std::vector<std::string> out;
        for (const Batch& b : batches) out.push_back(b.sprite);
        return out;
    }

    std::vector<Color> clears;
    std::vector<Batch> batches;
    std::vector<TextDraw> texts;

private:
    int w_, h_;
};

}  // namespace eng::test
