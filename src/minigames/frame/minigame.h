#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigames/frame/dish.h"
#include "minigames/frame/frame_settings.h"

namespace nuffo {

class Bell;
class Character;
class DishPicture;
class OptionsShelf;
class PopupLayer;
class RoundButton;
class Texture;

// One visit to the kitchen. This class is the frame that all foods share: the room and the chef, the choice of a
// variant, the decorating, the bell and the hand-over to the restaurant. A food's game derives from it, dresses
// the room in its constructor, starts cooking in `add_food` and ends with `show_decor_options`.
class Minigame : public GameObject {
public:
    // A picture of the food's own folder that only stands there.
    struct Scenery {
        std::string_view picture;
        Vec2 size;
        Vec2 at;
        Vec2 anchor = kCentre;
    };

    Minigame(Group& parent, const FrameSettings& frame);

    // The game that a node is part of.
    static Minigame& of(const Node& node);

    // The room, with the stations and the dish. It rises while a shelf is up; the other layers stay.
    Group& back = add_group();
    Group& behind_wall = back.add_group();
    Group& wall = back.add_group();  // in front of the wall's picture, behind the chef and the table
    Group& middle = add_group();
    Group& front = add_group();

    const FrameSettings& frame() const { return frame_; }
    double table_top() const;
    // 1 to 5 once the player has chosen.
    int variant() const { return variant_; }
    // The chosen variant's row of a table of five.
    template <class Row>
    const Row& for_variant(const Row (&table)[kVariantCount]) const {
        return table[variant_ - 1];
    }
    // A file of the food's picture folder, and one of its subfolder "preparation/food_<variant>/".
    std::string picture(std::string_view name) const;
    std::string variant_picture(std::string_view name) const;

    // The chef's eyes follow a node, or rest.
    void watch(Node& node);
    void stop_watching();

    // Marks a finished step.
    void start_money_particles(Group& layer, Vec2 at);
    // Marks the finished dish, once in a visit.
    void start_star_particles(Group& layer, Vec2 at);

    // Ends the cooking: the dish must be whole and visible.
    void show_decor_options();
    // The same after the star burst at the dish and a pause to admire it.
    void finish_dish(Millis decor_delay = 1000ms);
    // Null until the decoration shelf is up.
    DishPicture* dish_picture() const { return dish_picture_; }

    void on_back_button_pressed();
    // A debug line in the scene's name.
    void log(std::string_view message) const;

protected:
    // The player has chosen `variant()`.
    virtual void add_food() = 0;
    // The bell is about to slide in.
    virtual void make_room_for_bell() {}
    // The decoration shelf is up and the dish picture exists.
    virtual void drop_sprinkles() {}

    // Makes the dish, in `back`.
    Dish& new_food(Vec2 at);
    Dish& food() const { return *food_; }

    Picture& add_scenery(Group& layer, const Scenery& scenery);
    void add_scenery(Group& layer, std::initializer_list<Scenery> sceneries);
    // Hangs the shelf on the wall with these things on it, placed from its centre.
    void add_wall_shelf(std::initializer_list<Scenery> things, Vec2 at = {-42, 91});
    Picture& add_cutting_board(double x);

private:
    void read_ahead();
    Character& add_chef();
    void choose(int variant);
    void lower_options_shelf();
    void walk_chef_in();
    void raise_decoration_shelf();
    void hand_over_dish();
    void show_finished_popup();

    const FrameSettings& frame_;
    std::vector<std::shared_ptr<Texture>> read_ahead_;
    Group& ui_ = add_group();
    Character& chef_nuffo_;
    OptionsShelf& options_shelf_;
    RoundButton& back_button_;
    PopupLayer& popups_;
    const int current_order_id_;
    Weak<Dish> food_;
    Bell* bell_ = nullptr;
    DishPicture* dish_picture_ = nullptr;
    int variant_ = 1;
};

}  // namespace nuffo
