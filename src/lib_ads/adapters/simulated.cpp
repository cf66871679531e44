#include "lib_ads/adapters/simulated.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "foundation/context.h"
#include "lib_ads/ad_events.h"
#include "lib_ads/ad_library.h"
#include "lib_ads/lib_ads_utils.h"
#include "lib_ads/mediated_adverts.h"
#include "platform/error_stream.h"

namespace nuffo {
namespace {

constexpr auto kTag = "SIMULATED_ADS";
constexpr Millis kPreloadDelay = 2000ms;
constexpr int kFillPercent = 90;
// Both the starting figure of the countdown and the number of its ticks, so the two cannot drift
// apart.
constexpr int kPlaySeconds = 3;
constexpr int kStaticShapes = 10;
constexpr int kCopies = 10;
constexpr Millis kShapeInterval = 50ms;
constexpr double kFreeBand = 50;  // under the title, where no shape goes
constexpr Vec2 kBannerSize{320, 50};

Color random_color(Random& random, double alpha = 1) { return {random.real(), random.real(), random.real(), alpha}; }

// Returns a reference, so that the same lookup serves for setting and clearing. Any kind other
// than the two videos lands on the interstitial flag.
bool& ready_flag(AdUtils& utils, AdUnit unit) {
    switch (unit) {
        case AdUnit::interstitial_video: return utils.simulated.interstitial_video;
        case AdUnit::rewarded_video: return utils.simulated.rewarded_video;
        default: return utils.simulated.interstitial;
    }
}

// The answer to a load, two seconds later. A rewarded one goes to the game as well as to the library.
void preload(Owner& owner, AdUtils& utils, AdUnit unit, bool success, const std::string& provider) {
    // The callback uses the owner and the utils by reference two seconds from now, so both must
    // still exist then. The provider is copied, as the caller's string may be gone.
    owner.after(kPreloadDelay, [&owner, &utils, unit, success, provider] {
        // Set before the events go out, so that a listener which asks for readiness on hearing
        // them gets the new answer. A failed load also clears the flag that an earlier one had
        // set.
        ready_flag(utils, unit) = success;
        const AdEvent answer{.provider = provider, .action = AdAction::preload, .success = success};
        EventBus& events = owner.engine().events();
        if (unit == AdUnit::rewarded_video) {
            events.emit(RewardedVideoEvent{.action = AdAction::preload, .success = success});
            events.emit(answer, kVideoEvent);
        } else {
            events.emit(answer, kInterstitialEvent);
        }
    });
}

// A full-screen test advert: its kind as a title, the network under it, and shapes in random colours that
// stand still on an interstitial and bloom on a video, whose countdown ends it.
class TestCreative final : public Group {
public:
    // `answerer` answers the loads that follow the end, and must outlive the creative.
    TestCreative(Group& parent, Context& context, AdUtils& utils, Owner& answerer, AdUnit unit, std::string provider)
        : Group(parent, parent.engine().screen().whole.centre()),
          context_(context),
          utils_(utils),
          answerer_(answerer),
          unit_(unit),
          size_(engine().screen().whole.size()),
          background_(add_rect(size_, {}, random_color(engine().random()))),
          content_(add_group()) {
        // The group stands at the centre of the screen, so positions run from minus half the size
        // to plus half, with the top edge negative.
        context.block_keys(*this);
        on_touch(background_, [](const Touch&) {});
        // The inset moves the title and the X below a notch. On a screen 480 high with an inset of
        // 20, top is -220 and the title stands at -200.
        const double top = -size_.y / 2 + engine().system().safe_insets.top;
        std::string title(unit_name(unit));
        std::ranges::replace(title, '_', ' ');
        // Turns "rewarded_video", already stripped of its underscore, into "REWARDED VIDEO". The
        // cast to unsigned char is needed because toupper is undefined for negative char values.
        for (char& letter : title) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        add_text(title, {.font = Font::bold, .size = 20, .color = kBlack}, {0, top + 20});
        if (!provider.empty()) {
            add_text("<= " + provider + " =>", {.font = Font::bold, .size = 14, .color = kBlack}, {0, top + 40});
        }
        Text& close = add_text("X", {.font = Font::bold, .size = 16, .color = kBlack}, {size_.x / 2 - 20, top + 20});
        // A 40 by 40 area centred on the X, as the letter alone would be hard to hit.
        Shape& close_area = add_touch_area({40, 40}, close.position);
        // Closing by hand counts as not finished, so a rewarded video ended this way reports
        // success false.
        on_touch(close_area, [this](const Touch& touch) {
            if (touch.began()) finish(false);
        });
        // Lets debug code end the advert from outside and choose whether it counts as watched to
        // the end.
        listen<DebugCloseCreativeEvent>("test creative",
                                        [this](const DebugCloseCreativeEvent& event) { finish(event.finished); });
        if (is_video()) {
            play();
        } else {
            for (int count = 0; count < kStaticShapes; ++count) {
                add_shape(content_, next_form(), random_color(engine().random()));
            }
        }
        const AdEvent shown{.provider = provider, .action = AdAction::displayed};
        engine().events().emit(shown, unit == AdUnit::rewarded_video ? kVideoEvent : kInterstitialEvent);
        // Showing uses the advert up: the flag stays false until another load succeeds.
        ready_flag(utils_, unit) = false;
    }

private:
    // Covers both the skippable and the rewarded video, which differ in their events but play
    // alike.
    bool is_video() const { return unit_ != AdUnit::interstitial; }

