/*
 * Takes the dish into the lowest of three snapshots and decorations into the upper two. stamp adds
 * to the newest layer, and update_snapshot passes the oldest ones there down to the middle. save
 * gathers all three for a moment, and min_y looks through them for the highest top.
 */
#include "minigames/frame/dish_picture.h"

namespace nuffo {
namespace {

constexpr Vec2 kDishPlace{0, 30};
constexpr std::size_t kLiveDecorations = 5;

// What is drawn only a little above a measured top counts as the top.
double settled_top(const Node& node, double top) {
    constexpr double kTolerance = 5;
    const double drawn = node.bounds_in_parent().top;
    // For a top of -40, something drawn at -43 gives -43, but at -50 gives -40.
    return drawn < top && top - drawn < kTolerance ? drawn : top;
}

}  // namespace

// A dish at {200, 180} gives a picture at {200, 150}, with the dish at {0, 30} inside it.
DishPicture::DishPicture(Group& parent, Dish& dish)
    : GameObject(parent, dish.position_in(parent) - kDishPlace), dish_(dish) {
    saving_snapshot_.insert(dish);
    dish.position = kDishPlace;
}

void DishPicture::stamp(Node& decoration, Vec2 from_centre) {
    snapshot_.insert(decoration);
    decoration.position = from_centre;
    update_snapshot();
}

// A sixth decoration sends the first one down; as the oldest moves first, the order of drawing
// holds.
void DishPicture::update_snapshot() {
    while (snapshot_.children().size() > kLiveDecorations) final_snapshot_.insert(*snapshot_.children().front());
}

void DishPicture::jerk_snapshot() {
    bounce(*this, {{.time = 500ms, .scale = 1, .ease = Ease::out_elastic}}, {.start_scale = Vec2{0.99, 0.99}});
}

void DishPicture::redraw() {
    for (Snapshot* layer : {&saving_snapshot_, &final_snapshot_, &snapshot_}) layer->redraw();
}

void DishPicture::save(const Path& file, std::function<void(bool)> done) {
    const auto lay_decorations_into = [this](Group& holder) {
        holder.insert(final_snapshot_);
        holder.insert(snapshot_);
    };
    // An earlier dish of this seat must not be served if the new one cannot be written.
    remove_file(file);
    // Only what lies inside saving_snapshot_ gets into its file. Older decorations go in before
    // newer ones, both here and on the way back, to keep their order.
    lay_decorations_into(saving_snapshot_);
    saving_snapshot_.save_later(file.string(), std::move(done));
    lay_decorations_into(*this);
}

std::optional<double> DishPicture::min_y() const {
    std::vector<double> tops;
    if (const auto top = dish_.top_edge()) tops.push_back(settled_top(dish_, kDishPlace.y + *top));
    for (const Snapshot* layer : {&final_snapshot_, &snapshot_}) {
        for (const Node* stamp : layer->children()) tops.push_back(settled_top(*stamp, nominal_top(*stamp)));
    }
    if (tops.empty()) return std::nullopt;
    return std::ranges::min(tops);
}

}  // namespace nuffo
