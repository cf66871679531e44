/*
 * Starts the consent platform when the settings call for it, and gives the player a button that
 * reopens its screen. `init` checks the settings, and the platform answers later through a
 * callback; the button and the first consent screen then appear only on success and where GDPR
 * applies. `settings_button_` refers to the one button, which `add_button` replaces and `destroy`
 * removes.
 */
#include "services/consent.h"

#include "foundation/context.h"
#include "services/tap_button.h"

namespace nuffo {
namespace {

constexpr Vec2 kButtonSize{40, 38};
constexpr double kButtonLeft = 10;

}  // namespace

Consent::Consent(Context& context, std::unique_ptr<ConsentPlatform> platform)
    : Owner(context.engine), context_(context), platform_(std::move(platform)) {}

void Consent::init(const OnlineServices::ConsentButton& button) {
    const Settings& settings = context_.settings;
    if (!settings.show_cmp) return log("CMP disabled");
    // Forced rewarded adverts keep the consent step even with `show_ads` off.
    if (!settings.show_ads && !settings.force_show_rewarded) return log("Ads disabled");
    if (settings.cmp_sfbx_appkey.empty()) return log("ERROR: missing app key");
    if (!platform_) {
        log("WARNING: CMP plugin not available");
        // The simulator shows where the button would stand.
        if (engine().system().is_simulator && button.group) add_button(button);
        return;
    }
    // `button` is captured by value, as the caller's reference may be gone when the answer comes.
    platform_->init(settings.cmp_sfbx_appkey, false, guarded([this, button](const std::string& result) {
                        log("result: " + result);
                        // The title that asked may have gone meanwhile.
                        if (result != "success" || !button.group || !is_subject_to_gdpr()) return;
                        add_button(button);
                        platform_->display_consent(false);
                    }));
}

bool Consent::is_subject_to_gdpr() {
    if (!platform_) {
        log("WARNING: CMP plugin not available");
        // No platform to ask also gives false, so false does not prove that the law does not
        // apply.
        return false;
    }
    return platform_->is_subject_to_gdpr();
}

void Consent::show_gdpr_settings() {
    if (!platform_) return log("WARNING: CMP plugin not available");
    platform_->display_consent(true);
}

void Consent::destroy() { settings_button_.destroy(); }

void Consent::add_button(const OnlineServices::ConsentButton& button) {
    // The title calls `init` each time it is shown, so a former button may still stand.
    settings_button_.destroy();
    const Rect& screen = engine().screen().area;
    // With no offset the centre lies 30 from the left edge (10 + 40 / 2) and 19 above the bottom
    // (38 / 2); a positive `offset_y` lifts it.
    const Vec2 at{screen.left + kButtonSize.x / 2 + kButtonLeft, screen.bottom - kButtonSize.y / 2 - button.offset_y};
    auto& added = button.group->add<TapButton>(TapButton::Params{.picture = "images/gdpr/gdpr_icon.png",
                                                                 .size = kButtonSize,
                                                                 .at = at,
                                                                 .bounce = {{60ms, 0.9}, {80ms, 1}},
                                                                 .action = [this] { show_gdpr_settings(); },
                                                                 .on_began = button.on_began,
                                                                 .on_released = button.on_ended,
                                                                 .check_enabled = button.check_enabled});
    settings_button_ = added;
}

void Consent::log(std::string_view message) const { context_.log("LIB_CMP", message); }

}  // namespace nuffo