    void play() {
        Text& countdown = add_text(std::to_string(kPlaySeconds), {.font = Font::bold, .size = 16, .color = kBlack}, {});
        // Shows 3 at once, then 2, 1 and 0 at one-second steps, and the 0 ends the video as fully
        // watched.
        every(
            "countdown", 1000ms,
            [this, &countdown] {
                countdown.set_text(std::to_string(--seconds_left_));
                if (seconds_left_ == 0) finish(true);
            },
            kPlaySeconds);
        Text& counter = add_text("0", {.font = Font::bold, .size = 10, .color = kBlack}, {0, size_.y / 2 - 10});
        // Starts a new spot every 50 ms, about sixty in the three seconds. The counter shows the
        // number of spots in content_, not of the ten copies within each.
        every("content", kShapeInterval, [this, &counter] {
            bloom();
            counter.set_text(std::to_string(content_.children().size()));
        });
    }

    // Where a shape stands and what it is: a square every third time, else a circle, below the title.
    struct Form {
        Vec2 at;
        double rotation;
        double radius;
        bool square;
    };

    // Keeps the whole shape on the screen by drawing its centre at least one radius from the
    // edges. At 320 by 480 with radius 40, x lies in -120 to 120 and y in -150 to 200, so the
    // highest shape begins 50 below the top edge. With a radius of 60 the screen must be at least
    // 120 wide and 170 high, or a lower bound would pass its upper one.
    Form next_form() {
        Random& random = engine().random();
        const int radius = random.integer(30, 60);
        const int half_width = static_cast<int>(size_.x / 2) - radius;
        const int half_height = static_cast<int>(size_.y / 2) - radius;
        // Runs 1, 2, 0 from its start at 0, so the third, sixth and ninth shapes are squares:
        // three of the ten on an interstitial.
        shape_count_ = (shape_count_ + 1) % 3;
        return {.at = {static_cast<double>(random.integer(-half_width, half_width)),
                       static_cast<double>(random.integer(-half_height + static_cast<int>(kFreeBand), half_height))},
                .rotation = 20.0 * random.integer(0, 18),
                .radius = static_cast<double>(radius),
                .square = shape_count_ == 0};
    }

    Shape& add_shape(Group& group, const Form& form, Color color) {
        // The side is the radius times the square root of two, which makes the diagonal twice the
        // radius. The square thus fits inside the circle of that radius at any rotation, and the
        // limits in next_form hold for both shapes.
        Shape& shape = form.square ? group.add_rect(Vec2{1.4142, 1.4142} * form.radius, form.at, color)
                                   : group.add_circle(form.radius, form.at, color);
        shape.rotation = form.rotation;
        return shape;
    }

