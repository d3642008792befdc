#include "engine/backend/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

namespace {

constexpr const char* kInstalledFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr size_t kCacheLimit = 512;

std::string AskFontconfig() {
    FILE* pipe = popen("fc-match -f '%{file}' 'WenQuanYi Micro Hei' 2>/dev/null", "r");
    if (!pipe) return {};
    std::string out;
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    pclose(pipe);
    return out;
}

// The blanks that open each line become no-break spaces.
void KeepIndents(std::string& lines) {
    static const std::string kNoBreakSpace = "\xC2\xA0";
    bool lineStart = true;
    for (size_t at = 0; at < lines.size(); ++at) {
        if (lines[at] == '\n') {
            lineStart = true;
        } else if (lineStart && lines[at] == ' ') {
            lines.replace(at, 1, kNoBreakSpace);
            ++at;
        } else {
            lineStart = false;
        }
    }
}

}  // namespace

const std::string& SdlText::FontPath() {
    static const std::string path = [] {
        std::error_code ec;
        if (std::filesystem::exists(kInstalledFont, ec)) return std::string(kInstalledFont);
        std::string found = AskFontconfig();
        if (!found.empty() && std::filesystem::exists(found, ec)) {
            Log::Info("Text uses {} (WenQuanYi Micro Hei is not at {})", found, kInstalledFont);
            return found;
        }
        Log::Error("No font for text: install fonts-wqy-microhei");
        return std::string();
    }();
    return path;
}

SdlText::SdlText(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_Init() != 0) {
        Log::Error("Text cannot be drawn: {}", TTF_GetError());
        return;
    }
    ready_ = true;
}

SdlText::~SdlText() {
    for (auto& [key, e] : cache_)
        if (e.rendered.texture) SDL_DestroyTexture(e.rendered.texture);
    for (auto& [size, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

TTF_Font* SdlText::Font(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    const std::string& path = FontPath();
    if (!path.empty()) {
        font = TTF_OpenFont(path.c_str(), pixelSize);
        if (!font) Log::Error("Font {} cannot be opened at size {}: {}", path, pixelSize, TTF_GetError());
    }
    fonts_[pixelSize] = font;  // a failure is remembered, not retried every frame
    return font;
}

SdlText::Rendered SdlText::Render(const std::string& text, int pixelSize, int wrapWidth, Align align) {
    if (!ready_ || text.empty() || pixelSize <= 0) return {};
    pixelSize = std::min(pixelSize, 512);
    std::string key = fmt::format("{}|{}|{}|", pixelSize, std::max(wrapWidth, 0), static_cast<int>(align));
    key += text;
    ++clock_;
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        it->second.lastUse = clock_;
        return it->second.rendered;
    }
    Rendered r;
    if (TTF_Font* font = Font(pixelSize)) {
        TTF_SetFontWrappedAlign(font, align == Align::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                      : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_LEFT);
        // SDL_ttf breaks the line at a carriage return and again at the line feed after it:
        // a Windows line end is one break.
        std::string lines = text;
        for (size_t at = lines.find("\r\n"); at != std::string::npos; at = lines.find("\r\n", at)) lines.erase(at, 1);
        // SDL_ttf breaks at any blank, so an indent before a long line without blanks (as
        // Chinese text is) became the break: the line showed empty and the text below it
        // lost its indent. The blanks that open a line are held to the text as no-break spaces.
        KeepIndents(lines);
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, lines.c_str(), SDL_Color{255, 255, 255, 255},
                                                              static_cast<Uint32>(std::max(wrapWidth, 0)));
        if (!surface) {
            Log::Warning("Text \"{}\" cannot be rendered: {}", text, TTF_GetError());
        } else {
            r.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            r.width = surface->w;
            r.height = surface->h;
            SDL_FreeSurface(surface);
            if (r.texture) SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
        }
    }
    Trim();
    cache_[key] = {r, clock_};  // failures too, so a bad string is reported once
    return r;
}

void SdlText::Trim() {
    if (cache_.size() < kCacheLimit) return;
    // Drop the least recently drawn quarter.
    std::vector<std::pair<uint64_t, std::string>> byAge;
    for (auto& [key, e] : cache_) byAge.emplace_back(e.lastUse, key);
    std::sort(byAge.begin(), byAge.end());
    for (size_t i = 0; i < byAge.size() / 4; ++i) {
        auto it = cache_.find(byAge[i].second);
        if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
        cache_.erase(it);
    }
}

}  // namespace eng
