#pragma once

#include "components/popups/popup.h"

namespace nuffo {

// Asks whether to leave a cooking game before the dish is done.
class ExitPopup : public Popup {
public:
    struct Params {
        std::string scene_name = "scene_main";
        bool dont_show_interstitial = false;
    };

    ExitPopup(Group& parent, PopupLayer& layer, const Params& params);

private:
    void quit(const Params& params);
};

}  // namespace nuffo
