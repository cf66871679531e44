/*
 * Asks for the year of birth over a darkened screen and stores whether the player counts as a
 * child. The years are rows of a scrolling list, and the row nearest a fixed line is selected anew
 * on each tick, however the list came to move. ACCEPT reads that selection: the placeholder row is
 * refused with a bounce, while a year is saved to the session before the owner's callback runs and
 * the question fades away.
 */
#include "front/title/age_question.h"

namespace nuffo {
namespace {

constexpr int kOldestChild = 13;
constexpr int kOldestAge = 102;
// Ages 0 to 13 fill rows 0 to 13, so the placeholder is row 14, between the child ages and the
// others, and age 14 is row 15.
constexpr std::size_t kPlaceholderRow = kOldestChild + 1;

constexpr Vec2 kListSize{204.75, 188};
constexpr Vec2 kListCentre{0, 28};
constexpr double kRowPitch = 30;
// From the top of the list: where a chosen row comes to rest, and the line whose nearest row is selected.
constexpr double kRestingLine = 80;
constexpr double kSelectionLine = 89;
constexpr double kDragStartsAt = 5;

std::string picture(std::string_view name) { return "images/ui/age_gate/" + std::string(name); }

BounceSteps pop() { return {{120ms, 1.1}, {80ms, 0.95}, {50ms, 1}}; }

int calendar_year(std::time_t moment) {
    std::tm date{};
    localtime_r(&moment, &date);
    return date.tm_year + 1900;
}

}  // namespace

AgeQuestion::AgeQuestion(Group& parent, Callback on_answered)
    : GameObject(parent),
      on_answered_(std::move(on_answered)),
      veil_(add_rect(screen().size(), kContentCentre, kBlack)) {
    on_touch([](const Touch&) {});
    front_.add_picture(picture("box.png"), {215, 265});

    // The margins let the first and the last year reach the resting line.
    list_ = &front_.add<ScrollView>({.size = kListSize,
                                     .at = kListCentre,
                                     .margin_start = kRestingLine,
                                     .margin_end = kListSize.y - kRestingLine,
                                     .friction = 0.85});
    for (int age = 0; age <= kOldestAge; ++age) {
        // The size is 14 just once, before age 14 is added, so one placeholder goes in.
        if (rows_.size() == kPlaceholderRow) add_row(std::nullopt);
        add_row(age);
    }
    list_->set_content_length(rows_.back().group.position.y);
    list_->scroll_to(rows_[kPlaceholderRow].group.position.y);
    set_active();
    each_tick("set_active", [this] { set_active(); });

    for (const double side : {-1, 1}) {
        front_.add_picture(picture("box_gradient.png"), {205, 50}, kListCentre + Vec2{0, 74 * side}).scale.y = -side;
    }
    front_.add_picture(picture("welcome.png"), {175, 40}, {0, -100});
    front_.add_text("WHEN WERE YOU BORN?", {Font::display, 12.5, Color::hex(0x7b2300)}, {0, -65});
    add_accept_button();

    front_.set_scale(0.0001);
    // The box stays at almost no size until the veil has darkened, and its bounce then grows from
    // there.
    veil_.alpha = 0.1;
    animate(veil_).to({.alpha = 0.5}, 150ms).then([this] { bounce(front_, pop()); });
}

void AgeQuestion::add_row(std::optional<int> age) {
    const std::size_t index = rows_.size();
    Group& group = list_->content().add_group({kListSize.x / 2, kRowPitch * static_cast<double>(index)});
    group.add_picture(picture("age_bg_2.png"), {195, 35});
    Picture& highlight = group.add_picture(picture("age_bg_1.png"), {195, 35});
    highlight.visible = false;
    // The age is a difference of calendar years, so the month of birth plays no part in it.
    group.add_text(age ? std::to_string(calendar_year(engine().unix_time()) - *age) : "------", {Font::display, 12.5},
                   {0, -0.5});
    // The handler keeps an index and not a reference to the row, because `push_back` may move the
    // elements of `rows_`.
    on_touch(group, [this, index](const Touch& touch) { touch_row(index, touch); });
    rows_.push_back({age, group, highlight});
}

void AgeQuestion::touch_row(std::size_t index, const Touch& touch) {
    Group& row = rows_[index].group;
    if (touch.began()) row.take_focus();
    if (!row.has_focus()) return;
    // A vertical drag of more than 5 goes to the list. A release that the row still has the focus
    // for counts as a tap, and scrolls that row to the resting line.
    if (touch.moved() && std::abs(touch.travel().y) > kDragStartsAt) list_->take_touch(touch);
    if (touch.released()) {
        row.release_focus();
        list_->scroll_to(row.position.y, 250ms);
    }
}

void AgeQuestion::set_active() {
    // At offset 420 this is (420 + 9) / 30 = 14.3, so row 14; row 15 takes over from 426.
    const double nearest = std::round((list_->offset() + kSelectionLine - kRestingLine) / kRowPitch);
    rows_[last_active_].highlight.visible = false;
    // Clamping comes before the conversion, as a list pulled past its start gives a negative row:
    // offset -40 rounds to -1 and becomes 0.
    last_active_ = static_cast<std::size_t>(std::clamp(nearest, 0.0, static_cast<double>(rows_.size() - 1)));
    rows_[last_active_].highlight.visible = true;
}

void AgeQuestion::add_accept_button() {
    Group& button = front_.add_group({0, 130});
    button.add_picture(picture("accept_bg.png"), {170, 35});
    Picture& pressed = button.add_picture(picture("accept_bg_active.png"), {170, 35});
    pressed.visible = false;
    button.add_text("ACCEPT & CONTINUE", {Font::display, 12}, {0, -1});
    on_touch(button, [this, &button, &pressed](const Touch& touch) {
        if (touch.phase != Touch::Phase::ended) return;
        pressed.visible = true;
        sounds().button_sound();
        // Another press during the 250 ms of the pop replaces the bounce along with its callback,
        // so `accept` runs once, after the last press.
        bounce(button, pop(), {.callback = [this, &pressed] {
                   pressed.visible = false;
                   accept();
               }});
    });
}

void AgeQuestion::accept() {
    const Row& row = rows_[last_active_];
    if (!row.age) {
        // Pressing again while the row bounces lets it finish instead of starting it over.
        if (!row.group.has_transition(kBounce)) {
            bounce(row.group, {{100ms, 1.05}, {100ms, 0.95}, {100ms, 1.025}, {100ms, 1}});
        }
        return;
    }
    // Lies over the whole screen from here on, so that the fading question takes no second answer.
    on_touch(add_touch_area(screen().size(), kContentCentre), [](const Touch&) {});

    // The limit is inclusive: 13 counts as a child and 14 does not.
    const bool is_child = *row.age <= kOldestChild;
    session().coppa = is_child;
    session().gpgs = false;
    analytics().log_event("shopping_boat", {{"owned", std::string(is_child ? "1" : "0")}});
    context().save_session();
    // The configuration and the adverts are requested after the answer has been stored, so neither
    // starts ahead of it.
    context().services->request_remote_config();
    context().adverts->load();
    // The owner must leave this object alive here, since the fade still uses it and destroys it at
    // the end.
    on_answered_();
    animate().to({.alpha = 0}, 100ms).then([this] { destroy(); });
}

}  // namespace nuffo
