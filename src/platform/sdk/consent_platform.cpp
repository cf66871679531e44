/*
 * Stands in for the consent platform: it journals the calls and answers from a script fixed when
 * it is made.
 */
#include "platform/sdk/consent_platform.h"

#include <nlohmann/json.hpp>

#include "platform/journal.h"

namespace nuffo {
namespace {

class StandIn final : public ConsentPlatform {
public:
    StandIn(Journal& journal, Later later, ConsentScript script)
        : journal_(journal), later_(std::move(later)), script_(std::move(script)) {}

    void init(const std::string& app_key, bool fullscreen, Listener listener) override {
        journal_.record("sdk", "consent.init", {{"app_key", app_key}, {"fullscreen", fullscreen}});
        // The closure owns the listener and a copy of the result, so it does not need this object
        // when it runs. The listener must not be empty, as calling an empty one throws.
        later_([listener = std::move(listener), result = script_.result] { listener(result); });
    }
    // Answers at once from the script, whether or not `init` has been called.
    bool is_subject_to_gdpr() override {
        journal_.record("sdk", "consent.is_subject_to_gdpr");
        return script_.subject_to_gdpr;
    }
    void display_consent(bool again) override { journal_.record("sdk", "consent.display_consent", {{"again", again}}); }

private:
    Journal& journal_;
    Later later_;
    ConsentScript script_;
};

}  // namespace

std::unique_ptr<ConsentPlatform> make_consent_platform(Journal& journal, Later later, ConsentScript script) {
    return std::make_unique<StandIn>(journal, std::move(later), std::move(script));
}

}  // namespace nuffo
