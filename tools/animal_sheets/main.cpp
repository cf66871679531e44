// Draws the animals as the game draws them, for a person to look at:
//
//   build/animal_sheets OUT    OUT/outfits_*.png: every species in every hat, necklace and ring, and the chef
//                              OUT/clip_*.png: frames of every animation, spread over the cast
//
// Lay them side by side with scripts/contact-sheet.

#include <fmt/format.h>

#include <iostream>

#include "components/characters/character.h"
#include "components/characters/character_store.h"
#include "engine/skeleton/skeleton_data.h"
#include "support/driver.h"

namespace nuffo {
namespace {

constexpr int kColumns = 10;
constexpr int kRows = 3;
constexpr Vec2 kCell{92, 106};
constexpr double kScale = 0.41;
constexpr Color kPaper{0.93, 0.95, 0.97};
constexpr Color kInk{0.2, 0.2, 0.3};

// One picture of rows of animals, each row under a caption.
class Sheet {
public:
    explicit Sheet(Driver& driver) : driver_(driver) { clear(); }

    bool full() const { return row_ == kRows; }
    bool empty() const { return row_ == 0; }

    void caption(const std::string& text) {
        driver_.stage().add_text(text, {.font = Font::bold, .size = 8, .color = kInk}, origin() + Vec2{4, 4}, {0, 0});
    }

    // A new animal in the next cell of the current row.
    Character& add(int animal, int column) {
        auto& character = driver_.stage().add<Character>(animal);
        character.position = origin() + Vec2{kCell.x * (column + 0.5), kCell.y - 6};
        character.set_scale(kScale);
        return character;
    }

    void end_row() { ++row_; }

    void save(const Path& file) {
        driver_.tick();
        if (!driver_.shot(file)) throw std::runtime_error("cannot write " + file.string());
        clear();
    }

private:
    Vec2 origin() const { return driver_.engine().screen().whole.top_left() + Vec2{0, kCell.y * row_}; }

    void clear() {
        driver_.stage().clear();
        const Rect& whole = driver_.engine().screen().whole;
        driver_.stage().add_rect(whole.size(), whole.centre(), kPaper);
        row_ = 0;
    }

    Driver& driver_;
    int row_ = 0;
};

// Rows of all eight species, each row in one more of the things that `wear` puts on.
void outfits(Sheet& sheet, const Path& folder, std::string_view kind, int count, void (Character::*wear)(int)) {
    int page = 0;
    for (int number = 1; number <= count; ++number) {
        sheet.caption(fmt::format("{} {}", kind, number));
        for (int animal = 1; animal <= kAnimalCount; ++animal) {
            Character& character = sheet.add(animal, animal - 1);
            (character.*wear)(number);
            character.play("sitting_idle1");
            character.update(0);
        }
        sheet.end_row();
        if (sheet.full() || number == count) sheet.save(folder / fmt::format("outfits_{}_{}.png", kind, ++page));
    }
}

void chef(Sheet& sheet, const Path& folder) {
    sheet.caption("the chef, and the cast as they arrive");
    Character& nuffo = sheet.add(1, 0);
    nuffo.make_chef();
    nuffo.update(0);
    for (int animal = 1; animal <= kAnimalCount; ++animal) sheet.add(animal, animal).update(0);
    sheet.end_row();

    // Red: the outline that the sponge tickles; blue: where the eyes look from; green: the bubble's anchor.
    sheet.caption("the numbers the game relies on");
    for (int animal = 1; animal <= kAnimalCount; ++animal) {
        Character& guest = sheet.add(animal, animal - 1);
        guest.update(0);
        const auto mark = [&guest](Vec2 point, Color color) {
            guest.parent()->add_circle(1.2, guest.position + point * kScale, color);
        };
        for (const Vec2 corner : Character::kSittingPolyPoints) mark(corner, {1, 0, 0});
        for (const Vec2 eye : {Vec2{16, -123}, Vec2{-33, -127}}) mark(eye, {0, 0, 1});
        mark(guest.skeleton().find_bone("ACCESSORIES").world.origin + Vec2{100, 0}, {0, 0.7, 0});
    }
    sheet.end_row();
    sheet.save(folder / "outfits_chef.png");
}

// Frames spread evenly over each clip, the last just before its end.
void clips(Sheet& sheet, const Path& folder, Context& context) {
    const SkeletonData& data = *CharacterStore::of(context).skeleton;
    int page = 0;
    int animal = 0;
    for (const auto& [name, clip] : data.animations) {
        const bool standing = !name.starts_with("sitting");
        animal = standing ? 1 : animal % kAnimalCount + 1;
        sheet.caption(fmt::format("{}  ({:.2f} s as played)", name, clip.length * 1.385));
        for (int column = 0; column < kColumns; ++column) {
            Character& character = sheet.add(animal, column);
            if (standing) character.make_chef();
            if (!standing) {
                character.set_hat(animal);
                character.set_necklace(animal);
            }
            if (name == "washing_dishes") character.start_washing(true);
            if (name.starts_with("money_counting")) character.start_counting_money(true);
            character.play(name, name == "hanging");
            character.update(clip.length * column / (kColumns - 1) * 0.999);
        }
        sheet.end_row();
        if (sheet.full()) sheet.save(folder / fmt::format("clip_{:02}.png", ++page));
    }
    if (!sheet.empty()) sheet.save(folder / fmt::format("clip_{:02}.png", ++page));
}

int run(const Path& folder) {
    std::filesystem::create_directories(folder);
    Driver driver({.width = 3 * static_cast<int>(kCell.x) * kColumns, .height = 3 * static_cast<int>(kCell.y) * kRows});
    Context context(driver.engine(), {});
    Sheet sheet(driver);
    chef(sheet, folder);
    outfits(sheet, folder, "hat", 19, &Character::set_hat);
    outfits(sheet, folder, "necklace", 11, &Character::set_necklace);
    outfits(sheet, folder, "ring", 3, &Character::set_ring);
    clips(sheet, folder, context);
    driver.stage().clear();
    return 0;
}

}  // namespace
}  // namespace nuffo

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: animal_sheets OUT_FOLDER\n";
        return 2;
    }
    try {
        return nuffo::run(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
