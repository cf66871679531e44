#pragma once

#include "services/crosspromo.h"

namespace nuffo {

// The full-screen pictures of the promoted apps, one page each, that the promotion button opens. Arrows and a
// swipe page through them, round at both ends; each page's download button leads, past the parental gate, to the
// app's store page.
class CrosspromoCarousel : public GameObject {
public:
    CrosspromoCarousel(Group& parent, Crosspromo& promo, const std::string& sku);

private:
    void on_destroy() override;
    void add_page(const PromoEntry& entry);
    void touch_pages(const Touch& touch);
    void touch_download(Node& button, const PromoEntry& entry, const Touch& touch);
    // A tap on an arrow or the close button: it clicks and bounces, and acts at once. `takes` says whether the
    // carousel takes touches on it now.
    void press_at_once(Node& button, const Touch& touch, bool takes, const Callback& action);
    // `direction` 1 brings in the page before, -1 the page after.
    void move(int direction);
    void snap();
    void place_pages();
    void set_dots();
    void close();
    std::size_t neighbour(int step) const;

    Crosspromo& promo_;
    const std::vector<PromoEntry> list_;
    Group& back_;
    Container& middle_;
    Group& front_;
    std::vector<Group*> pages_;
    std::vector<std::pair<Picture*, Picture*>> dots_;
    std::size_t current_ = 0;
    double offset_ = 0;
    double last_x_ = 0;
    Millis start_time_{};
    bool enabled_ = false;
    bool arrows_disabled_ = false;
};

}  // namespace nuffo
