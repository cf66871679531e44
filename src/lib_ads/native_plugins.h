#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace nuffo {

class Owner;

// The maker's small native helper: a debug switch and random identifiers.
class NativeUtils {
public:
    virtual ~NativeUtils() = default;
    virtual void set_debug_mode(bool on) = 0;
    virtual std::optional<std::string> get_random_uuid() = 0;
};

// The advert-quality service that the mediated stores start before any advert.
class AdQuality {
public:
    struct InitParams {
        std::string app_key;
        std::optional<std::string> log_level;
        std::function<void(const std::string& result)> listener;  // called once, when its start has ended
    };

    virtual ~AdQuality() = default;
    virtual void set_debug_mode(bool on) = 0;
    virtual bool is_initialized() const = 0;
    virtual void init(InitParams params) = 0;
};

// The desktop's stand-ins. They journal every call; the random identifier comes from the engine's chance for telling
// installs apart, and the advert-quality service reports its start on the next tick, as `owner`'s timer.
std::unique_ptr<NativeUtils> make_native_utils(Owner& owner);
std::unique_ptr<AdQuality> make_ad_quality(Owner& owner);

}  // namespace nuffo