    // One spot where ten copies of a shape grow out of one another, each a little later than the last.
    void bloom() {
        // Drawn once for all ten copies, so they share place, size and rotation and differ in
        // colour and timing.
        const Form form = next_form();
        const Millis duration{engine().random().integer(1000, 3000)};
        Group& spot = content_.add_group();
        for (int copy = 0; copy < kCopies; ++copy) {
            Shape& shape = add_shape(spot, form, kWhite);
            shape.visible = false;
            // With a duration of 2000 ms, copy 0 starts at once and copy 9 after 1800 ms. Each
            // grows for the full duration and then removes itself, so the last is gone at 3800 ms.
            animate(shape)
                .wait(duration * copy / kCopies)
                .then([this, &shape] {
                    shape.color = random_color(engine().random());
                    // Shrunk before it becomes visible, otherwise the copy would flash at full
                    // size.
                    shape.set_scale(0.1);
                    shape.visible = true;
                })
                .to({.scale = 1}, duration, Ease::out_sine)
                .then([&shape] { shape.destroy(); });
        }
        // Twice the duration is later than the last copy's end at 1.9 times, so the spot is empty
        // of running animations when it goes.
        after(duration * 2, [&spot] { spot.destroy(); });
    }

    // With the switch on, the end goes to the game itself, and the next advert is ready 2 s later.
    void finish(bool success) {
        // The X, the countdown and the debug event can each lead here, and a listener of the
        // events below might do so again. The first call wins, so the end is reported once.
        if (finished_) return;
        finished_ = true;
        EventBus& events = engine().events();
        // Read once before any event goes out, so a listener that turns the switch off cannot
        // split one ending between the two ways.
        const bool switched_on = utils_.simulated.switched_on;
        if (unit_ == AdUnit::rewarded_video) {
            if (switched_on) {
                events.emit(RewardedVideoEvent{.action = AdAction::playback_ended, .success = success});
                // The timer goes to answerer_ and not to this creative, which is destroyed at the
                // end of this method, long before the two seconds are over.
                preload(answerer_, utils_, AdUnit::rewarded_video, true, {});
            } else {
                events.emit(AdEvent{.action = AdAction::playback_ended, .success = success}, kVideoEvent);
            }
        } else {
            // An interstitial reports that it closed, whichever way it ended; success plays no
            // part here.
            events.emit(AdEvent{.action = AdAction::closed}, kInterstitialEvent);
            if (switched_on) {
                events.emit(InterstitialCloseEvent{});
                preload(answerer_, utils_, AdUnit::interstitial, true, {});
            }
        }
        destroy();
    }

