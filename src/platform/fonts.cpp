/*
 * Renders text through SDL_ttf, opening a font at its first use and keeping it by file and size
 * until the destructor.
 */
#include "platform/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

namespace nuffo {

Fonts::Fonts() { TTF_Init(); }

Fonts::~Fonts() {
    // Fonts must be closed while the library is still running, hence before TTF_Quit.
    for (const auto& [key, font] : fonts_) TTF_CloseFont(font);
    TTF_Quit();
}

Bitmap Fonts::render(const std::string& text, const Setting& setting) {
    // A failed opening leaves a null entry, so the next call tries again.
    TTF_Font*& font = fonts_[{setting.file, setting.size}];
    if (!font) {
        font = TTF_OpenFont(setting.file.c_str(), std::max(1, setting.size));
        if (!font) throw std::runtime_error("Cannot open the font " + setting.file);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    }
    // Set at every call, as settings with different alignments share one font.
    TTF_SetFontWrappedAlign(font, setting.align);
    const SDL_Color white{255, 255, 255, 255};
    Bitmap pixels = Bitmap::from_surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, setting.wrap_width));
    return pixels.empty() ? Bitmap::blank(1, TTF_FontHeight(font)) : pixels;
}

}  // namespace nuffo
