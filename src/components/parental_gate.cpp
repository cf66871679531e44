/*
 * Puts a panel over the stage that asks for a sum, and runs one of two callbacks by the outcome.
 * `show_parental_gate` decides whether a gate is needed and ties the callbacks to their asker. The
 * keys edit the text of `entry_`, which is the only store of what was typed, and `check_answer`
 * compares it with the sum. From then on `enabled_` holds touches off until the gate closes or the
 * shake ends.
 */
#include "components/parental_gate.h"

#include <fmt/core.h>

#include "foundation/game_object.h"

namespace nuffo {
namespace {

constexpr Vec2 kKeySize{58, 30};
constexpr std::string_view kBackKey = "back";
constexpr std::string_view kKeypad[4][3] = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"", "0", kBackKey}};
constexpr std::size_t kAnswerDigits = 2;

constexpr Color kSumGrey = Color::hex(0x3b3b3b);
constexpr Color kEntryGrey = Color::hex(0xa1a1a1);
constexpr Color kRightGreen = Color::hex(0x96d87e);
constexpr Color kWrongRed = Color::hex(0xff0000);

std::string gate_picture(std::string_view name) { return fmt::format("images/parental_gate/{}.png", name); }

struct Sum {
    int first;
    int answer;
};

// Two digits, and no carry in the units.
Sum draw_sum(Random& random) {
    // Units of 0 or 1 are drawn again, as they would leave no range for the units of `first`. For
    // an answer of 47, `first` has tens of 1 to 4 and units of 1 to 6: 32 makes the question 32 +
    // 15, and 46 makes it 46 + 1.
    int answer = 0;
    while (answer % 10 < 2) answer = random.integer(15, 99);
    const int tens = random.integer(1, answer / 10);
    return {10 * tens + random.integer(1, answer % 10 - 1), answer};
}

Sheet emblem_sheet() {
    Sheet sheet{.file = gate_picture("age_gate"), .frames = {}};
    const auto add = [&sheet](int column, int row) {
        sheet.frames.push_back(Rect::at({2.0 + 49 * column, 2.0 + 49 * row}, {45, 45}));
    };
    // Five columns of 16 rows come first, 49 apart: frame 7 is column 2, row 1, at (100, 51). The
    // last five frames lie below, four down column 0 and one in column 1.
    for (int i = 0; i < 80; ++i) add(i % 5, i / 5);
    for (int row = 16; row < 20; ++row) add(0, row);
    add(1, 16);
    return sheet;
}

class ParentalGate : public GameObject {
public:
    ParentalGate(Group& parent, Callback on_success, Callback on_fail)
        : GameObject(parent, kContentCentre), on_success_(std::move(on_success)) {
        context().block_keys(*this);
        on_key("parental gate", [this](const KeyEvent& key) {
            // Both the press and the release of the back key are taken, but only the press closes,
            // with `destroy` alone and so without a callback.
            if (!key.is_back() || context().key_holder() != this) return false;
            if (key.down) destroy();
            return true;
        });
        add_board();
        add_keypad();
        const auto cancel = [this, on_fail] { close(on_fail); };
        add_button("cancel", {85, 30}, {-42.5, 110}, cancel);
        add_button("continue", {85, 30}, {42.5, 110}, [this] { check_answer(); });
        add_button("cancel_big", {41, 41}, {83, -115}, cancel);
    }

private:
    void add_board() {
        Shape& fog = back_.add_rect(screen().size() + Vec2{20, 0}, {}, kBlack);
        fog.alpha = 0.35;
        on_touch(fog, [](const Touch&) {});
        back_.add_picture(gate_picture("bg"), {183, 265});
        front_.add<Sprite>(emblem_sheet(), Vec2{-44, -97}).play({.time = 3120ms});
        front_.add_text("FOR\nPARENTS", {.font = Font::bold, .size = 13, .color = kBlack}, {32, -94.5});
        front_.add_text("FOR\nPARENTS", {.font = Font::bold, .size = 13}, {32, -95.5});
        // The question is anchored at its left, so a width of 100 puts it from -67 to 33, and the
        // entry starts at 33. With an answer 34 wide, the whole line is centred on 0.
        question_.position = {-question_.width() / 2 - 17, -50};
        entry_.position = question_.position + Vec2{question_.width(), 0};
    }