    Context& context_;
    AdUtils& utils_;
    Owner& answerer_;
    AdUnit unit_;
    // Must stay declared before background_, whose initialiser reads it: members are initialised
    // in the order of declaration, not in that of the constructor's list.
    Vec2 size_;
    Shape& background_;
    Group& content_;
    int seconds_left_ = kPlaySeconds;
    int shape_count_ = 0;
    bool finished_ = false;
};

}  // namespace

// Takes on the name of the provider it replaces, so that its preload and displayed events carry
// that name. An empty name becomes "SimulatedAds".
SimulatedAdapter::SimulatedAdapter(Context& context, AdUtils& utils, std::string_view provider)
    : Owner(context.engine), context_(context), utils_(utils), provider_(provider.empty() ? "SimulatedAds" : provider) {
    context.log(kTag, fmt::format("simulated adapter for {}", provider_));
}

bool SimulatedAdapter::offers(AdOperation operation) const {
    using enum AdOperation;
    // Has to agree with perform, which refuses these same operations. It also refuses init, though
    // that is offered, because init has a method of its own.
    return operation != on_system_event && operation != test && operation != load_panel && operation != show_panel &&
           operation != hide_panel;
}

void SimulatedAdapter::log_step(std::string_view step) const {
    if (engine().system().is_simulator) utils_.log(provider_, step);
}

// Ignores the parameters, so a provider with no identifiers configured starts as well.
void SimulatedAdapter::init(const AdInitParams&) {
    context_.log(kTag, "init " + provider_);
    log_step("init");
}

void SimulatedAdapter::open_creative(AdUnit unit) {
    // The stage holds the creative, and this adapter is passed as its answerer, so the adapter
    // must outlive it. The displayed event goes out from the creative's constructor, before the
    // step is logged.
    engine().stage().add<TestCreative>(context_, utils_, *this, unit, provider_);
    log_step(unit == AdUnit::rewarded_video ? "rewarded_displayed" : "interstitial_displayed");
}

bool SimulatedAdapter::perform(AdOperation operation, const AdHook*) {
    switch (operation) {
        case AdOperation::load_interstitial:
            // The one load that can fail: a draw of 90 or less fills, 91 or more answers with
            // success false, which exercises the path to the next network.
            preload(*this, utils_, AdUnit::interstitial, engine().random().integer(1, 100) <= kFillPercent, provider_);
            break;
        case AdOperation::load_video: preload(*this, utils_, AdUnit::interstitial_video, true, provider_); break;
        case AdOperation::load_rewarded_video: preload(*this, utils_, AdUnit::rewarded_video, true, provider_); break;
        case AdOperation::show_interstitial: open_creative(AdUnit::interstitial); break;
        case AdOperation::show_video: open_creative(AdUnit::interstitial_video); break;
        case AdOperation::show_rewarded_video: open_creative(AdUnit::rewarded_video); break;
        // Read from the shared utils, so adapters given the same AdUtils also share this answer.
        case AdOperation::is_rewarded_video_ready: return utils_.simulated.rewarded_video;
        case AdOperation::load_banner: load_banner(); break;
        case AdOperation::show_banner:
            if (banner_) banner_->visible = true;
            break;
        // Hiding removes the strip just as destroying does, because load_banner makes nothing
        // while a banner is kept, and the next load has to bring one back.
        case AdOperation::hide_banner:
        case AdOperation::destroy_banner:
            if (banner_) banner_->destroy();
            banner_ = {};
            break;
        case AdOperation::load_panel:
        case AdOperation::show_panel:
        case AdOperation::hide_panel:
        case AdOperation::init:
        case AdOperation::on_system_event:
        case AdOperation::test: refuse(operation);
    }
    return false;
}

void SimulatedAdapter::load_banner() {
    if (banner_) return;
    const Rect& whole = engine().screen().whole;
    // A group is placed by its centre, so half the strip's height, 25, puts its upper edge on the
    // top of the screen. The hook's alignment and size are not consulted.
    Group& banner = engine().stage().add_group({kContentCentre.x, whole.top + kBannerSize.y / 2});
    Shape& strip = banner.add_rect(kBannerSize, {}, random_color(engine().random(), 0.5));
    strip.stroke_width = 1;
    strip.stroke_color = {0.25, 0.25, 0.25};
    // Kept before the event is emitted, so a listener that hides the banner at once finds it.
    // Unlike the other loads, this one answers before it returns.
    banner_ = banner;
    engine().events().emit(BannerEvent{.action = "show", .success = true});
}

// Returns false just for a build without debug, which even `force` does not get past. True means
// that the request was allowed, not that anything changed: the early exits log their reason and
// return true through the comma operator.
bool load_simulated_ads(Context& context, bool force, bool on) {
    if (!context.settings.debug) {
        print_error("SIMULATED ADS NOT ALLOWED IN PRODUCTION MODE\n");
        return false;
    }
    const auto say = [&](std::string_view message) { context.log(kTag, message); };
    if (!force && !context.engine.system().is_simulator) return say("SIMULATED ADS DISABLED"), true;
    // The cast gives null when there are no adverts or they are of another class, and both cases
    // end at the library check below.
    auto* adverts = dynamic_cast<MediatedAdverts*>(context.adverts.get());
    AdLibrary* library = adverts ? adverts->library() : nullptr;
    if (!library) return say("lib_ads not found"), true;
    AdUtils& utils = library->utils;
    if (!on) {
        if (!library->video_stand_in) return say("simulated ads not loaded"), true;
        say("restore lib_ads.is_video_ready()");
        say("restore lib_ads.ad_unit_enabled()");
        say("restore lib_ads.show_video()");
        // This reset is what undoes the replacement; the three lines above only log it.
        library->video_stand_in.reset();
        utils.simulated.switched_on = false;
        return true;
    }
    // A second switch-on stops here, so it neither clears the flags of a loaded advert nor queues
    // another load.
    if (library->video_stand_in) return say("simulated ads already loaded"), true;
    utils.simulated.rewarded_video = false;
    utils.simulated.interstitial = false;
    // Both functions are stored in the library they point to. The creative gets the library as its
    // answerer, and an empty provider, which leaves out the line under the title.
    library->video_stand_in = AdLibrary::VideoStandIn{.ready = [&utils] { return utils.simulated.rewarded_video; },
                                                      .show =
                                                          [&context, &utils, library] {
                                                              context.engine.stage().add<TestCreative>(
                                                                  context, utils, *library, AdUnit::rewarded_video, "");
                                                          }};
    utils.simulated.switched_on = true;
    // Stocks the first video. After that, finish queues the next one at each end while switched_on
    // is true.
    preload(*library, utils, AdUnit::rewarded_video, true, {});
    return true;
}

}  // namespace nuffo
