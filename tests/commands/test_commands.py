"""Runs the built programs as a person would: /usr/bin/python3 test_commands.py BUILD_FOLDER"""

import contextlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image

BUILD = Path(sys.argv.pop(1)).resolve()
GAME = BUILD / "nuffo-restaurant"
NO_DISPLAY = {name: value for name, value in os.environ.items()
              if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}


class InScratchFolder(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def playtest(self, commands, *options):
        data = tempfile.mkdtemp(dir=self.folder)
        done = subprocess.run([BUILD / "playtest", "--data", data, *options], input="\n".join(commands), text=True,
                              capture_output=True, cwd=self.folder, env=NO_DISPLAY, check=True)
        answers = [json.loads(line) for line in done.stdout.splitlines()]
        self.assertEqual(len(answers), len(commands))
        return answers


class Playtest(InScratchFolder):
    def test_the_same_seed_and_commands_give_the_same_journal_and_pixels(self):
        def run(seed):
            answers = self.playtest(["wait 1000", "down 240 180", "up 240 180", "wait 9000",
                                     "journal", "tree", "state", "shot screen.png"], "--seed", seed)
            return answers, (self.folder / "screen.png").read_bytes()
        first = run("7")
        self.assertEqual(first, run("7"))
        self.assertNotEqual(first[0], run("8")[0])

    def test_a_bad_command_is_answered_and_takes_no_time(self):
        bad = ["", "dance", "wait", "wait -5", "wait soon", "down 1", "up 1 2 3", "tree now", "shot /no/folder/a.png"]
        *refusals, last = self.playtest([*bad, "wait 500"])
        self.assertEqual([list(answer) for answer in refusals], [["error"]] * len(bad))
        self.assertEqual(last, {"time": 500})


class Options(InScratchFolder):
    def test_what_cannot_be_done_gets_one_line_and_a_failure(self):
        data = ["--data", self.folder]
        for options, word in [([*data, "--dance"], "--dance"), ([*data, "--set", "colour=1"], "colour"),
                              ([*data, "--set", "debug=maybe"], "debug"), ([*data, "--target", "moon"], "moon"),
                              ([*data, "--size", "12x"], "12x"), (["--data", "/proc/none"], "/proc/none"),
                              (data, "display")]:
            with self.subTest(word):
                done = subprocess.run([GAME, *options], capture_output=True, text=True, timeout=30,
                                      env={**NO_DISPLAY, "XDG_RUNTIME_DIR": str(self.folder)})
                self.assertNotEqual(done.returncode, 0)
                self.assertEqual(len(done.stderr.splitlines()), 1, done.stderr)
                self.assertIn(word, done.stderr)

    def test_help(self):
        self.assertIn("--fullscreen", subprocess.check_output([GAME, "--help"], text=True))


# Root opens and writes whatever the permission bits say; without its capabilities it is held to them as any owner is.
AS_OWNER = ["setpriv", "--bounding-set=-all", "--inh-caps=-all"] if os.geteuid() == 0 else []


class DataFolder(InScratchFolder):
    """One game at a time plays on a data folder."""

    def start_playtest(self, data):
        game = self.enterContext(subprocess.Popen([*AS_OWNER, BUILD / "playtest", "--data", data],
                                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                                  stderr=subprocess.DEVNULL, text=True, env=NO_DISPLAY))
        self.assertEqual(self.wait(game), {"time": 100}, "the first game is playing")
        return game

    def wait(self, game, ms=100):
        game.stdin.write(f"wait {ms}\n")
        game.stdin.flush()
        return json.loads(game.stdout.readline())

    def play(self, program, data, timeout):
        return subprocess.run([*AS_OWNER, program, "--data", data], input="wait 100\n", capture_output=True,
                              text=True, timeout=timeout, env=NO_DISPLAY)

    @staticmethod
    def entry(path):
        """What stands at a name, if anything, as its kind, inode and time, and what a file or a link holds."""
        if not os.path.lexists(path):
            return None
        status = path.lstat()
        held = os.readlink(path) if path.is_symlink() else \
            path.read_bytes() if path.is_file() and os.access(path, os.R_OK) else None
        return status.st_mode, status.st_ino, status.st_mtime_ns, held

    def snapshot(self, folder):
        return {path: self.entry(path) for path in sorted(folder.rglob("*"))}

    def assert_refused(self, data, before):
        for program in (BUILD / "playtest", GAME):
            with self.subTest(program.name):
                done = self.play(program, data, timeout=30)
                self.assertNotEqual(done.returncode, 0)
                self.assertEqual(done.stdout, "")
                self.assertEqual(len(done.stderr.splitlines()), 1, done.stderr)
                self.assertIn("Another game", done.stderr)
                self.assertIn(str(data), done.stderr)
                self.assertEqual(self.snapshot(data), before)

    def test_a_second_game_on_a_folder_in_use_says_so_and_changes_nothing(self):
        # What may befall the name game.lock, on which older builds held their lock, while a game plays.
        outside = self.folder / "outside"
        outside.mkdir()

        def link_outside(lock):
            lock.symlink_to(outside / "made")

        def unreadable(lock):
            lock.write_text("")
            lock.chmod(0)  # as another player's lock file is

        befalls = {"left by an older build": lambda lock: lock.write_text(""), "removed": lambda lock: None,
                   "a link to a missing file outside the folder": link_outside, "a pipe": os.mkfifo,
                   "a file that cannot be opened": unreadable}
        for befall, plant in befalls.items():
            with self.subTest(befall):
                data = self.folder / befall
                first = self.start_playtest(data)
                lock = data / "game.lock"
                lock.unlink(missing_ok=True)
                plant(lock)
                planted = self.entry(lock)
                # What a starting game would mend: a damaged save, a file where a folder should be, and a draft.
                (data / "documents/session.dat").write_text("not a save")
                shutil.rmtree(data / "temporary")
                (data / "temporary").write_text("in the way")
                (data / "documents/.session.dat.new").write_text("the draft of a save being written")
                before = self.snapshot(data)
                self.assert_refused(data, before)
                self.assertEqual(list(outside.iterdir()), [], "nothing is made through the link")
                self.assertEqual(self.wait(first), {"time": 200}, "the first game plays on")

                first.kill()
                first.wait(30)
                after = self.play(BUILD / "playtest", data, timeout=60)
                self.assertEqual(after.returncode, 0, after.stderr)
                self.assertEqual(json.loads(after.stdout), {"time": 100}, "a game after a killed one plays")
                self.assertTrue((data / "temporary").is_dir(), "and mends the folder as any game does")
                self.assertEqual(self.entry(lock), planted, "and leaves the name alone")
                self.assertEqual(list(outside.iterdir()), [])

    def test_a_folder_whose_top_cannot_be_written_plays_and_is_held(self):
        data = self.folder / "data"
        self.assertEqual(self.play(BUILD / "playtest", data, timeout=60).returncode, 0)
        (data / "documents/session.dat").unlink(missing_ok=True)
        data.chmod(0o555)
        self.addCleanup(data.chmod, 0o755)
        first = self.start_playtest(data)
        self.assert_refused(data, self.snapshot(data))
        self.assertEqual(self.wait(first, 1000), {"time": 1100})
        self.assertTrue((data / "documents/session.dat").is_file(), "the game saves")
        first.stdin.close()
        self.assertEqual(first.wait(30), 0)


class RealWindow(InScratchFolder):
    """The installed game, in a window of an X server that has no screen, and with no audio device."""

    @contextlib.contextmanager
    def running(self, command, **options):
        with subprocess.Popen(command, **options) as process:
            try:
                yield process
            finally:
                # A game that does not end when asked is ended, so that a fault cannot hang the test.
                process.terminate()
                try:
                    process.wait(30)
                except subprocess.TimeoutExpired:
                    process.kill()

    def setUp(self):
        super().setUp()
        server = self.enterContext(self.running(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "960x540x24", "-fbdir", self.folder],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True))
        # Under the sanitizers, the system's graphics and message-bus libraries keep memory that the game cannot
        # free; the tests in C++ look for the game's own leaks.
        self.environment = {**NO_DISPLAY, "DISPLAY": ":" + server.stdout.readline().strip(), "SDL_AUDIODRIVER": "none",
                            "ASAN_OPTIONS": "detect_leaks=0"}
        subprocess.run(["cmake", "--install", BUILD, "--prefix", self.folder / "installed"], check=True,
                       stdout=subprocess.DEVNULL)

    def start(self, data, **streams):
        self.data = self.folder / data
        self.game = self.enterContext(self.running(
            [self.folder / "installed/bin/nuffo-restaurant", "--size", "960x540", "--data", self.data],
            env=self.environment, cwd="/", **streams))

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True)

    def screen(self):
        dump = (self.folder / "Xvfb_screen0").read_bytes()
        return Image.frombytes("RGB", (960, 540), dump[-960 * 540 * 4:], "raw", "BGRX")

    def until(self, what, holds, step=lambda: None):
        deadline = time.monotonic() + 60
        while not holds():
            self.assertIsNone(self.game.poll(), "the game ended")
            self.assertLess(time.monotonic(), deadline, f"no sign of {what}")
            step()
            time.sleep(0.1)

    def saved(self):
        return json.loads((self.data / "documents/session.dat").read_text())

    def test_it_draws_answers_the_mouse_and_saves_when_it_is_closed(self):
        def shows_play_button():
            red, green, blue = self.screen().getpixel((440, 304))
            return green > 160 and red < 160 and blue < 120

        pressed = [0.0]

        def press_play_while_it_shows():
            if shows_play_button() and time.monotonic() > pressed[0] + 1:
                self.xdotool("mousemove", 480, 304, "click", 1)
                pressed[0] = time.monotonic()

        # The game's error stream as it may find it: as it was given, closed, or a pipe whose reader has gone. What
        # the game writes there, such as the line it starts with, neither ends it nor lands in a file or a connection
        # that it opened.
        reader, writer = os.pipe()
        os.close(reader)
        self.addCleanup(os.close, writer)
        for streams, name in [({}, "as given"), ({"preexec_fn": lambda: os.close(2)}, "closed"),
                              ({"stderr": writer}, "a pipe without a reader")]:
            with self.subTest(name):
                self.start(name, **streams)
                self.until("the title", shows_play_button)
                # The title may take a press only once it has come in: the button is pressed until it is gone.
                self.until("the restaurant",
                           lambda: not shows_play_button() and len(self.screen().getcolors(1 << 20)) > 5000,
                           press_play_while_it_shows)
                self.until("the guests seated", lambda: self.saved()["game_data"].get("tables_array"))
                (self.data / "documents/session.dat").unlink()
                self.game.terminate()
                self.assertEqual(self.game.wait(30), 0)
                self.assertTrue(self.saved()["game_data"]["tables_array"])


unittest.main()
