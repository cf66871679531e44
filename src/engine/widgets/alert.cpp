/*
 * Builds a modal message on the stage: a dark sheet, a card sized to its text, and a row of
 * buttons. An answer, from a button or the back key, goes through close(), which removes the view,
 * runs the callback and then emits the closing event. The other way out is the Question that
 * show_alert() hands to the owner: cancelling it destroys the view without running the callback.
 */
#include "engine/widgets/alert.h"

#include "engine/engine.h"
#include "engine/widgets/stock_button.h"

namespace nuffo {
namespace {

constexpr double kWidth = 320;
constexpr double kMargin = 14;
constexpr double kButtonHeight = 36;
constexpr Color kInk = Color::hex(0x55291a);

// The question itself. Cancelling it, as its owner's end does, takes the view away.
class Question : public Binding {
public:
    Question(std::string title, Node& view) : Binding(Kind::request, std::move(title)), view_(view) {}

private:
    void on_cancel() override { view_.destroy(); }

    // Weak, because the question is shared and can outlast the view, which close() destroys when a
    // button is pressed.
    Weak<Node> view_;
};

class Alert : public Group {
public:
    Alert(Group& parent, const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
          std::function<void(int)> on_close)
        : Group(parent, kContentCentre),
          question(std::make_shared<Question>(title, *this)),
          on_close_(std::move(on_close)) {
        // The empty listener is needed: it makes the sheet take the touches that miss the buttons.
        on_touch(add_rect(engine().screen().whole.size(), {}, kBlack.with_alpha(0.5)), [](const Touch&) {});
        const auto take_key = [this](const KeyEvent& event) {
            // Acts when the back key comes up, not when it goes down. True is returned for other
            // keys too, so none travels on to what lies behind.
            if (event.is_back() && !event.down) close(0);
            return true;
        };
        on_key("alert", take_key, KeyEvent::kModalName);

        // Added before the lines so that it lies behind them, and given its size only when their
        // height is known. With paragraphs 20 and 30 high, y runs 14, 48, 92; the buttons are
        // centred at 110, the card is 142 high and the lines move up by 71.
        auto& card = add<Shape>(Vec2{}, Vec2{}, Color::hex(0xfff4d6), kMargin);
        Group& lines = add_group();
        double y = add_paragraph(lines, title, Font::bold, 16, kMargin);
        y = add_paragraph(lines, message, Font::plain, 12, y);
        add_buttons(lines, buttons, y + kButtonHeight / 2);
        card.size = {kWidth, y + kButtonHeight + kMargin};
        lines.position.y = -card.size.y / 2;
    }

    const std::shared_ptr<Question> question;

private:
    // Returns where the next line begins.
    static double add_paragraph(Group& lines, const std::string& text, Font font, double size, double y) {
        const TextStyle style{font, size, kInk, kWidth - 2 * kMargin, Align::centre};
        return y + lines.add_text(text, style, {0, y}, kTopCentre).height() + kMargin;
    }

    void add_buttons(Group& lines, const std::vector<std::string>& labels, double y) {
        // A pitch is one button and one margin. Two labels give 153, so each button is 139 wide,
        // centred at -76.5 and 76.5, with gaps of 14 between them and at the card's sides. An
        // empty list adds no button and leaves the back key as the only answer.
        const double pitch = (kWidth - kMargin) / static_cast<double>(labels.size());
        for (int i = 0; i < std::ssize(labels); ++i) {
            lines.add<StockButton>({.size = {pitch - kMargin, kButtonHeight},
                                    .at = {(kMargin - kWidth) / 2 + pitch * (i + 0.5), y},
                                    .normal = {.fill = Color::hex(0x2fb5b0)},
                                    .pressed = StockButton::Look{.fill = Color::hex(0x17797a)},
                                    .corner_radius = kButtonHeight / 2,
                                    .label = labels[i],
                                    .label_style = {.font = Font::bold, .size = 13},
                                    .on_release = [this, i] { close(i + 1); }});
        }
    }

    void close(int button) {
        // The members are still read below, so this relies on destroy() not freeing the object on
        // the spot.
        destroy();
        if (on_close_) engine().dispatch("alert", [&] { on_close_(button); });
        engine().events().emit(AlertClosedEvent{});
    }

    std::function<void(int)> on_close_;
};

}  // namespace

void show_alert(Owner& owner, const std::string& title, const std::string& message,
                const std::vector<std::string>& buttons, std::function<void(int)> on_close) {
    // A finger already down would otherwise go on driving whatever it holds beneath the alert.
    owner.engine().cancel_touch();
    // The view is a child of the stage, whoever the owner is, so only the adopted question ties it
    // to the owner's end.
    owner.adopt(owner.engine().stage().add<Alert>(title, message, buttons, std::move(on_close)).question);
}

}  // namespace nuffo
