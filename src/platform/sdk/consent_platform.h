#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/later.h"

namespace nuffo {

class Journal;

// The consent platform, which asks for the player's consent where the law wants it, and remembers the answer.
class ConsentPlatform {
public:
    // "success" once the platform is ready.
    using Listener = std::function<void(const std::string& result)>;

    virtual ~ConsentPlatform() = default;

    virtual void init(const std::string& app_key, bool fullscreen, Listener listener) = 0;
    virtual bool is_subject_to_gdpr() = 0;
    // `again`: asked for from the settings button, not after a start.
    virtual void display_consent(bool again) = 0;
};

// What the desktop's stand-in answers.
struct ConsentScript {
    std::string result = "success";
    bool subject_to_gdpr = false;
};

// The desktop's stand-in: it journals each call, answers `init` on a later tick, and shows no screen.
std::unique_ptr<ConsentPlatform> make_consent_platform(Journal& journal, Later later, ConsentScript script = {});

}  // namespace nuffo
