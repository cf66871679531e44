#pragma once

#include <map>

#include "lib_ads/adapters/network.h"

// What a few networks do that the frame does not.

namespace nuffo {

// Two modes chosen by the settings, the banner sticker, and ad-revenue impressions passed to attribution and
// analytics.
class IronSource final : public NetworkAdapter {
public:
    IronSource(Context& context, AdUtils& utils, const AdNetwork& network);
    ~IronSource() override;
    void init(const AdInitParams& params) override;
    // Readies the SDK's own test suite, in a debug build or when forced, with the setting `ironsource_test_suite`;
    // its button stands at the foot of the screen. Null otherwise.
    StockButton* load_test_suite(bool force = false);

private:
    void on_impression(const SdkEvent& event);
    void own_button(TestPanel& panel, const PanelRow& row, const TestRecords& records) override;
    void launch_test_suite();

    const bool mediation_;
    const bool demand_only_;
    const bool impressions_to_attribution_;
    const bool impressions_to_analytics_;
    const bool listens_to_impressions_;
    Weak<StockButton> test_suite_button_;
};

// The plugin on the phones, the bridge on "windows", where readiness is learnt from the news; and native adverts.
class AdMob final : public NetworkAdapter {
public:
    using NetworkAdapter::NetworkAdapter;

    void show_interstitial(const AdHook& hook) override;
    void load_rewarded_video(const AdHook& hook) override;
    bool is_rewarded_video_ready(const AdHook& hook) override;
    void destroy_banner(const AdHook& hook) override;

    void pause_admob(bool paused);
    void destroy_admob();
    // From the plugin at once, or from the bridge's answer on a later tick.
    void is_rewarded_video_ready_check_async();
    // Their news comes as a native_ad_event, which nothing in the game hears.
    void load_native_ad(const AdHook& hook);
    void show_native_ad();
    // A button in `group` at `at` that opens the SDK's ad inspector, in a debug build or when forced; null otherwise.
    StockButton* generate_ad_inspector_button(Group& group, Vec2 at, bool force = false);

private:
    void after_init(const AdInitParams& params) override;
    void on_system(SystemEvent::Type type) override;
    void own_button(TestPanel& panel, const PanelRow& row, const TestRecords& records) override;
    void open_ad_inspector();
};

// On "itunes" a load that the SDK leaves unanswered is settled by asking it, after a while.
class Vungle final : public NetworkAdapter {
public:
    using NetworkAdapter::NetworkAdapter;

    void init(const AdInitParams& params) override;
    void load_interstitial(const AdHook& hook) override;
    void load_rewarded_video(const AdHook& hook) override;
    // With a kind: cancels its check, and with `start` and a placement begins a new one. Without: cancels all.
    void set_loaded_check_timer(bool start, std::optional<std::string> kind = {},
                                std::optional<std::string> placement = {});

private:
    bool on_record(const SdkEvent& event) override;
    void on_system(SystemEvent::Type type) override;
    void own_button(TestPanel& panel, const PanelRow& row, const TestRecords& records) override;

    std::map<std::string, Handle> checks_;
    bool logging_enabled_ = false;
};

// The plugin keeps adverts loaded by itself, so a load answers before it returns.
class Appodeal final : public NetworkAdapter {
public:
    using NetworkAdapter::NetworkAdapter;

    void init(const AdInitParams& params) override;
    void load_interstitial(const AdHook& hook) override;
    void load_rewarded_video(const AdHook& hook) override;
    void load_banner(const AdHook& hook) override;
    void show_banner(const AdHook* hook) override;

private:
    bool is_loaded(const std::string& type, const AdHook* hook = nullptr);
    void own_button(TestPanel& panel, const PanelRow& row, const TestRecords& records) override;
};

// Zones may come as one text, and the SDK's own start sets its test mode.
class AdColony final : public NetworkAdapter {
public:
    using NetworkAdapter::NetworkAdapter;

    void init(const AdInitParams& params) override;
    void set_test_mode(bool on);

private:
    bool on_record(const SdkEvent& event) override;
    void own_button(TestPanel& panel, const PanelRow& row, const TestRecords& records) override;
};

// Without rewarded videos in its plugin it answers a rewarded load itself; on "windows" the bridge hears the app
// come and go.
class Chartboost final : public NetworkAdapter {
public:
    using NetworkAdapter::NetworkAdapter;

    void show_interstitial(const AdHook& hook) override;
    void load_rewarded_video(const AdHook& hook) override;

    // Whether an interstitial is ready, from the plugin or else the bridge; false with neither.
    bool is_loaded();
    // These reach only the bridge, outside "itunes" and where no plugin is loaded.
    void on_pause(bool paused);
    void on_destroy();

private:
    void on_system(SystemEvent::Type type) override;
    void own_button(TestPanel& panel, const PanelRow& row, const TestRecords& records) override;

    bool sdk_logging_ = false;
};

// It can also learn whether a rewarded video is ready into its cache, which its own readiness answer leaves aside.
class Avocarrot final : public NetworkAdapter {
public:
    using NetworkAdapter::NetworkAdapter;

    void is_rewarded_video_ready_check_async(const AdHook& hook);
};

// Debug builds of the "huawei" target load the vendor's test slots in place of the configured ones.
class Huawei final : public NetworkAdapter {
public:
    using NetworkAdapter::NetworkAdapter;

    void load_interstitial(const AdHook& hook) override;
    void load_rewarded_video(const AdHook& hook) override;
    void load_banner(const AdHook& hook) override;

private:
    AdHook with_test_id(const AdHook& hook, const std::string& id, std::string_view unit);

    int test_pid_index_ = 0;
};

// The panel turns the SDK's own debugging on and off, and news of a kind it does not show is only traced.
class UnityAds final : public NetworkAdapter {
public:
    using NetworkAdapter::NetworkAdapter;

private:
    bool on_record(const SdkEvent& event) override;
    void own_button(TestPanel& panel, const PanelRow& row, const TestRecords& records) override;

    bool api_debug_ = false;
};

// The panel turns the SDK's check of the web view on and off.
class SuperAwesome final : public NetworkAdapter {
public:
    using NetworkAdapter::NetworkAdapter;

private:
    void own_button(TestPanel& panel, const PanelRow& row, const TestRecords& records) override;

    bool webview_check_ = false;
};

}  // namespace nuffo
