#pragma once
// Text through SDL2_ttf with the CJK font Debian ships (fonts-wqy-microhei). Each string is
// rendered once per size, wrap width and alignment, in white, into a texture that draws
// tinted; the cache lives as long as its renderer.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace eng {

class SdlText {
public:
    explicit SdlText(SDL_Renderer* renderer);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    enum class Align { Left, Center, Right };
    struct Rendered {
        SDL_Texture* texture = nullptr;  // nullptr: nothing to draw
        int width = 0;
        int height = 0;
    };
    // wrapWidth 0 breaks only at newlines.
    Rendered Render(const std::string& text, int pixelSize, int wrapWidth, Align align);

    // The font file: the installed path of WenQuanYi Micro Hei, else what fontconfig offers
    // for it; empty when there is none. Looked up once.
    static const std::string& FontPath();

private:
    TTF_Font* Font(int pixelSize);
    void Trim();

    struct Entry {
        Rendered rendered;
        uint64_t lastUse = 0;
    };
    SDL_Renderer* renderer_;
    bool ready_ = false;
    uint64_t clock_ = 0;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> cache_;
};

}  // namespace eng
