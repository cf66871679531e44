#pragma once

#include <memory>

#include "foundation/hooks.h"
#include "platform/sdk/consent_platform.h"

namespace nuffo {

class Context;
class TapButton;

// Starts the consent platform where adverts run. Where the law asks for consent, the platform asks the player
// once, and a small button in the bottom-left corner of the title reopens its screen.
class Consent : public Owner {
public:
    Consent(Context& context, std::unique_ptr<ConsentPlatform> platform);

    // The title calls it each time it has been shown.
    void init(const OnlineServices::ConsentButton& button);
    bool is_subject_to_gdpr();
    void show_gdpr_settings();
    void destroy();

private:
    void add_button(const OnlineServices::ConsentButton& button);
    void log(std::string_view message) const;

    Context& context_;
    std::unique_ptr<ConsentPlatform> platform_;
    Weak<Node> settings_button_;
};

}  // namespace nuffo