    void add_keypad() {
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 3; ++column) {
                const auto name = kKeypad[row][column];
                if (!name.empty()) add_key(name, {(column - 1) * kKeySize.x, row * kKeySize.y - 14});
            }
        }
    }

    // The touch handler keeps `name` as a view, which holds because the key names are literals.
    void add_key(std::string_view name, Vec2 at) {
        Group& key = keys_.add_group(at);
        Picture& idle = key.add_picture(gate_picture(name == kBackKey ? "button_back" : "button_inactive"), kKeySize);
        Picture& pressed = key.add_picture(gate_picture("button_active"), kKeySize);
        pressed.visible = false;
        key.add_picture(gate_picture(name), kKeySize);
        // Sliding off the key gives the focus up, so a later release types nothing. The two
        // pictures are set last because they follow the focus.
        on_touch(key, [this, name, &key, &idle, &pressed](const Touch& touch) {
            if (touch.began() && enabled_) key.take_focus();
            if (!key.has_focus()) return;
            if (touch.released()) type(name);
            if (touch.released() || (touch.moved() && !key.bounds().contains(touch.position))) key.release_focus();
            pressed.visible = key.has_focus();
            idle.visible = !pressed.visible;
        });
    }

    void add_button(std::string_view name, Vec2 size, Vec2 at, Callback action) {
        Picture& button = front_.add_picture(gate_picture(name), size, at);
        on_touch(button, [this, &button, action = std::move(action)](const Touch& touch) {
            if (!enabled_) return;
            if (touch.began()) button.take_focus();
            if (!touch.released()) return;
            button.release_focus();
            if (!touch.has_position || button.bounds().contains(touch.position)) action();
        });
    }

    void type(std::string_view key) {
        std::string digits = entry_.text();
        if (key != kBackKey) {
            digits += key;
        } else if (!digits.empty()) {
            digits.pop_back();
        }
        // A third digit is dropped: 47 and then 1 stays 47.
        entry_.set_text(digits.substr(0, kAnswerDigits));
    }

    void check_answer() {
        // Stops a second tap from starting another timer or shake. After a right answer it stays
        // off, so the cancel buttons no longer work in the second before the gate closes.
        enabled_ = false;
        if (entry_.text() == std::to_string(sum_.answer)) {
            question_.color = entry_.color = kRightGreen;
            after("success", 1000ms, [this] { close(on_success_); });
        } else {
            question_.color = entry_.color = kWrongRed;
            shake_head();
        }
    }

    void shake_head() {
        constexpr std::pair<double, Millis> kSwings[] = {{-5, 40ms}, {5, 80ms},  {-5, 80ms},
                                                         {3, 70ms},  {-3, 70ms}, {0, 40ms}};
        const Tween shaking = animate("shake");
        // Each offset counts from the centre, not from the last swing, and the final 0 brings the
        // gate back to rest. All six take 380 ms.
        for (const auto& [offset, time] : kSwings) shaking.to({.x = kContentCentre.x + offset}, time);
        shaking.then([this] {
            enabled_ = true;
            question_.color = kSumGrey;
            entry_.color = kEntryGrey;
            entry_.set_text("");
        });
    }

    void close(const Callback& outcome) {
        destroy();
        if (outcome) outcome();
    }

    Text& add_sum_text(std::string text, Color color) {
        return front_.add_text(std::move(text), {.font = Font::bold, .size = 25, .color = color}, {}, kCentreLeft);
    }

    Callback on_success_;
    bool enabled_ = true;
    // The order of these fields matters: the sum must exist before `question_` is built from it,
    // and `front_` before either text is added to it.
    Sum sum_ = draw_sum(random());
    Group& back_ = add_group();
    Group& keys_ = add_group();
    Group& front_ = add_group();
    Text& question_ = add_sum_text(fmt::format("{} + {} = ", sum_.first, sum_.answer - sum_.first), kSumGrey);
    Text& entry_ = add_sum_text("", kEntryGrey);
};

}  // namespace

void show_parental_gate(Owner& asker, Callback success_callback, Callback fail_callback) {
    Context& context = context_of(asker);
    if (context.parental_gate) return;
    // Wraps a callback so that it is dropped once the asker has ended, and so that an empty one
    // can be called.
    const auto for_asker = [&asker](Callback callback) -> Callback {
        return asker.guarded([callback = std::move(callback)] {
            if (callback) callback();
        });
    };
    const Callback on_success = for_asker(std::move(success_callback));
    if (!context.settings.parental_gate) return on_success();
    context.parental_gate = context.engine.stage().add<ParentalGate>(on_success, for_asker(std::move(fail_callback)));
}

}  // namespace nuffo
