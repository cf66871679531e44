#pragma once

#include <map>
#include <string>

#include "platform/bitmap.h"

struct _TTF_Font;

namespace nuffo {

// Sets UTF-8 text in white, keeping each font that it has opened.
class Fonts {
public:
    struct Setting {
        std::string file;
        int size;        // in pixels
        int wrap_width;  // 0 for none
        int align;       // 0 left, 1 centre, 2 right
    };

    Fonts();
    Fonts(const Fonts&) = delete;
    ~Fonts();

    // An empty text is one blank pixel wide. Throws when the font cannot be opened.
    Bitmap render(const std::string& text, const Setting& setting);

private:
    std::map<std::pair<std::string, int>, _TTF_Font*> fonts_;
};

}  // namespace nuffo
