/*
 * Records a finished dish: save_success marks the order through finish_order, sends the picture
 * off to be written, and then completes the guest's seat record and saves the session.
 */
#include "minigames/frame/hand_over.h"

#include "minigames/frame/dish_picture.h"

namespace nuffo {

std::optional<CharacterId> finish_order(GameData& game, int order_id) {
    // Id 3 is the record at index 2.
    if (order_id < 1 || order_id > std::ssize(game.taken_orders_array)) return std::nullopt;
    OrderRecord& order = game.taken_orders_array[order_id - 1];
    order.finished = true;
    if (SeatRecord* seat = game.guest(order.character_id)) seat->has_cooked = true;
    return order.character_id;
}

void save_success(DishPicture& picture, int order_id) {
    Context& context = picture.context();
    const auto guest = finish_order(picture.game_data(), order_id);

    const Path file = context.engine.folders().temporary / guest.value_or(CharacterId{}).dish_picture();
    // The restaurant shows the plain dish when the file is missing.
    picture.save(file, [&context, file](bool saved) {
        // This runs later, so it relies on the context and not on the picture, which may be gone.
        if (!saved) context.log("KITCHEN", "Could not write " + file.string());
    });
    if (!guest) return;

    if (SeatRecord* seat = picture.game_data().guest(*guest)) seat->min_y = picture.min_y();
    context.flags.new_finished_order_id = order_id;
    context.save_session();
}

}  // namespace nuffo
