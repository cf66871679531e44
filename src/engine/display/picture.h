#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/display/canvas.h"
#include "engine/display/effect.h"
#include "engine/display/node.h"

namespace nuffo {

// A node that is filled with something: a picture, a shape or a text.
class Drawable : public Node {
public:
    using Node::Node;

    Color color = kWhite;  // a picture's tint, a shape's fill, a text's ink
    Blend blend = Blend::normal;
    Effect effect;  // assign {} to take it off

    // Starts an effect with its initial parameters, or with `parameters` in their order. Throws for an unknown name.
    Effect& set_effect(std::string_view name, std::initializer_list<double> parameters = {});
    // Multiplies the fill with a second picture; the parameter "alpha" (0 to 1) is the strength.
    Effect& multiply_with(std::string_view file, double strength);

protected:
    Paint paint() const { return {.color = color, .blend = blend, .effect = effect ? &effect : nullptr}; }
};

// A picture file, drawn at `size`. A relative name ("images/ui/bubble.png") is a resource; an absolute one is
// read afresh from there. A file that is missing is journalled and draws nothing.
class Picture : public Drawable {
public:
    Picture(Group& parent, std::string_view file, Vec2 size, Vec2 at = {}, Vec2 anchor = kCentre);
    // The same with a picture that has been found already.
    Picture(Group& parent, std::shared_ptr<Texture> texture, Vec2 size, Vec2 at = {}, Vec2 anchor = kCentre);

    Vec2 size;
    Quad corner_offsets{};  // moves the corners one by one

    void set_file(std::string_view file);
    const std::string& file() const;
    // Shows only this part of the picture, given in the picture's own content units.
    void show_region(const Rect& region);
    // Tiles the picture `count` times across and down, shifted by `offset` tiles.
    void set_repeat(Vec2 count, Vec2 offset = {});

    Rect extent() const override { return anchored(size); }
    void draw(Canvas& canvas) const override;

private:
    std::shared_ptr<Texture> texture_;
    Rect region_ = kWholeTexture;
    bool repeats_ = false;
};

// Frames on one picture, each a rectangle in content units.
struct Sheet {
    std::string file;
    std::vector<Rect> frames;

    // `count` frames of one size, row by row.
    static Sheet grid(std::string file, Vec2 frame_size, int columns, int count);
};

// A picture that shows one frame of a sheet, at that frame's size, or plays several. Frames count from 1.
class Sprite : public Picture {
public:
    struct Sequence {
        std::vector<int> frames{};  // empty: every frame of the sheet
        Millis time{};              // of one pass
        int passes = kForever;
    };

    Sprite(Group& parent, Sheet sheet, Vec2 at = {});

    // Shows a frame of the sheet; a sequence that holds it goes on from there.
    void set_frame(int frame);
    int frame() const { return frame_; }

    // Plays from the first frame, and rests on the last one when the passes are over.
    void play(Sequence sequence, Callback on_end = {});
    void pause() { ticker_.cancel(); }
    void resume();
    bool playing() const { return ticker_.active(); }

private:
    void show(int frame);
    void advance();

    Sheet sheet_;
    Sequence sequence_;
    Callback on_end_;
    Handle ticker_;
    Millis played_{};
    int frame_ = 1;
};

}  // namespace nuffo
