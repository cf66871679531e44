#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <vector>

#include "foundation/game_object.h"
#include "platform/http.h"

namespace nuffo {

class CrosspromoButton;
class CrosspromoCarousel;

// The carousel has opened (`mode` true) or closed.
struct CrosspromoOpenEvent {
    static constexpr std::string_view kName = "on_crosspromo_open";
    bool mode = false;
};

// One picture of a promoted app: where it comes from, the file it is kept in, and how large it shows.
struct PromoPicture {
    std::string address;
    std::string file;          // in the documents folder, for this screen
    std::string display_name;  // the name the engine is given; it finds the "-hd" form by itself
    Vec2 size{};
};

// One of the maker's other apps, as the promotion list gives it.
struct PromoEntry {
    std::string app_sku;
    std::string app_name;
    std::string app_url;
    Millis display_time{};
    PromoPicture icon;
    PromoPicture creative;
};

// The maker's other apps, promoted in the restaurant: a list fetched at most once a day, with every icon and
// full-screen picture kept in the documents folder; an icon button that shows them in turn; and the carousel
// that a tap on it opens. It lives for the run, and its requests outlast the button.
class Crosspromo : public Owner {
public:
    explicit Crosspromo(Context& context);

    void add_button(Group& group, Vec2 at);
    void open_carousel(const std::string& sku);
    const std::vector<PromoEntry>& shown_list() const { return shown_; }
    CrosspromoButton* button() const { return button_.get(); }

    // For the button and the carousel.
    void forget_button(std::optional<int> icon_id);
    std::optional<int> take_last_icon_id() { return std::exchange(last_icon_id_, std::nullopt); }
    void show_icon(bool no_bounce = false);
    // Reads the list file into the shown list.
    void reload_shown_list() { reload_shown_list(load_list_file()); }

private:
    void load_crosspromo(bool reuse);
    void download_creatives_data(bool refresh);
    void on_list(const HttpResponse& response, std::optional<Json> answer);
    // Each takes the list file as it was read once for the step: a list may be as large as a megabyte.
    void reload_shown_list(const std::optional<Json>& list);
    void download_images(const std::optional<Json>& list);
    bool check_images_downloaded(const std::optional<Json>& list) const;
    bool same_as_shown(const Json& answer) const;
    std::vector<PromoEntry> read_list(const Json& list) const;
    // The files that the list's pictures are kept in.
    std::set<Path> picture_files(const Json& list) const;
    std::optional<Json> load_list_file() const;
    void log(std::string_view message) const;

    Context& context_;
    std::vector<PromoEntry> shown_;
    Json shown_raw_;
    Weak<CrosspromoButton> button_;
    Weak<CrosspromoCarousel> carousel_;
    bool initialized_ = false;
    bool reloading_ = false;
    std::optional<int> last_icon_id_;
    Handle request_;
};

// The restaurant's promotion button: the promoted apps' icons, one after the other.
class CrosspromoButton : public GameObject {
public:
    CrosspromoButton(Group& parent, Crosspromo& promo, Vec2 at);

    // Shows the button when the settings allow it; otherwise a later remote configuration may.
    void show_if_allowed(bool no_bounce);
    void change_icon();
    // The next icon, a moment after the carousel has closed.
    void change_icon_soon();

private:
    void on_destroy() override;
    void load_icons();
    void show(bool no_bounce);
    void on_remote_config();
    void touch_icon(Node& icon, const std::string& sku, const Touch& touch);

    Crosspromo& promo_;
    Picture& frame_;
    Group& icons_;
    std::vector<Picture*> pictures_;
    std::optional<int> icon_id_;
    bool enabled_ = true;
    bool can_be_visible_ = false;
    bool icons_loaded_ = false;
    bool reload_on_change_ = false;
};

}  // namespace nuffo
