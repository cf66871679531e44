/*
 * Implements the two native helpers for the desktop by writing their calls to the engine's journal
 * under "sdk". The identifier is built on the spot from the engine's unique bits, while the
 * advert-quality start is reported one tick later through the owner. Callers get both classes only
 * as interfaces, from the two functions at the end.
 */
#include "lib_ads/native_plugins.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace nuffo {
namespace {

class DesktopUtils final : public NativeUtils {
public:
    explicit DesktopUtils(Owner& owner) : engine_(owner.engine()) {}

    void set_debug_mode(bool on) override { engine_.journal().record("sdk", "nativeutils.SetDebugMode", {{"on", on}}); }

    std::optional<std::string> get_random_uuid() override {
        engine_.journal().record("sdk", "nativeutils.get_random_UUID");
        // Version 4, variant 1: each x is four random bits and the y two.
        std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
        const std::uint64_t bits[] = {engine_.unique_bits(), engine_.unique_bits()};
        // Counts the bits already taken. The 31 random digits take 4 bits each, 124 of the 128
        // drawn, and as 64 divides by 4 no digit straddles the two words.
        int used = 0;
        for (char& digit : uuid) {
            if (digit != 'x' && digit != 'y') continue;
            const auto nibble = (bits[used / 64] >> (used % 64)) & 0xf;
            used += 4;
            // The y digit must be 8, 9, a or b: a nibble of 13 gives 8 + 1, so 9.
            digit = "0123456789abcdef"[digit == 'x' ? nibble : 8 + nibble % 4];
        }
        return uuid;
    }

private:
    Engine& engine_;
};

class DesktopAdQuality final : public AdQuality {
public:
    explicit DesktopAdQuality(Owner& owner) : owner_(owner) {}

    void set_debug_mode(bool on) override {
        owner_.engine().journal().record("sdk", "adquality.SetDebugMode", {{"on", on}});
    }

    bool is_initialized() const override { return initialized_; }

    void init(InitParams params) override {
        owner_.engine().journal().record("sdk", "adquality.init",
                                         {{"app_key", params.app_key}, {"log_level", params.log_level.value_or("")}});
        // The flag is set before the listener runs, so is_initialized() is already true inside it.
        // The callback holds `this`, so the object must still exist on the next tick.
        owner_.next_tick([this, listener = std::move(params.listener)] {
            initialized_ = true;
            if (listener) listener("initialized");
        });
    }

private:
    Owner& owner_;
    bool initialized_ = false;
};

}  // namespace

std::unique_ptr<NativeUtils> make_native_utils(Owner& owner) { return std::make_unique<DesktopUtils>(owner); }
std::unique_ptr<AdQuality> make_ad_quality(Owner& owner) { return std::make_unique<DesktopAdQuality>(owner); }

}  // namespace nuffo
