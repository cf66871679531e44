/*
 * Builds the view of an in-house advert from a JSON layout and the advert's record, and keeps it
 * up until a touch or the back key closes it. walk() goes through the items by ascending `z` and
 * decides what each one makes or, for a control, which earlier thing it adjusts; the constructor
 * hands these steps in the same order to build_item(). Places are plain indexes, so the lists of
 * layers, groups and items must grow just as the walk counted them. can_close() takes the same
 * walk without building, to tell beforehand whether a closing item would exist.
 */
#include "lib_ads/in_house/creative_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "components/parental_gate.h"
#include "engine/display/texture.h"
#include "platform/address.h"
#include "platform/text.h"

namespace nuffo {
namespace {

constexpr Millis kBackKeyDelay = 1000ms;
constexpr Millis kPulseTime = 750ms;
constexpr auto kStarSheet = "images/lib_ads/lib_ads_vemora/star_rate.png";
constexpr auto kPersonIcon = "images/lib_ads/lib_ads_vemora/person_icon.png";
constexpr Vec2 kPersonIconSize{11, 11};
constexpr Color kRatingGrey{191 / 255.0, 191 / 255.0, 191 / 255.0, 1};

// The layers that every view has, back to front, before those that its items name.
constexpr std::string_view kStandardLayers[] = {"back", "main", "front"};

// The fills that a template may ask for by name: those of the engine that need nothing but their numbers.
constexpr std::string_view kTemplateEffects[] = {kGrayscaleEffect, kBlurEffect, kIrisEffect};

double number_or(const Json& item, std::string_view key, double fallback) {
    return loose_number(member(item, key)).value_or(fallback);
}

// Takes a true JSON number and nothing else, where number_or() goes through loose_number().
std::optional<double> optional_number(const Json& item, std::string_view key) {
    const Json& value = member(item, key);
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

std::string text_or(const Json& item, std::string_view key, std::string fallback) {
    return loose_text(member(item, key)).value_or(std::move(fallback));
}

// A colour of three or four numbers from 0 to 1; anything else keeps the fallback.
Color color_of(const Json& value, Color fallback) {
    if (!value.is_array() || value.size() < 3 || value.size() > 4) return fallback;
    // The fourth part starts at 1, so a colour of three numbers comes out opaque.
    double parts[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return fallback;
        parts[i] = std::clamp(value[i].get<double>(), 0.0, 1.0);
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

// The items in the order in which they are built, by ascending `z`.
std::vector<const Json*> in_drawing_order(const Json& layout) {
    // The pointers lead into `layout`, which must outlive the result. An item without a usable `z`
    // counts as 1, and entries that are no objects take no place.
    std::vector<std::pair<double, const Json*>> items;
    for (const Json& item : member(layout, "items")) {
        if (item.is_object()) items.emplace_back(loose_number(member(item, "z")).value_or(1), &item);
    }
    // The sort has to be stable: items of equal `z` keep the layout's order, and a control's
    // `object_id` counts places in the sorted list.
    std::ranges::stable_sort(items, {}, &std::pair<double, const Json*>::first);
    std::vector<const Json*> sorted;
    for (const auto& [z, item] : items) sorted.push_back(item);
    return sorted;
}

// The cached file of an "image" item's picture, when the record has it and it can be opened.
std::optional<std::string> picture_file(Engine& engine, const Json& record, const Json& item, const Path& folder) {
    const auto name = picture_name(member(member(record, "assets"), text_or(item, "asset", "")));
    if (!name) return std::nullopt;
    const std::string file = (folder / *name).string();
    return engine.textures().exists(file) ? std::optional(file) : std::nullopt;
}

// The place in the drawing order that a control's `object_id` names, among the first `count`.
std::optional<std::size_t> item_place(const Json& id, std::size_t count) {
    const auto place = loose_number(id);
    // Places count from 1. With a count of 3, the number 2 gives 2, while 0, 4 and 2.5 give
    // nothing; the range is checked before the cast.
    if (!place || *place != std::floor(*place) || *place < 1 || *place > static_cast<double>(count)) return {};
    return static_cast<std::size_t>(*place);
}

bool closes(const Json& item) { return loose_text(member(item, "touch_id")) == "close"; }

// The stars and the number of players of the advertised app. Its origin is the item's position.
class RatingView : public Group {
public:
    RatingView(Group& parent, const Json& item, const Json& record) : Group(parent) {
        // The item's position is the middle of its width, so x values in the template, which count
        // from the left edge, are shifted by half of it: -102.5 for the default 205.
        const double left = -number_or(item, "item_width", 205) / 2;
        const auto rating = loose_number(member(record, "rating_value"));
        if (is_set(member(record, "rating_show")) && rating) add_stars(item, left, *rating);
        const auto users = loose_number(member(record, "users_value"));
        if (is_set(member(record, "users_show")) && users) add_users(item, left, *users);
    }

private:
    void add_stars(const Json& item, double left, double rating) {
        const double scale = number_or(item, "stars_scale", 0.695);
        const double size = 20 * scale;
        const double inset = 2 * scale;
        const double visible = size - 2 * inset;
        const double span = number_or(item, "stars_max_x", 74) - number_or(item, "stars_min_x", 7);
        // The room left between the stars. With the defaults a star is 13.9 wide, of which 11.12
        // counts as visible; five take 55.6 of the 67 from 7 to 74, which leaves 11.4, or a gap of
        // 2.85. Stars too wide for the span get a gap of 0 and run past its end.
        const double free = span - 5 * visible;
        const double gap = free > 0 ? free / 4 : 0;
        // Rounds to tenths and limits the result to five stars: 4.26 becomes 43, which is 4 whole
        // stars and a rest of 3.
        const double tenths = std::clamp(std::floor(rating * 10 + 0.5), 0.0, 50.0);
        const int whole = static_cast<int>(tenths) / 10;
        const int rest = static_cast<int>(tenths) % 10;
        Sheet sheet{.file = kStarSheet, .frames = {}};
        for (int k = 0; k < 11; ++k) sheet.frames.push_back(Rect::at({2, 2.0 + 24 * k}, {20, 20}));
        for (int i = 1; i <= 5; ++i) {
            const double x = left + number_or(item, "stars_min_x", 7) + visible / 2 + (i - 1) * (visible + gap);
            Sprite& star = add<Sprite>(sheet, Vec2{x, -visible / 2});
            // Frame 1 serves for the stars past the rating and frame 11 for the whole ones; the
            // star between takes the rest plus 1. For 4.3 the first four show frame 11 and the
            // fifth shows frame 4. A rating of 5 has no star between.
            star.set_frame(i <= whole ? 11 : i == whole + 1 ? rest + 1 : 1);
            star.set_scale(scale);
        }
    }

    void add_users(const Json& item, double left, double users) {
        const double icon_x = left + number_or(item, "text_min_x", 81);
        add_picture(kPersonIcon, kPersonIconSize, {icon_x, 0}, {0, 1});
        const TextStyle style{.font = Font::plain,
                              .size = number_or(item, "font_size", 15),
                              .color = color_of(member(item, "font_color"), kRatingGrey)};
        add_text(grouped_digits(users), style,
                 {icon_x + number_or(item, "text_offset_x", 14), number_or(item, "text_offset_y", 3)}, {0, 1});
    }
};

}  // namespace

std::optional<std::string> picture_name(const Json& address) {
    const auto text = loose_text(address);
    if (!text) return std::nullopt;
    std::string name = last_segment(*text);
    if (!is_plain_file_name(name)) return std::nullopt;
    return name;
}

std::string grouped_digits(double number) {
    std::string text = number_text(number);
    // The sign is taken off first, or it would count as a digit and -123 would become "- 123".
    const bool negative = text.starts_with('-');
    if (negative) text.erase(0, 1);
    const std::size_t point = std::min(text.find('.'), text.size());
    std::string whole = text.substr(0, point);
    // Works from the right, so that an insertion does not shift the places still to come: 1234567
    // gets its spaces at 4 and then at 1, giving "1 234 567". The index is signed because it runs
    // below zero, as it does at once for two digits.
    for (auto at = static_cast<std::ptrdiff_t>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, " ");
    return (negative ? "-" : "") + whole + text.substr(point);
}

// Null means that nothing was added to `parent`. can_close() makes the same two checks, and the
// two must stay alike for its answer to hold for the view.
CreativeView* CreativeView::build(Group& parent, const Params& params) {
    if (!params.layout.is_object()) return nullptr;
    if (!member(params.record, "assets").is_object()) return nullptr;
    return &parent.add<CreativeView>(params);
}

// What one item of a template comes to, decided before anything is built: the layer, and the group if any, that
// an element goes into, or what a control adjusts; and whether it makes or finds anything at all.
struct CreativeView::Step {
    enum class Collection { layers, groups, items };
    struct Target {
        Collection in;
        std::size_t place;  // from 0, in the order in which the walk met them
    };

    // Refers into the layout of the params, so a step must not outlive them.
    const Json& item;
    std::string type;
    std::size_t layer = 0;  // an element's
    std::optional<std::size_t> group{};
    std::optional<std::string> picture{};  // an image's cached file
    std::optional<Target> target{};        // what a control adjusts
    bool builds = false;
};

// The one walk through the items in drawing order, which both the view and `can_close` follow.
std::vector<CreativeView::Step> CreativeView::walk(Engine& engine, const Params& params) {
    using Collection = Step::Collection;
    std::vector<std::string> layers(std::begin(kStandardLayers), std::end(kStandardLayers));
    std::vector<std::string> groups;
    // A new name goes to the end, and its place is then the old size of the list. build_item()
    // relies on this: a place equal to the size of its own list tells it to make the group.
    const auto place_of = [](std::vector<std::string>& names, const std::string& name) {
        auto found = std::ranges::find(names, name);
        if (found == names.end()) found = names.insert(found, name);
        return static_cast<std::size_t>(found - names.begin());
    };
    // Looks a name up without adding it, so a control can reach just the standard layers and what
    // items before it have named.
    const auto found = [](const std::vector<std::string>& names, const Json& id) -> std::optional<std::size_t> {
        const auto name = loose_text(id);
        const auto at = name ? std::ranges::find(names, *name) : names.end();
        if (at == names.end()) return std::nullopt;
        return static_cast<std::size_t>(at - names.begin());
    };
    std::vector<Step> steps;
    for (const Json* item : in_drawing_order(params.layout)) {
        Step& step = steps.emplace_back(Step{.item = *item, .type = text_or(*item, "type", "image")});
        if (step.type != "control") {
            // The names are entered even for an element that will build nothing, such as an image
            // without its file. build_item() makes its layer and group all the same, which keeps
            // both lists in step.
            step.layer = place_of(layers, text_or(*item, "layer", "main"));
            const Json& group = member(*item, "group");
            if (group.is_string()) step.group = place_of(groups, group.get<std::string>());
            if (step.type == "image") step.picture = picture_file(engine, params.record, *item, params.picture_folder);
            // An item of another type, or an image whose picture was not found, keeps its place in
            // the count but builds nothing.
            step.builds = step.type == "rect" || step.type == "rating" || step.picture;
            continue;
        }
        const std::string collection = text_or(*item, "object", "");
        const Json& id = member(*item, "object_id");
        if (collection == "layers") {
            if (const auto at = found(layers, id)) step.target = {Collection::layers, *at};
        } else if (collection == "groups") {
            if (const auto at = found(groups, id)) step.target = {Collection::groups, *at};
        } else if (collection == "items") {
            // Only items before this control have been met; its own place is the last one.
            const auto place = item_place(id, steps.size() - 1);
            // For a control in fourth place the count is 3, so an `object_id` of 3 names the third
            // step, at index 2, and 4 names nothing.
            const Step* named = place ? &steps[*place - 1] : nullptr;
            // An item that built nothing and another control both leave a null in items_, so
            // neither can be a target.
            if (named && named->builds && named->type != "control") step.target = {Collection::items, *place - 1};
        }
        step.builds = step.target.has_value();
    }
    return steps;
}

bool CreativeView::can_close(Engine& engine, const Params& params) {
    if (!params.layout.is_object() || !member(params.record, "assets").is_object()) return false;
    // A control counts too: if it has a target, build_item() puts its `touch_id` on the node that
    // it adjusts.
    return std::ranges::any_of(walk(engine, params), [](const Step& step) { return step.builds && closes(step.item); });
}

CreativeView::CreativeView(Group& parent, const Params& params)
    : InGame(parent, params.screen + Vec2{2, 2}),
      record_(params.record),
      screen_(params.screen),
      action_url_(text_or(params.record, "url", "")),
      on_close_(params.on_close) {
    // The walk starts its list with these same three names, so their groups must be there before
    // the first step is built.
    for (std::size_t i = 0; i < std::size(kStandardLayers); ++i) layers_.push_back(&add_group());
    const Json& layout = params.layout;
    // Comes before the items, because place_relative() looks the blocks up while they are built.
    make_blocks(layout);

    for (const Step& step : walk(engine(), params)) build_item(step, layout);

    context().block_keys(*this);
    on_key("in-house advert", [this](const KeyEvent& key) {
        // Until the timer below has run, keys are answered with true and do nothing, so a press
        // made as the advert appears does not close it.
        if (!back_key_on_) return true;
        if (!key.is_back() || context().key_holder() != this) return false;
        // The press closes; the release of the same key is answered with true as well but does
        // nothing.
        if (key.down) close(false);
        return true;
    });
    after("back_key", kBackKeyDelay, [this] { back_key_on_ = true; });
}

void CreativeView::close(bool clicked) {
    // The flag is set before the callback runs, so on_close_ is called at most once, even if it
    // leads back here. destroy() comes last, while the callback still finds the view in place.
    if (std::exchange(closed_, true)) return;
    if (on_close_) on_close_(clicked);
    destroy();
}

// Cuts the screen into strips, from top to bottom in portrait and from left to right in landscape.
// For a height of 480 and heights of 100 and 0, the first block runs from -240 to -140 and the
// second takes the rest, up to 240. Any other layout type gets no blocks, and relative items then
// go by the screen's edges.
void CreativeView::make_blocks(const Json& layout) {
    const std::string type = text_or(layout, "type", "portrait");
    if (type != "portrait" && type != "landscape") return;
    const bool portrait = type == "portrait";
    const double extent = portrait ? screen_.y : screen_.x;
    double cursor = -extent / 2;
    double total = 0;
    const auto add_block = [&](double from, double to) {
        // A block is bounded along one axis; the sides left empty stand for the screen's edges in
        // place_relative().
        blocks_.push_back(portrait ? Block{.x_min = {}, .x_max = {}, .y_min = from, .y_max = to}
                                   : Block{.x_min = from, .x_max = to, .y_min = {}, .y_max = {}});
    };
    for (const Json& block : member(layout, "blocks")) {
        const double size = loose_number(member(block, portrait ? "h" : "w")).value_or(0);
        const double from = cursor;
        if (size > 0) {
            cursor += size;
            total += size;
            // A block that would run past the screen is cut off at its edge.
            add_block(from, std::min(cursor, extent / 2));
        } else {
            // A size that is missing, zero or negative takes all that is left and ends the list.
            total = extent;
            add_block(from, extent / 2);
        }
        if (total >= extent) break;
    }
    if (blocks_.empty()) add_block(-extent / 2, extent / 2);
}

void CreativeView::build_item(const Step& step, const Json& layout) {
    const Json& item = step.item;
    const std::string& type = step.type;
    Node* element = nullptr;
    // Each step gets a slot, even one that builds nothing, so that indexes in items_ match the
    // places counted by the walk. The reference holds because items_ does not grow again during
    // this call.
    Node*& stored = items_.emplace_back();
    if (type == "control") {
        element = found_by(step);
    } else {
        // A layer or group is made where the walk first meets its name.
        if (step.layer == layers_.size()) layers_.push_back(&add_group());
        Group* parent = layers_[step.layer];
        // Set anew by each element, with 0 for what it does not give, so a later element of the
        // layer also moves the earlier ones.
        parent->position = {number_or(item, "layer_x", 0), number_or(item, "layer_y", 0)};
        if (step.group) {
            // The group is made in the layer of the first element that names it and stays there,
            // even if a later element names another layer.
            if (*step.group == groups_.size()) groups_.push_back(&parent->add_group());
            parent = groups_[*step.group];
            parent->position = {number_or(item, "group_x", 0), number_or(item, "group_y", 0)};
        }
        element = make_element(step, *parent);
    }
    if (!element) return;

    const bool is_group = element->as_group() != nullptr;
    // An element inside a group takes its fixed coordinates, whatever its `position` says.
    const bool relative = text_or(item, "position", "fixed") == "relative" && !step.group;
    if (relative) {
        place_relative(*element, item, is_group || type == "rating" || is_set(member(item, "block_align")));
    } else {
        element->anchor = {number_or(item, "anchor_x", 0.5), number_or(item, "anchor_y", 0.5)};
        element->position = {number_or(item, "x", 0), number_or(item, "y", 0)};
    }
    element->position += Vec2{number_or(item, "offset_x", 0), number_or(item, "offset_y", 0)};
    // The order counts: the offset is added before the element is pushed back inside, and
    // `custom_params` come after both, so an `x` or `y` given there replaces the result and is not
    // limited to the screen.
    if (is_set(member(item, "fix_coords"))) keep_inside(*element);
    if (const auto touch_id = loose_text(member(item, "touch_id"))) listen_to_touch(*element, *touch_id);
    if (auto* drawable = dynamic_cast<Drawable*>(element)) apply_fill(*drawable, item);
    if (member(item, "custom_params").is_object()) apply_custom(*element, member(item, "custom_params"));
    // Leaves the control's slot null, since the node belongs to the item, layer or group that it
    // adjusts.
    if (type == "control") return;
    stored = element;

    const Json& named = member(member(layout, "items"), text_or(item, "asset", ""));
    if (auto* drawable = dynamic_cast<Drawable*>(element); drawable && member(named, "animate") == 1) {
        animate_action_button(*drawable);
    }
}

Node* CreativeView::make_element(const Step& step, Group& parent) {
    const Json& item = step.item;
    const std::string& type = step.type;
    const Vec2 size{number_or(item, "w", screen_.x), number_or(item, "h", screen_.y)};
    if (type == "image") return step.picture ? &parent.add_picture(*step.picture, size) : nullptr;
    if (type == "rect") return &parent.add_rect(size, {}, color_of(member(item, "color"), kWhite));
    if (type == "rating") return &parent.add<RatingView>(item, record_);
    return nullptr;
}

// The walk's places can be used as they are, because whatever a control names was built by an
// earlier step or is a standard layer.
Node* CreativeView::found_by(const Step& control) const {
    if (!control.target) return nullptr;
    const std::size_t place = control.target->place;
    switch (control.target->in) {
        case Step::Collection::layers: return layers_[place];
        case Step::Collection::groups: return groups_[place];
        case Step::Collection::items: return items_[place];
    }
    return nullptr;
}

Rect CreativeView::view_bounds(const Node& node) const {
    const Rect screen = node.bounds();
    const Vec2 origin = to_screen();
    return Rect::at(screen.top_left() - origin, screen.size());
}

void CreativeView::place_relative(Node& node, const Json& item, bool aligns_by_centre) {
    const auto index = loose_number(member(item, "block"));
    // Blocks count from 1. A number that is missing, not whole or out of range gives no block, and
    // the screen's edges are used.
    const Block* block =
        index && *index >= 1 && *index <= static_cast<double>(blocks_.size()) && *index == std::floor(*index)
            ? &blocks_[static_cast<std::size_t>(*index) - 1]
            : nullptr;
    const Block edges{.x_min = -screen_.x / 2, .x_max = screen_.x / 2, .y_min = -screen_.y / 2, .y_max = screen_.y / 2};
    const auto bound = [&](std::optional<double> Block::*side) {
        return block && (block->*side) ? *(block->*side) : *(edges.*side);
    };
    const Rect bounds = node.bounds_in_parent();
    // How far the node's position lies from the middle of its bounds. Adding it below puts that
    // middle, not the position, on the wanted point, so it must be taken before the node is moved.
    const Vec2 centre_offset = node.position - bounds.centre();
    const bool space = text_or(item, "align_mode", "") == "space";
    const auto along = [&](double min, double max, double extent, double align, double offset, std::string_view low,
                           std::string_view high, double& anchor, double& at) {
        if (aligns_by_centre) {
            const double width = max - min;
            // From -160 to 160 with an extent of 100 and an align of 1, "space" puts the middle at
            // 110, so the far edge meets 160; without it the middle itself goes to 160. An element
            // larger than the block gets no free room and starts at `min`, whatever its align.
            at = space ? min + extent / 2 + std::max(0.0, width - extent) * align + offset
                       : min + width * align + offset;
        } else if (is_set(member(item, low))) {
            // The lambda serves both axes, and the name of the side tells which anchor to read.
            // The low side wins if both are set. The default anchor is 0 here and 1 for the high
            // side, so the element lies against the edge from within.
            anchor = low == "left" ? number_or(item, "anchor_x", 0) : number_or(item, "anchor_y", 0);
            at = min;
        } else if (is_set(member(item, high))) {
            anchor = high == "right" ? number_or(item, "anchor_x", 1) : number_or(item, "anchor_y", 1);
            at = max;
        } else {
            anchor = low == "left" ? number_or(item, "anchor_x", 0.5) : number_or(item, "anchor_y", 0.5);
            at = 0;
        }
    };
    // The anchor and position are passed by reference and written in place; aligning by centre
    // leaves the anchor as it was.
    along(bound(&Block::x_min), bound(&Block::x_max), bounds.width(), number_or(item, "align_x", 0.5), centre_offset.x,
          "left", "right", node.anchor.x, node.position.x);
    along(bound(&Block::y_min), bound(&Block::y_max), bounds.height(), number_or(item, "align_y", 0.5), centre_offset.y,
          "top", "bottom", node.anchor.y, node.position.y);
}

// With half a width of 160 and a right edge at 175, the node moves 15 to the left. One side is
// corrected on each axis, the left or top first, so a node larger than the screen that sticks out
// there is lined up with that edge.
void CreativeView::keep_inside(Node& node) {
    const Rect bounds = view_bounds(node);
    const Vec2 half = screen_ / 2;
    if (bounds.left < -half.x) {
        node.position.x += -half.x - bounds.left;
    } else if (bounds.right > half.x) {
        node.position.x -= bounds.right - half.x;
    }
    if (bounds.top < -half.y) {
        node.position.y += -half.y - bounds.top;
    } else if (bounds.bottom > half.y) {
        node.position.y -= bounds.bottom - half.y;
    }
}

void CreativeView::apply_fill(Drawable& drawable, const Json& item) {
    const Json& blur = member(item, "blur");
    // A blur takes the place of any named effect; one that is set but gives no number gets 64.
    if (is_set(blur)) {
        drawable.set_effect(kBlurEffect, {loose_number(blur).value_or(64)});
        return;
    }
    const Json& effect = member(item, "effect");
    const auto name = loose_text(member(effect, "name"));
    if (!name || std::ranges::find(kTemplateEffects, *name) == std::end(kTemplateEffects)) return;
    Effect& made = drawable.set_effect(*name);
    for (const auto& [key, value] : member(effect, "params").items()) {
        // Parameters are set only if the effect's program has one of that name and the value is a
        // true number; the others are passed over.
        const auto& known = made.program->parameters;
        const bool has = std::ranges::any_of(known, [&key](const auto& parameter) { return parameter.name == key; });
        if (has && value.is_number()) made.parameter(key) = value.get<double>();
    }
}

// Keys that are not named here, and values of the wrong kind, change nothing. A malformed colour
// keeps the one that the drawable has.
void CreativeView::apply_custom(Node& node, const Json& custom) {
    for (const auto& [key, value] : custom.items()) {
        if (key == "isVisible" && value.is_boolean()) node.visible = value.get<bool>();
        if (key == "color") {
            if (auto* drawable = dynamic_cast<Drawable*>(&node)) drawable->color = color_of(value, drawable->color);
        }
        const auto number = optional_number(custom, key);
        if (!number) continue;
        if (key == "alpha") node.alpha = std::clamp(*number, 0.0, 1.0);
        if (key == "rotation") node.rotation = *number;
        if (key == "xScale") node.scale.x = *number;
        if (key == "yScale") node.scale.y = *number;
        if (key == "x") node.position.x = *number;
        if (key == "y") node.position.y = *number;
    }
}

void CreativeView::listen_to_touch(Node& node, const std::string& touch_id) {
    if (touch_id == "close") closes_by_touch_ = true;
    on_touch(node, [this, &node, touch_id](const Touch& touch) {
        if (touch_id != "close" && touch_id != "action") return;
        // The press takes the focus and a release without it is ignored, so a finger that comes
        // down elsewhere and lifts here sets nothing off.
        if (touch.began()) node.take_focus();
        if (!touch.released() || !node.has_focus()) return;
        node.release_focus();
        if (touch_id == "close") return close(false);
        show_parental_gate(*this, [this] {
            // The address is a member of the view, so it is opened before close() destroys the
            // view.
            engine().open_url(action_url_);
            close(true);
        });
    });
}

void CreativeView::animate_action_button(Drawable& element) {
    auto* picture = dynamic_cast<Picture*>(&element);
    auto* rect = dynamic_cast<Shape*>(&element);
    if (!picture && !rect) return;
    const double base = screen_.x > screen_.y ? 480 : 320;
    // On a narrow screen the element grows by 3 percent to each side: 100 by 50 gains 3 at the
    // left and right and 1.5 at the top and bottom.
    const double share = screen_.x <= base ? 0.03 : 0.04;
    const double dx = element.width() * share;
    const double dy = element.height() * share;
    const Quad outward{Vec2{-dx, -dy}, Vec2{dx, -dy}, Vec2{dx, dy}, Vec2{-dx, dy}};
    // A rectangle has no corners of its own to move: it grows by as much on each side, about its middle.
    const Vec2 rest_size = rect ? rect->size : Vec2{};
    // Shared, because `spread` is copied into both halves of the pulse and each copy must know the
    // growth that was last applied.
    const auto grown = std::make_shared<Vec2>();
    const auto spread = [picture, rect, outward, rest_size, grown](double share_of_way) {
        if (picture) {
            for (std::size_t i = 0; i < 4; ++i) picture->corner_offsets[i] = outward[i] * share_of_way;
            return;
        }
        const Vec2 growth = (outward[2] - outward[0]) * share_of_way;
        rect->size = rest_size + growth;
        // Moves by the change in growth since the last call, which keeps the middle still for any
        // anchor and adds to other moves instead of undoing them. With an anchor of 0 and 6 more
        // in width, the position goes 3 to the left; with 0.5 it stays.
        rect->position += (rect->anchor - Vec2{0.5, 0.5}) * (growth - *grown);
        *grown = growth;
    };
    if (picture) picture->corner_offsets = {};
    // Out and back in one and a half seconds. The second half ends at a share of 0, so the growth
    // is back to nothing before the next round and does not build up.
    sequence()
        .over(kPulseTime, Ease::linear, spread)
        .over(kPulseTime, Ease::linear, [spread](double back) { spread(1 - back); })
        .forever();
}

}  // namespace nuffo
