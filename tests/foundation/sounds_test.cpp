/*
 * Checks the sound table against the files and the game's sound switches against what is really
 * playing. The table test walks through the rows and groups, and the others start sounds through
 * the game's sound object and read back channels, volumes and play counts. Music and other sounds
 * have separate switches that behave differently.
 */
#include "support/blank_game.h"

namespace nuffo {
namespace {

using testing::UnorderedElementsAre;

TEST(Sounds, EveryRowHasItsFileAndEveryVoiceItsRow) {
    TestEngine world;
    const SoundTable& table = sound_table();
    for (const auto& [id, row] : table.sounds) {
        EXPECT_TRUE(file_exists(world.engine().folders().resource / (row.file + ".ogg"))) << id;
    }
    for (const auto& [group, members] : table.groups) {
        for (const auto& id : members) EXPECT_TRUE(table.sounds.contains(id)) << group << ": " << id;
    }
    // The totals are pinned, so a row or group added to the table needs its number changed here
    // too.
    EXPECT_EQ(table.sounds.size(), 415u);
    EXPECT_EQ(table.groups.size(), 95u);
}

TEST(Sounds, SoundOffStopsAllButTheMusicAndIsSavedAtOnce) {
    BlankGame game;
    Sounds& sounds = game.context().sounds;
    // Loops without end, so it could not have stopped by itself before the final check.
    sounds.play_sound("fireplace", {.loops = kForever, .channel = channel::kFireplace});
    sounds.toggle_sound(false);
    // Read before any time passes, so the save must happen inside the switch call.
    EXPECT_FALSE(game.saved().sound);
    sounds.button_sound();
    // Switching on again brings back neither the fireplace nor the button sound asked for in
    // between.
    sounds.toggle_sound(true);
    EXPECT_THAT(game.playing(), UnorderedElementsAre("bg_music", "bg_VIP"));
}

TEST(Sounds, MusicRunsUnheardWhileItIsOff) {
    BlankGame game;
    Sounds& sounds = game.context().sounds;
    sounds.toggle_music(false);
    // Started while music is off, the track runs at volume 0. Turning music on raises the volume
    // to 1 without a second start, hence the count of one.
    sounds.bg_music("music_loop_map", kMusicFadeIn);
    game.wait(100ms);
    EXPECT_EQ(game.engine().audio().volume(channel::kBgMusic), 0);
    sounds.toggle_music(true);
    EXPECT_EQ(game.engine().audio().volume(channel::kBgMusic), 1);
    EXPECT_EQ(game.times_heard("music_loop_map"), 1);
}

TEST(Sounds, AVoiceKeepsItsChannelsVolumeAndAnEffectTakesTheTables) {
    BlankGame game;
    Audio& audio = game.engine().audio();
    audio.set_volume(30, 0.25);
    game.context().sounds.play_event_sound("e_aam", 30);
    // The event name stands for a group, and the sound played from it is e_aam_20. Its channel
    // keeps the 0.25 set above, while the effect below gets 0.4 from its row.
    EXPECT_EQ(audio.sound_id(30), "e_aam_20");
    EXPECT_EQ(audio.volume(30), 0.25);
    EXPECT_EQ(audio.volume(game.root().play_sound("bubble_03").channel()), 0.4);
}

}  // namespace
}  // namespace nuffo
