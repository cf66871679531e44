/*
 * Computes positions and sizes that keep nodes clear of notches and of the advert banner. The
 * horizontal helpers share get_safe_offset, while the banner check reads the settings, the adverts
 * hook and the drag offset through the node's context.
 */
#include "foundation/layout.h"

#include "foundation/context.h"

namespace nuffo {

double get_safe_offset(const Engine& engine) {
    const SafeInsets& insets = engine.system().safe_insets;
    // The larger side counts for both, which keeps layouts symmetric: insets of 44 and 0 give 44,
    // and get_safe_width then takes off 88.
    return std::max({0.0, insets.left, insets.right});
}

double get_safe_offset_portrait(const Engine& engine) {
    const SafeInsets& insets = engine.system().safe_insets;
    return std::max({0.0, insets.top, insets.bottom});
}

double get_safe_width(Engine& engine) { return engine.screen().whole.width() - 2 * get_safe_offset(engine); }

Vec2 next_button_pos(Engine& engine) {
    constexpr double kMargin = 28;
    const Rect& area = engine.screen().area;
    return {area.right - kMargin - get_safe_offset(engine), area.top + kMargin};
}

void set_max_width(Node& node, double limit) {
    if (node.width() > limit) node.set_scale(limit / node.width());
}

void set_max_height(Node& node, double limit) {
    if (node.height() > limit) node.set_scale(limit / node.height());
}

double banner_overlap(const Node& node, double offset_y) {
    const Context& context = context_of(node);
    if (!context.settings.show_ads || !context.adverts->is_banner_shown() || context.banner_drag_offset == 0) return 0;
    const double limit = node.engine().screen().whole.top + context.banner_drag_offset;
    // y grows downwards: with the limit at 50, a top of 30 and an offset of 5, the result is 15.
    return std::max(0.0, limit - (node.bounds().top + offset_y));
}

void check_object_position(Node& node, double offset_y) { node.position.y += banner_overlap(node, offset_y); }

}  // namespace nuffo
