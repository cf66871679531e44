/*
 * Draws a textured rectangle and plays frame sequences on it. A sprite shows a frame by setting
 * the picture's size and region, which `Picture::draw` later turns into one quad. While a sequence
 * plays, a ticker adds to the played time, and the frame is worked out afresh from that time.
 */
#include "engine/display/picture.h"

#include <numeric>
#include <stdexcept>

#include "engine/display/texture.h"
#include "engine/engine.h"

namespace nuffo {

Effect& Drawable::set_effect(std::string_view name, std::initializer_list<double> parameters) {
    const EffectProgram* program = engine().effects().find(name);
    if (!program) throw std::invalid_argument("There is no effect " + std::string(name));
    effect = {};
    effect.program = program;
    // Parameters that were not passed take their initial value; surplus ones are ignored.
    for (std::size_t i = 0; i < program->parameters.size(); ++i) {
        effect.parameters.at(i) = i < parameters.size() ? parameters.begin()[i] : program->parameters[i].initial;
    }
    return effect;
}

Effect& Drawable::multiply_with(std::string_view file, double strength) {
    // The strength goes in by position, as the first parameter of the effect.
    set_effect(kMultiplyEffect, {strength}).second_picture = engine().textures().load(file);
    return effect;
}

Picture::Picture(Group& parent, std::string_view file, Vec2 size, Vec2 at, Vec2 anchor)
    : Picture(parent, parent.engine().textures().load(file), size, at, anchor) {}

Picture::Picture(Group& parent, std::shared_ptr<Texture> texture, Vec2 size, Vec2 at, Vec2 anchor)
    : Drawable(parent), size(size), texture_(std::move(texture)) {
    position = at;
    this->anchor = anchor;
}

void Picture::set_file(std::string_view file) { texture_ = engine().textures().load(file); }

const std::string& Picture::file() const { return texture_->name; }

void Picture::show_region(const Rect& region) {
    if (texture_->missing()) return;
    // Turns content units into fractions of the picture: in one 128 wide, x 32 and width 64 become
    // 0.25 and 0.5.
    region_ = Rect::at(region.top_left() / texture_->size(), region.size() / texture_->size());
    repeats_ = false;
}

void Picture::set_repeat(Vec2 count, Vec2 offset) {
    // A region larger than 1 stands for repetition: a count of 3 spans three widths of the
    // picture.
    region_ = Rect::at(offset, count);
    repeats_ = true;
}

void Picture::draw(Canvas& canvas) const {
    constexpr double kShrunkBelow = 0.5;
    Quad corners = corners_of(extent());
    for (std::size_t i = 0; i < corners.size(); ++i) corners[i] += corner_offsets[i];
    Paint fill = paint();
    fill.texture = texture_.get();
    fill.region = region_;
    fill.repeats = repeats_;
    // True below half the texture's pixels: 20 units at 2 pixels each make 40, under half of 100.
    // The node's scale does not enter.
    fill.shrunk = size.x * canvas.pixels_per_unit() < kShrunkBelow * texture_->width * region_.width();
    canvas.quad(corners, fill);
}

Sheet Sheet::grid(std::string file, Vec2 frame_size, int columns, int count) {
    Sheet sheet{std::move(file), {}};
    for (int i = 0; i < count; ++i) {
        // With 3 columns, index 4 lands in row 1, column 1.
        const auto [row, column] = std::div(i, columns);
        sheet.frames.push_back(Rect::at({frame_size.x * column, frame_size.y * row}, frame_size));
    }
    return sheet;
}

// The size can stay empty because `show` sets it. The base reads `sheet.file` before the sheet is
// moved into the member.
Sprite::Sprite(Group& parent, Sheet sheet, Vec2 at) : Picture(parent, sheet.file, {}, at), sheet_(std::move(sheet)) {
    show(1);
}

void Sprite::show(int frame) {
    // Frames count from 1. A number outside the sheet throws here, before anything has changed.
    const Rect& region = sheet_.frames.at(frame - 1);
    frame_ = frame;
    size = region.size();
    show_region(region);
}

void Sprite::set_frame(int frame) {
    show(frame);
    const auto& frames = sequence_.frames;
    if (const auto found = std::ranges::find(frames, frame); found != frames.end()) {
        // Puts the clock at the start of that frame: the third of four in a pass of 1000 ms gives
        // 500 ms.
        played_ = sequence_.time * (found - frames.begin()) / frames.size();
    }
}

void Sprite::play(Sequence sequence, Callback on_end) {
    sequence_ = std::move(sequence);
    on_end_ = std::move(on_end);
    if (sequence_.frames.empty()) {
        sequence_.frames.resize(sheet_.frames.size());
        std::iota(sequence_.frames.begin(), sequence_.frames.end(), 1);
    }
    // Without a time, a frame lasts one tick.
    if (sequence_.time <= 0ms) sequence_.time = kTick * sequence_.frames.size();
    set_frame(sequence_.frames.front());
    resume();
}

void Sprite::resume() {
    if (!playing() && !sequence_.frames.empty()) ticker_ = each_tick("sprite", [this] { advance(); });
}

void Sprite::advance() {
    played_ += kTick;
    const auto& frames = sequence_.frames;
    const double passes = (played_ + kTimeTolerance) / sequence_.time;
    if (sequence_.passes == kForever || passes < sequence_.passes) {
        // At 1250 ms of a 1000 ms pass, 1.25 times 4 frames is 5, which wraps to index 1.
        return show(frames[static_cast<std::size_t>(passes * static_cast<double>(frames.size())) % frames.size()]);
    }
    show(frames.back());
    pause();
    played_ = {};
    // Runs last and from a copy, because the callback may call `play`, which replaces `on_end_`
    // and starts the ticker again.
    if (const Callback on_end = on_end_) on_end();
}

}  // namespace nuffo
