#pragma once

#include "engine/display/group.h"

namespace nuffo {

// A clipped window, centred on its position, onto content that the finger drags along one axis. The content
// glides on after a fling and springs back from beyond its ends.
class ScrollView : public Container {
public:
    enum class Axis { horizontal, vertical };

    struct Params {
        Vec2 size{};
        Vec2 at{};
        Axis axis = Axis::vertical;
        double margin_start = 0;
        double margin_end = 0;
        double friction = 0.972;  // the share of its speed that a glide keeps each tick
    };

    ScrollView(Group& parent, const Params& params);

    // What scrolls. At rest its origin is the view's top left corner, moved by `margin_start`.
    Group& content() const { return content_; }
    // Without this the content is as long as its children reach.
    void set_content_length(double length) { content_length_ = length; }

    // How far the content has scrolled, from 0 to `max_offset`.
    double offset() const;
    double max_offset() const;
    void scroll_to(double offset, Millis time = 0ms, Callback on_arrival = {});
    bool moving() const;

    // Takes a running touch over from a child.
    void take_touch(const Touch& touch);

    bool locked = false;
    // Hears the touches that drag the view.
    std::function<void(const Touch&)> on_drag;
    // The content has come to rest after a drag.
    Callback on_rest;

private:
    void touch(const Touch& touch);
    void glide();
    void settle();
    void set_offset(double offset);
    double along(Vec2 v) const { return params_.axis == Axis::horizontal ? v.x : v.y; }

    Params params_;
    Group& content_;
    std::optional<double> content_length_;
    double finger_ = 0;
    double speed_ = 0;  // units a tick
    Millis last_move_{};
    Handle motion_;
};

}  // namespace nuffo
