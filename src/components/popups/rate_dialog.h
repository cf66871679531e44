#pragma once

#include "components/popups/popup.h"

namespace nuffo {

// Asks for a rating in the store, behind the parental gate, and records the answer.
class RateDialog : public Popup {
public:
    struct Params {};

    RateDialog(Group& parent, PopupLayer& layer, const Params&);

private:
    void rate();
    void postpone();
};

// Opens the rate dialog when it is allowed and due: once soon after the first start, and then every
// `rate_after_days` until the player has rated. Returns whether it opened.
bool offer_rate_dialog(PopupLayer& layer);

}  // namespace nuffo
