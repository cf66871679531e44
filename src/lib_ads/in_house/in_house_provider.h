#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/owner.h"
#include "engine/display/group.h"
#include "lib_ads/adapters/provider_adapter.h"
#include "platform/http.h"
#include "platform/json.h"

namespace nuffo {

class AdUtils;
class Context;
class CreativeView;

// What the in-house provider says of each step; it turns into the generic `interstitial_event`.
struct VemoraAdsEvent {
    static constexpr std::string_view kName = "VemoraAdsEvent";
    std::string type = "interstitial";
    std::string provider = "vemora";
    std::string status;  // "loaded", "noads", "displayed", "clicked", "closed" or "display_error"
    std::optional<std::string> request_id{};
    std::string info{};
    std::string url{};
    std::string details{};
};

// Raised by every start of the in-house provider; nothing listens to it.
struct InHouseStartEvent {
    static constexpr std::string_view kName = "lib_ads_event";
    std::string action = "initialize";
    std::string provider = "vemora";
    bool success = false;
    std::string adid, aaid, app_id;
    std::string info{};
};

// The maker's own cross-promotion interstitials, fetched from the in-house advert server. It speaks the same
// contract as the networks: it asks the server for an advert, downloads its layout template and pictures into the
// cache folder "xpcache/", draws it, and sends the server a ping for each step.
//
// What the server names becomes a file only under a plain name, and a picture reaches the cache only whole and of
// the right kind. A show that cannot happen is reported as closed, so that the game never waits for it.
class InHouseProvider final : public ProviderAdapter, public Owner {
public:
    InHouseProvider(Context& context, AdUtils& utils);
    ~InHouseProvider() override;

    std::string_view provider() const override { return "vemora"; }
    bool offers(AdOperation operation) const override;
    bool initialized() const override { return initialized_; }
    void init(const AdInitParams& params) override;
    void load_interstitial(const AdHook& hook) override;
    void show_interstitial(const AdHook& hook) override;
    void on_system_event(SystemEvent::Type) override {}
    // Init, a load and a show, with the developers' "vemora" test records.
    Group& test(Group& parent, Vec2 at) override;

    bool is_interstitial_loaded() const { return ready_; }
    // The advert on the screen, if one is.
    CreativeView* view() const;

    // The install's identifier, enciphered as the server reads it.
    const std::string& aaid() const { return aaid_; }

private:
    void check_referrer();
    void load_creative(const std::string& url_params);
    void on_creative(const HttpResponse& response, const std::optional<Json>& answer, const std::string& address);
    void load_template();
    void on_template(const HttpResponse& response, const std::optional<Json>& answer, const std::string& address,
                     const std::string& id);
    void queue_pictures();
    // The files of the cache that the creative shows: its layout template and its pictures.
    std::set<Path> creative_files() const;
    void download_next();
    void show_creative();
    void on_view_closed(bool clicked);
    void fail(std::string info, std::string url = {}, std::string details = {});
    void display_error(std::string info);
    void notify(VemoraAdsEvent event);
    void notify(const std::string& status) { notify(VemoraAdsEvent{.status = status}); }
    void notify_ad_server(const std::string& status);
    void on_ads_request(const VemoraAdsEvent& event);
    void cancel_request();
    std::string encipher(std::string_view text) const;
    Path cache() const;
    // A picture counts as cached only when it can be drawn: a damaged file, or a web page that a network served in
    // its place, is not one. Each is read once a run, on another thread; only this provider writes to the cache.
    // `done` hears why the picture cannot be drawn, or an empty text.
    void check_picture(const std::string& picture, std::function<void(const std::string&)> done);
    void fetch_picture(const std::string& picture, const std::string& url);
    void log(std::string_view message) const;

    Context& context_;
    AdUtils& utils_;
    const std::string server_;
    const std::string install_id_;
    const std::string aaid_;
    const std::string install_asku_;
    const Vec2 screen_;
    const std::string suffix_;
    bool initialized_ = false;
    Handle listener_;

    // The one ad object: made at the first load, kept for the run.
    bool has_ad_ = false;
    std::optional<std::string> app_id_;
    std::string request_url_;
    std::unique_ptr<Json> creative_data_;
    std::optional<std::string> request_id_;
    std::optional<std::string> sku_;
    bool ready_ = false;
    Handle download_request_;
    std::vector<std::pair<std::string, std::string>> download_queue_;  // file name, address
    std::set<std::string> drawable_;                                   // pictures of the cache read whole this run
    Weak<Group> shown_;                                                // the backdrop and the view
};

}  // namespace nuffo
