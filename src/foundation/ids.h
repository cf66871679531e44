#pragma once

#include <optional>
#include <string>

namespace nuffo {

// The fifteen foods. A food's number is also the number of its cooking scene.
enum class Food {
    kTea = 1,
    kSmoothie,
    kTacos,
    kSpaghetti,
    kFries,
    kBbq,
    kCoffee,
    kBurgers,
    kPizza,
    kSushi,
    kIcecream,
    kMuffins,
    kPancakes,
    kSeafood,
    kCakes,
};

constexpr int kFoodCount = 15;
constexpr int kVariantCount = 5;
constexpr int kTableCount = 7;
constexpr int kDiningTableCount = 5;  // The tables after these stand on the VIP deck.
constexpr int kSeatsPerTable = 2;
constexpr int kAnimalCount = 8;

constexpr int food_id(Food food) { return static_cast<int>(food); }

// "scene_cook_mg1" to "scene_cook_mg15".
std::string cooking_scene_name(Food food);

// One variant of one food: what a guest wishes for. It is saved as `minigame_id`, the food times ten plus the variant.
struct OrderId {
    Food food = Food::kTea;
    int variant = 1;

    static constexpr std::optional<OrderId> from_number(int number) {
        const int food = number / 10;
        const int variant = number % 10;
        if (food < 1 || food > kFoodCount || variant < 1 || variant > kVariantCount) return std::nullopt;
        return OrderId{static_cast<Food>(food), variant};
    }

    constexpr int number() const { return food_id(food) * 10 + variant; }

    // The plain picture of the dish, 96 x 125.
    std::string picture() const;

    bool operator==(const OrderId&) const = default;
};

// One of the fourteen seats, and so the guest who sits there. Tables and seats count from 1.
struct CharacterId {
    int number = 1;

    static constexpr CharacterId at(int table, int seat) { return {(table - 1) * kSeatsPerTable + seat}; }

    constexpr int table() const { return (number - 1) / kSeatsPerTable + 1; }
    constexpr int seat() const { return (number - 1) % kSeatsPerTable + 1; }
    constexpr bool is_vip() const { return table() > kDiningTableCount; }
    constexpr int voice_channel() const { return 32 - number; }

    // The name, in the temporary folder, of the picture of the dish that was cooked for this guest.
    std::string dish_picture() const;

    bool operator==(const CharacterId&) const = default;
};

}  // namespace nuffo
