#pragma once

#include <string>

#include "engine/display/picture.h"

namespace nuffo {

enum class Font { display, rounded, plain, bold };
enum class Align { left, centre, right };

struct TextStyle {
    Font font = Font::plain;
    double size = 16;
    Color color = kWhite;
    double wrap_width = 0;  // 0: lines break only at "\n"
    Align align = Align::left;
};

// One or more lines of UTF-8. A wrapped text is as wide as its `wrap_width`.
class Text : public Drawable {
public:
    Text(Group& parent, std::string text, const TextStyle& style, Vec2 at = {}, Vec2 anchor = kCentre);

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    double font_size() const { return style_.size; }

    Rect extent() const override { return anchored(size_); }
    void draw(Canvas& canvas) const override;

private:
    void lay_out();

    std::string text_;
    TextStyle style_;
    Vec2 size_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace nuffo
