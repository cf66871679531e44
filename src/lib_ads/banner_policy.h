#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/owner.h"

namespace nuffo {

class AdLibrary;
class Context;

// Decides when the banner is on the screen: only in the restaurant while no overlay is up, never during the picture
// tutorial, a full-screen advert or a special popup. It asks the ad library to show or hide, and tells analytics how
// long each state lasted, on the system's clock, so that time spent suspended counts.
class BannerPolicy : public Owner {
public:
    // `library` may answer null while the ad library is not loaded; checks have no effect then.
    BannerPolicy(Context& context, std::function<AdLibrary*()> library);
    ~BannerPolicy() override;

    // `kind` is "crosspromo" or "special_popup" ("open" or "close"), "overlay" ("show" or "hide") or "show" ("will"
    // or "did", after a scene's show phases).
    void check_show_banner(std::string_view kind, std::string_view action, std::string_view overlay_name = {});

private:
    void show(const std::string& reason);
    void hide(const std::string& reason);
    // Reports how long the state that `ended` has timed lasted, and starts timing the new one; a state that was not
    // timed reports nothing and changes no mark.
    void record_change(std::string_view event, std::optional<Millis>& ended, std::optional<Millis>& begun,
                       const std::string& reason);
    void log(std::string_view message) const;

    Context& context_;
    std::function<AdLibrary*()> library_;
    std::optional<Millis> shown_since_;
    std::optional<Millis> hidden_since_;
};

// The bucket of a banner's time on or off the screen, in whole seconds: ">120", "90-120", ... "<5".
std::string_view banner_time_bucket(std::int64_t seconds);

}  // namespace nuffo
