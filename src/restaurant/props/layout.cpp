/*
 * Fills the world in one fixed pass: furnish() runs the area methods in turn, and each gives
 * catalogue builders a layer and a position. The fixtures are callbacks run in the middle of that
 * pass, so that what they build takes its place in the drawing order. The fireplace and the sink
 * come back as references, for the caller to talk to. Single pieces of furniture and the cashier
 * are built on request, outside the pass.
 */
#include "restaurant/props/layout.h"

#include "restaurant/props/catalogue.h"
#include "restaurant/props/fireplace.h"
#include "restaurant/props/sink.h"

namespace nuffo {
namespace {

using enum WorldLayer;

// Where everything stands, from the sea at the right to the garden at the left. Within a layer, what is built later
// stands in front. The vertical interface turns some props into scenery, and swaps a few.
class Layout {
public:
    // The settings are reached through the context of a layer, so the world needs its layers
    // before a Layout is made.
    explicit Layout(PropHost& world) : world_(world), settings_(context_of(world.layer(back4)).settings) {}

    void deck() const {
        new_shell(at(back0, 3958, 155), ShellKind::scallop);
        new_shell(at(back0, 3998, 155), ShellKind::starfish);
        // Build order would put the plant in front of what the layer already holds, so it is sent
        // behind.
        new_rock_plant(scenery_at(back1, 4165, -30)).to_back();
        new_deck_decorative_lights(at(back0, 4264.6, -32.3));
        new_deck_flowers(at(back0, 4447, 20));
        new_chocolate_fondue(at(back0, 4560, 15));
        new_candle_table(at(back0, 4592, 140.5));
        new_candle_plate(at(front1, 5020, 164.4));
        new_palm_tree(at(back0, 5076, 40.7));
        new_outside_counter(at(middle2, 4926, 26.6));
        new_deck_lamp(scenery_at(middle2, 4345, -202));
        new_deck_lamp(scenery_at(middle2, 4809, -202));
        new_waves(at(back2, 4865, -52));
        new_yacht(at(back2, 4731, -102.5));
    }

    void lounge() const {
        new_wall_shelf(at(back2, 3845, -41), ShelfKind::wine);
        new_wall_light(at(back2, 3700, -100));
        new_painting(scenery_at(back3, 3548, -55), PaintingKind::landscape);
        // With a single shelf here, the radio hangs at the lower height. The peppers are not lost:
        // dining_room() hangs them in place of the condiments.
        if (settings_.is_vertical_ui()) {
            new_wall_shelf(at(back2, 3366, -40), ShelfKind::radio);
        } else {
            new_wall_shelf(at(back2, 3370, -100), ShelfKind::radio);
            new_wall_shelf(at(back2, 3370, -40), ShelfKind::peppers);
        }
        // At Christmas new_potted_bush() builds a tree 141 high instead of a bush of 75, and this
        // one moves right and down, from (3430.6, -8.5) to (3440.6, 1.5).
        const double shift = settings_.christmas ? 10 : 0;
        new_potted_bush(at(front2, 3430.6 + shift, -8.5 + shift), BushKind::orange_tree);
        new_lamp_desk(at(front2, 3356, 130));
    }

    Furnishings kitchen(const Fixtures& fixtures) const {
        Fireplace& fireplace = new_fireplace(scenery_at(back25, 3058, -121));
        new_cutlery(scenery_at(back1, 3138.5, -144.3));
        new_glassbar(scenery_at(middle2, 2863, -93.5));
        new_barbooks(scenery_at(back1, 3239, -95));
        new_floursack(at(back1, 3112, -66));
        Sink& sink = new_sink(at(middle2, 2906, -13.6));
        // Comes after the sink, so in a layer that they share the counter stands in front.
        fixtures.counter();
        return {fireplace, sink};
    }

    void dining_room(const Fixtures& fixtures) const {
        const bool vertical = settings_.is_vertical_ui();
        new_color_pencil_desk(at(front2, 2820, 130));
        new_potted_bush(at(front2, 2700, 145), BushKind::orange_tree);
        new_paint_desk(at(back2, kPaintDeskAt.x, kPaintDeskAt.y));
        // The bowl goes with the piece built just before it, and its height follows: -20 with the
        // round table at 30, -95 with the cupboard at -10. Change the two positions together.
        if (vertical) {
            new_round_table(at(back2, 2760, 30));
            fixtures.decorations_bowl({2764.5, -20});
        } else {
            new_cupboard(at(back2, 2760, -10));
            fixtures.decorations_bowl({2760, -95});
        }
        new_wall_light(at(back2, 2490, -100));
        new_painting(scenery_at(back3, 2630, -47), PaintingKind::ice_cream);
        new_painting(scenery_at(back3, 2335, -47), PaintingKind::fruit);
        new_vegetable_garden(scenery_at(front2, 2172, -50));
        new_aquarium(at(front2, 2255, 130));
        new_wall_shelf(at(back2, 2080, -61.2), vertical ? ShelfKind::peppers : ShelfKind::condiments);
        fixtures.stickerboard();
        new_wall_light(at(back2, 1985, -100));
        new_potted_bush(at(front2, 1665, 150), BushKind::flowers);
        new_doormat(at(back2, 1578, 100));
    }

    void terrace() const {
        new_flower_garden(scenery_at(front2, 700, -40));
        new_booktable(at(back2, 1276, 114.2));
        new_pub_board(at(front2, 1167.5, 9.16));
        new_flag(at(front2, 1438, 15));
        new_lantern(at(front2, 1138, 137));
        new_decorative_lights(at(back2, 532, -115));
        new_lantern(at(back0, 215, -1.75));
        new_entrance_tree(scenery_at(back2, 103, -20));
    }

private:
    Site at(WorldLayer layer, double x, double y) const { return {world_.layer(layer), {x, y}}; }
    // The third field is the site's no_touch, set here in the vertical interface; a painting, for
    // one, then does not listen for touches. Props placed with at() leave the field at its
    // default.
    Site scenery_at(WorldLayer layer, double x, double y) const {
        return {world_.layer(layer), {x, y}, settings_.is_vertical_ui()};
    }

    PropHost& world_;
    const Settings& settings_;
};

struct FurniturePiece {
    Node& (*build)(const Site&);
    Vec2 at;
};
// The order is the slot order, so a new piece cannot be put in the middle without renumbering the
// slots. Slot 2 is the paint items at (10, 45); empty braces mean the group's origin.
constexpr std::array<FurniturePiece, 4> kFurniture{
    {{new_balloons_group, {-32, -15}}, {new_paint_items, {10, 45}}, {new_mole, {}}, {new_scent, {}}}};

}  // namespace

Furnishings furnish(PropHost& world, const Fixtures& fixtures) {
    const Layout layout(world);
    layout.deck();
    layout.lounge();
    const Furnishings furnishings = layout.kitchen(fixtures);
    layout.dining_room(fixtures);
    layout.terrace();
    return furnishings;
}

Node& make_furniture_piece(int slot, Group& front) {
    // Slots count from 1, the array from 0. at() checks the range: slot 5 gives index 4 and
    // throws, and slot 0 gives -1, which turns into a huge unsigned index and throws as well.
    const FurniturePiece& piece = kFurniture.at(slot - 1);
    return piece.build({front, piece.at});
}

Node& make_cashier(Group& group, Vec2 at) { return new_cashier({group, at}); }

}  // namespace nuffo
