#include "lib_ads/native_plugins.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <random>

#include "engine/engine.h"

namespace nuffo {
namespace {

class DesktopUtils final : public NativeUtils {
public:
    explicit DesktopUtils(Owner& owner) : engine_(owner.engine()) {}

    void set_debug_mode(bool on) override { engine_.journal().record("sdk", "nativeutils.SetDebugMode", {{"on", on}}); }

    std::optional<std::string> get_random_uuid() override {
        engine_.journal().record("sdk", "nativeutils.get_random_UUID");
        // Its own chance, so that the game's stays as it would be without adverts.
        std::mt19937_64 random(static_cast<std::uint64_t>(engine_.unix_time()));
        const auto digit = [&random](int base) { return "0123456789abcdef"[random() % static_cast<unsigned>(base)]; };
        const auto hex = [&digit](int digits) {
            std::string text;
            for (int i = 0; i < digits; ++i) text += digit(16);
            return text;
        };
        // Version 4, variant 1.
        return fmt::format("{}-{}-4{}-{}{}-{}", hex(8), hex(4), hex(3), "89ab"[digit(4) - '0'], hex(3), hex(12));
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
