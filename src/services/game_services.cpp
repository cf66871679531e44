/*
 * Puts the platform's sign-in, leaderboards, achievements, events and saved games behind one
 * object and turns their answers into GameServicesEvent. init runs by itself shortly after
 * construction and must succeed before the rest does its work: initialized_ is set only there, and
 * signed_in, which guards the calls beyond sign-in, needs it. Most outcomes arrive later through
 * callbacks, which act on the answer name they expect and pass the result to report. Bad
 * parameters are logged without an event, while being signed out is reported as a failure by many
 * of the calls.
 */
#include "services/game_services.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "foundation/context.h"

namespace nuffo {
namespace {

// Steps of 0 or less are refused; none means 1.
std::optional<int> step_count(std::optional<double> steps) {
    const double count = steps.value_or(1);
    if (count <= 0) return std::nullopt;
    return static_cast<int>(count);
}

}  // namespace

GameServices::GameServices(Context& context, std::unique_ptr<GamePlatform> platform, Levels levels)
    : Owner(context.engine), context_(context), platform_(std::move(platform)), levels_(std::move(levels)) {
    after("autoinit_timer", 100ms, [this] { init(); });
}

bool GameServices::init() {
    // Without a platform object init stops here and initialized_ stays false; that is what lets a
    // check of initialized_ stand for a non-null platform_ too.
    if (context_.settings.target_platform != Target::kPlay || !platform_) {
        log("GPGS not available for current platform: " + target_name(context_.settings.target_platform));
        return false;
    }
    // A call made while the first is pending, or after it succeeded, changes nothing. True means
    // begun or done, so a caller can't take it as ready.
    if (initialized_ || initializing_) {
        log("Already initialized or init in progress");
        return true;
    }
    initializing_ = true;
    if (context_.settings.debug) platform_->enable_debug();
    platform_->init(guarded([this](const GamePlatform::Answer& answer) {
        initialized_ = !answer.is_error;
        // Cleared after an error as well, so init can be called again.
        initializing_ = false;
    }));
    return true;
}

void GameServices::login(bool user_initiated) {
    if (!initialized_ || is_connected()) return log("not started, or signed in already");
    const std::string action = user_initiated ? "user_signin" : "signin";
    platform_->login(user_initiated, guarded([this, action](const GamePlatform::Answer& answer) {
                         if (answer.name != "login") return;
                         // Cancelled is tested ahead of the error flag, so that a cancelled
                         // sign-in keeps its own reason even if the answer is marked as an error.
                         // Other phases pass without a report.
                         if (answer.phase == "cancelled") return report(action, false, "user_canceled_signin");
                         if (answer.is_error) return report(action, false);
                         if (answer.phase == "logged in") return report(action, true);
                         if (answer.phase == "logged out") report("user_logout", true);
                     }));
}

void GameServices::logout() {
    if (!initialized_ || !is_connected()) return log("not started, or nobody signed in");
    platform_->logout();
    // Reports success at once; no answer is awaited.
    report("signout", true);
}

bool GameServices::is_connected(bool report_it) {
    const bool connected = initialized_ && platform_->is_connected();
    if (report_it) report("check_signin", connected);
    return connected;
}

bool GameServices::signed_in() {
    if (is_connected()) return true;
    log("User not signed in");
    return false;
}

void GameServices::show_leaderboard(const std::string& id, bool friends_only, const std::string& time_span) {
    if (!signed_in()) return;
    const bool known_span = time_span == "all time" || time_span == "weekly" || time_span == "daily";
    platform_->show_leaderboard(id, friends_only, known_span ? time_span : "");
}

void GameServices::submit_leaderboard_score(const std::string& id, const std::string& score, const std::string& name) {
    // The kind of failure matters to listeners: being signed out gives a failed event, but a score
    // that is no number gives only a log line. The event carries the score as the text it came in.
    if (!signed_in()) return report("set_high_score", false, name, score);
    const auto number = loose_number(Json(score));
    if (id.empty() || !number) return log("submit_leaderboard_score - bad params");
    platform_->submit_score(id, *number, guarded([this, name, score](const GamePlatform::Answer& answer) {
                                if (answer.name == "submit") report("set_high_score", !answer.is_error, name, score);
                            }));
}

void GameServices::show_achievements() {
    if (signed_in()) platform_->show_achievements();
}

void GameServices::increment_achievement(const std::string& id, std::optional<double> steps, const std::string& name) {
    // Taken before step_count cuts off the fraction, so 2.7 steps are reported as 2.7 though 2 are
    // sent.
    const std::string value = fmt::format("{}", steps.value_or(1));
    if (!signed_in()) return report("increment_achievement", false, name, value);
    const auto count = step_count(steps);
    if (!count) return log("increment_achievement - bad steps");
    platform_->increment_achievement(id, *count, guarded([this, name, value](const GamePlatform::Answer& answer) {
                                         if (answer.name == "increment")
                                             report("increment_achievement", !answer.is_error, name, value);
                                     }));
}

void GameServices::unlock_achievement(const std::string& id, const std::string& name) {
    if (!signed_in()) return report("unlock_achievement", false, name);
    platform_->unlock_achievement(id, guarded([this, name](const GamePlatform::Answer& answer) {
                                      if (answer.name == "unlock") report("unlock_achievement", !answer.is_error, name);
                                  }));
}

void GameServices::load_achievements(bool reload) {
    if (!signed_in()) return report("get_achievements", false);
    platform_->load_achievements(reload, guarded([this](const GamePlatform::Answer& answer) {
                                     if (answer.name != "load") return;
                                     // No achievements at all counts as a failure, the same as an
                                     // error.
                                     if (answer.is_error || answer.achievements.empty())
                                         return report("get_achievements", false);
                                     Json steps = Json::object();
                                     for (const auto& [id, current] : answer.achievements) steps[id] = current;
                                     // The JSON text, an object of ids and their current steps,
                                     // goes out as real_name, report's third argument; value stays
                                     // unset.
                                     report("get_achievements", true, steps.dump());
                                 }));
}

void GameServices::submit_event(const std::string& id, std::optional<double> steps, const std::string& name) {
    // Being signed out is the one case that raises an event here; steps that were sent are not
    // followed by a report.
    if (!signed_in()) return report("submit_event", false, name, fmt::format("{}", steps.value_or(1)));
    const auto count = step_count(steps);
    if (!count) return log("submit_event - bad steps");
    platform_->increment_event(id, *count);
}

void GameServices::show_snapshots_dialog(const std::string& title) {
    if (signed_in()) platform_->show_snapshots(title);
}

bool GameServices::save_snapshot(const std::string& file, const std::string& data, const std::string& description,
                                 bool guarded_save) {
    if (file.empty() || data.empty()) {
        log("save_snapshot - bad params");
        return false;
    }
    if (!signed_in()) {
        // A guarded save makes no event for being signed out, nor later for the result of the save
        // itself.
        if (!guarded_save) report("save_game", false);
        return false;
    }
    // The snapshot has to be opened first, since a guarded save compares its contents. The
    // callback copies the arguments because it may run after this method has returned.
    platform_->open_snapshot(
        file, true, guarded([=, this](const GamePlatform::Answer& opened) {
            if (opened.name != "open") return;
            if (opened.is_error || !opened.snapshot) return report("save_game", false);
            // The cloud copy is kept only if both levels can be read and the device's is lower: 10
            // here against 12 saved stops the save, 12 against 12 writes, and so does a level that
            // can't be read.
            if (guarded_save && !opened.snapshot->contents.empty() && levels_.of_saved && levels_.of_device) {
                const auto saved = levels_.of_saved(opened.snapshot->contents);
                const auto here = levels_.of_device();
                if (saved && here && *here < *saved) return log("the cloud holds a further game");
            }
            platform_->save_snapshot(file, {.contents = data, .description = description},
                                     guarded([this, guarded_save](const GamePlatform::Answer& saved) {
                                         if (saved.name == "save" && !guarded_save)
                                             report("save_game", !saved.is_error);
                                     }));
        }));
    // True means that the request went out; whether the game was saved is known only in the
    // callbacks.
    return true;
}

void GameServices::open_snapshot(const std::string& file, bool check) {
    // check changes just the action's name; the contents are fetched and reported either way.
    const std::string action = check ? "check_load_game" : "load_game";
    if (file.empty()) return log("open_snapshot - no file name");
    if (!signed_in()) return report(action, false);
    platform_->open_snapshot(file, false, guarded([this, action](const GamePlatform::Answer& answer) {
                                 if (answer.name != "open") return;
                                 if (answer.is_error || !answer.snapshot) return report(action, false);
                                 // Listeners get the contents in real_name and the description in
                                 // value.
                                 report(action, true, answer.snapshot->contents, answer.snapshot->description);
                             }));
}

void GameServices::load_snapshots(bool reload) {
    if (signed_in()) platform_->load_snapshots(reload, {});
}

bool GameServices::delete_snapshot(const std::string& file) {
    if (file.empty()) {
        log("delete_snapshot - no file name");
        return false;
    }
    if (!signed_in()) {
        report("delete_game", false);
        return false;
    }
    // Opening comes first, so a snapshot that can't be opened is reported as a failed delete, and
    // no delete is asked for.
    platform_->open_snapshot(file, false, guarded([this, file](const GamePlatform::Answer& opened) {
                                 if (opened.name != "open") return;
                                 if (opened.is_error || !opened.snapshot) return report("delete_game", false);
                                 platform_->delete_snapshot(file, guarded([this](const GamePlatform::Answer& deleted) {
                                                                if (deleted.name == "delete")
                                                                    report("delete_game", !deleted.is_error);
                                                            }));
                             }));
    return true;
}

void GameServices::report(std::string action, std::optional<bool> status, std::optional<std::string> real_name,
                          std::optional<std::string> value) {
    GameServicesEvent event{.action = std::move(action), .real_name = std::move(real_name), .value = std::move(value)};
    if (status) event.status = *status ? "true" : "false";
    engine().events().emit(event);
}

void GameServices::log(std::string_view message) const { context_.log("LIB_GPGS", message); }

}  // namespace nuffo
