#pragma once

#include <functional>
#include <optional>

#include <nlohmann/json.hpp>
#include "foundation/game_object.h"

#include "platform/json.h"

namespace nuffo {

// A full-screen in-house advert, drawn from a layout template that many adverts share and a record of one
// advertised app: its pictures, the address of its store page and its rating. Its origin is its centre.
//
// A template sets only what is listed here: sizes, positions, anchors, layers and groups, colours, an effect from
// the engine's own list and a few display properties, each of a checked kind. Pictures come only from the cache
// folder, under plain file names.
class CreativeView : public InGame<Container> {
public:
    struct Params {
        const Json& record;   // the advert: `assets`, `url`, `rating_show`, `rating_value`, `users_show`, `users_value`
        const Json& layout;   // the template's `layout`
        Path picture_folder;  // where the pictures were downloaded
        Vec2 screen;          // the width and height that the advert fills
        std::function<void(bool clicked)> on_close;
    };

    // Null when the template has no layout or the record no pictures.
    static CreativeView* build(Group& parent, const Params& params);
    // Whether the view would have something to close it by touch, with the pictures as they are now.
    static bool can_close(Engine& engine, const Params& params);

    CreativeView(Group& parent, const Params& params);

    // Reports whether the action button closed it, and ends it.
    void close(bool clicked);
    // Pulses the corners of a picture or a rectangle outward and back, for as long as the view lives.
    void animate_action_button(Drawable& element);

    // Whether something in it closes it by touch.
    bool closes_by_touch() const { return closes_by_touch_; }

private:
    struct Block {
        std::optional<double> x_min, x_max, y_min, y_max;
    };
    struct Step;

    static std::vector<Step> walk(Engine& engine, const Params& params);
    void make_blocks(const Json& layout);
    void build_item(const Step& step, const Json& layout);
    Node* make_element(const Step& step, Group& parent);
    Node* found_by(const Step& control) const;
    void place_relative(Node& node, const Json& item, bool aligns_by_centre);
    void keep_inside(Node& node);
    void apply_fill(Drawable& drawable, const Json& item);
    void apply_custom(Node& node, const Json& custom);
    void listen_to_touch(Node& node, const std::string& touch_id);
    Rect view_bounds(const Node& node) const;

    Json record_;
    Vec2 screen_;
    std::string action_url_;
    std::function<void(bool)> on_close_;
    std::vector<Group*> layers_;  // in the order in which the template names them
    std::vector<Group*> groups_;
    std::vector<Node*> items_;  // by the item's place in the drawing order, counted from 1; null for a control
                                // and for an item that built nothing
    std::vector<Block> blocks_;
    bool back_key_on_ = false;
    bool closed_ = false;
    bool closes_by_touch_ = false;
};

// The name under which a creative's picture is cached: the last segment of its address, when that is a plain file
// name; nothing for any other value.
std::optional<std::string> picture_name(const Json& address);

// "1 250 000": a space before every group of three digits of the whole part.
std::string grouped_digits(double number);

}  // namespace nuffo
