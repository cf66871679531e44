#pragma once

#include "components/popups/popup.h"

namespace nuffo {

// Shows the finished dish and leads back to the restaurant. When an advert is due, the way back opens only after
// it has closed, or after six seconds.
class FinishedPopup : public Popup {
public:
    struct Params {
        OrderId dish{};
        std::string scene_name = "scene_main";
        bool dont_show_interstitial = false;
        Callback on_close_callback{};  // a moment before the scene changes
    };

    FinishedPopup(Group& parent, PopupLayer& layer, const Params& params);

    void on_back_button_pressed() override;

    // Those that it shows besides the dish, for reading them ahead.
    static std::vector<std::string> pictures();

private:
    PopupButton& add_content(const Params& params);
    void wait_for_interstitial();
    void show_finish_button();
    void finish(const Params& params);

    PopupButton& finish_button_;
};

}  // namespace nuffo
