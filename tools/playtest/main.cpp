// The game without a window: one command a line comes in, and one line of JSON goes out for each.

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/audio/audio.h"
#include "platform/error_stream.h"
#include "platform/open_files.h"
#include "support/harness.h"

namespace nuffo {
namespace {

using Answer = nlohmann::ordered_json;

// To the thousandth, and without a fraction where there is none.
Answer number(double value) {
    // For example, 0.12345 becomes 0.123, and 2.0004 becomes the integer 2.
    const double rounded = std::round(value * 1000) / 1000;
    // The bound keeps the cast within 64 bits. Infinity and NaN fail it and stay doubles, which
    // the JSON library writes as null.
    const bool whole = std::abs(rounded) < 1e15 && rounded == std::trunc(rounded);
    return whole ? Answer(static_cast<std::int64_t>(rounded)) : Answer(rounded);
}

Answer tree(Harness& game) {
    Answer nodes = Answer::array();
    for (const auto& [name, is_text, box, alpha] : game.shown()) {
        nodes.push_back({{is_text ? "text" : "picture", name},
                         {"bounds", {number(box.left), number(box.top), number(box.right), number(box.bottom)}},
                         {"alpha", number(alpha)}});
    }
    return {{"nodes", nodes}};
}

Answer journal(Harness& game) {
    Answer entries = Answer::array();
    for (const auto& [time, kind, name, data] : game.engine().journal().entries()) {
        entries.push_back({{"time", number(time)}, {"kind", kind}, {"name", name}, {"data", Answer::parse(data)}});
    }
    // Comes after the loop, which still refers to the journal's entries. If an entry's data does
    // not parse, the exception leaves before this line.
    game.forget();
    return {{"entries", entries}};
}

Answer state(Harness& game) {
    const Audio& audio = game.engine().audio();
    Answer channels = Answer::array();
    for (int channel = 1; channel <= Audio::kChannels; ++channel) {
        // Channels count from 1, and one without a sound is left out of the answer.
        if (const auto sound = audio.sound_id(channel); !sound.empty()) {
            channels.push_back({{"channel", channel}, {"sound", sound}, {"volume", number(audio.volume(channel))}});
        }
    }
    const Engine::Census census = game.engine().census();
    return {{"scene", game.scene()},   {"nodes", census.nodes},         {"tweens", census.tweens},
            {"timers", census.timers}, {"listeners", census.listeners}, {"texture_bytes", census.texture_bytes},
            {"channels", channels}};
}

// Reads the rest of a command, which must be exactly these numbers.
template <class... Numbers>
void read_arguments(std::istream& words, const std::string& usage, Numbers&... numbers) {
    std::string more;
    // Reading stops at the first number that fails, and then any word left over is refused too:
    // "wait 5 x" and "wait 5x" both throw. With no numbers to read, only the check for leftovers
    // counts, so "tree now" throws as well.
    if (!(words && ... && (words >> numbers)) || words >> more) throw std::invalid_argument("Usage: " + usage);
}

// Questions return their own answer; every other command acts on the game and then answers with
// its clock. Bad input throws, and the caller turns that into an error answer. An empty line ends
// up as an unknown command with an empty name.
Answer carry_out(Harness& game, const std::string& line) {
    static const std::map<std::string, Answer (*)(Harness&)> kQuestions{
        {"tree", tree}, {"journal", journal}, {"state", state}};
    static const std::map<std::string, void (Driver::*)()> kEvents{
        {"back", &Driver::back}, {"suspend", &Driver::suspend}, {"resume", &Driver::resume}};
    static const std::map<std::string, void (Driver::*)(Vec2)> kTouches{
        {"down", &Driver::down}, {"move", &Driver::move}, {"up", &Driver::up}};

    std::istringstream words(line);
    std::string command;
    words >> command;
    if (kQuestions.contains(command)) {
        read_arguments(words, command);
        return kQuestions.at(command)(game);
    }
    if (kEvents.contains(command)) {
        // Arguments are checked before the event is sent, so a refused command leaves the game as
        // it was.
        read_arguments(words, command);
        (game.*kEvents.at(command))();
    } else if (kTouches.contains(command)) {
        Vec2 point;
        read_arguments(words, command + " X Y", point.x, point.y);
        (game.*kTouches.at(command))(point);
    } else if (command == "wait") {
        double time = 0;
        read_arguments(words, "wait MS", time);
        if (time < 0 || Millis(time) > 24h * 365) throw std::invalid_argument("MS must be from 0 to a year");
        game.wait(Millis(time));
    } else if (command == "shot") {
        std::string file;
        // Takes the rest of the line, so a file name may contain spaces.
        if (!std::getline(words >> std::ws, file)) throw std::invalid_argument("Usage: shot FILE");
        if (!game.shot(std::filesystem::absolute(file))) throw std::runtime_error("Cannot write " + file);
    } else {
        throw std::invalid_argument("Unknown command \"" + command + "\"");
    }
    return {{"time", number(game.engine().now().count())}};
}

void serve(Options options) {
    guard_standard_streams();
    raise_open_file_limit();
    // Only the answers keep standard output; whatever else is printed goes to standard error.
    std::FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
    // Must follow the dup above, which keeps the original output open; the other way round,
    // answers would go to standard error as well.
    dup2(STDERR_FILENO, STDOUT_FILENO);

    if (options.data.empty()) options.data = user_data_folder();
    // Built after the redirection, so that nothing printed while the game starts can mix with the
    // answers.
    Harness game(options);
    for (std::string line; std::getline(std::cin, line);) {
        Answer answer;
        try {
            answer = carry_out(game, line);
        } catch (const std::exception& error) {
            // A failed command still gets its one line, and the loop goes on with the same game.
            answer = {{"error", error.what()}};
        }
        // Without an indent the JSON stays on one line, as line breaks within strings are escaped.
        // Invalid UTF-8 is replaced instead of throwing, which matters here, outside the try.
        std::fprintf(answers, "%s\n", answer.dump(-1, ' ', false, Answer::error_handler_t::replace).c_str());
        // A pipe is buffered in full, so without this a caller that waits for each answer before
        // its next command would wait for ever.
        std::fflush(answers);
    }
}

}  // namespace
}  // namespace nuffo

int main(int argc, char** argv) try {
    // When the parser gives no options, nothing is served and the exit code is 0.
    if (const auto options = nuffo::parse_options(nuffo::Program::playtest, argc, argv)) nuffo::serve(*options);
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
