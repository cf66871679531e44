/*
 * Lays the text out into a texture when it is made or its words change, and draws that texture as
 * one quad.
 */
#include "engine/display/text.h"

#include "engine/display/texture.h"
#include "engine/engine.h"

namespace nuffo {

Text::Text(Group& parent, std::string text, const TextStyle& style, Vec2 at, Vec2 anchor)
    : Drawable(parent), text_(std::move(text)), style_(style) {
    position = at;
    this->anchor = anchor;
    color = style.color;
    lay_out();
}

void Text::set_text(std::string text) {
    // The same words keep their texture, so setting them every tick costs no new layout.
    if (text == text_) return;
    text_ = std::move(text);
    lay_out();
}

void Text::lay_out() {
    texture_ = engine().textures().set_text(text_, style_);
    size_ = texture_->size();
    if (style_.wrap_width > 0) size_.x = style_.wrap_width;
}

void Text::draw(Canvas& canvas) const {
    const double share = style_.align == Align::left ? 0 : style_.align == Align::centre ? 0.5 : 1;
    const Vec2 indent{(size_.x - texture_->size().x) * share, 0};
    Paint ink = paint();
    ink.texture = texture_.get();
    canvas.quad(corners_of(Rect::at(extent().top_left() + indent, texture_->size())), ink);
}

}  // namespace nuffo
