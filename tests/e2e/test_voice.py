"""The voice: with it on, a run is read aloud through espeak-ng into a PulseAudio null sink of the
test's own (speech samples made and played, the next letter after a wrong key, the next word,
the result); with it off, not a sample. The panel's voice rows store their settings, and a
picture of them in Uyghur (right to left) goes to voice-panel-ug.png."""

import json
import os
import shutil
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

import harness as h

SOUND_VARS = ("PULSE_SERVER", "SDL_AUDIODRIVER")


class SoundServer:
    """A PulseAudio server with a null sink as its default output, for as long as the `with`
    block lasts; the programs started meanwhile play into it."""

    def __init__(self):
        self.proc = None
        self.dir = None
        self.saved = {}

    def __enter__(self):
        self.dir = Path(tempfile.mkdtemp(prefix="zv-e2e-pulse-"))
        env = dict(os.environ, XDG_RUNTIME_DIR=str(self.dir),
                   PULSE_RUNTIME_PATH=str(self.dir / "pulse"),
                   PULSE_SERVER="unix:" + str(self.dir / "pulse" / "native"))
        self.proc = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--system=false", "--exit-idle-time=-1",
             "--disallow-exit", "--load=module-native-protocol-unix", "--log-target=stderr",
             "--log-level=error"], env=env, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, start_new_session=True)
        try:
            h.wait_until(lambda: subprocess.run(["pactl", "info"], env=env,
                                                capture_output=True).returncode == 0,
                         10, "the sound server")
            for cmd in (["pactl", "load-module", "module-null-sink", "sink_name=zv_voice",
                         "rate=48000", "channels=2"], ["pactl", "set-default-sink", "zv_voice"]):
                subprocess.run(cmd, env=env, check=True, capture_output=True, timeout=10)
        except BaseException:
            self.__exit__()
            raise
        self.saved = {k: os.environ.get(k) for k in SOUND_VARS}
        os.environ.update(PULSE_SERVER=env["PULSE_SERVER"], SDL_AUDIODRIVER="pulseaudio")
        return self

    def __exit__(self, *exc):
        for k, v in self.saved.items():
            if v is None:
                os.environ.pop(k, None)
            else:
                os.environ[k] = v
        if self.proc:
            h._end_group(self.proc)
        if self.dir:
            shutil.rmtree(self.dir, ignore_errors=True)
        return False


@unittest.skipUnless(shutil.which("pulseaudio") and shutil.which("pactl"), "no PulseAudio")
class VoiceTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = SoundServer().__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.server.__exit__()

    def bring_up(self, settings):
        self.home = h.temp_home()
        self.app = h.App(self.home, f"voice-{self._testMethodName}")
        self.addCleanup(h.remove_home, self.home)
        self.addCleanup(self.app.stop)
        h.bring_up(self.app, {"settings": settings})

    def voice(self):
        return self.app.state()["voice"]

    def wait_voice(self, check, what, timeout=8.0):
        return self.app.wait_state(lambda s: check(s["voice"]), what, timeout)["voice"]

    def press_text(self, text):
        self.app.type_text("en", text)

    def test_a_run_with_the_voice_on_is_read_aloud(self):
        self.bring_up({"lang": "en", "voice": True, "voiceWords": True})
        self.app.start_practice("bad cab", "en")
        v = self.wait_voice(lambda v: v["last"] == "bee, bad", "the first letter and word")
        self.assertEqual(v["lastLang"], "en")
        # The output opens by itself with the voice on; the null sink takes the samples.
        self.wait_voice(lambda v: v["produced"] > 2000 and v["played"] > 2000,
                        "speech samples made and played")

        # A wrong key names the letter due.
        said = self.voice()["utterances"]
        h.press([("KeyZ", False)])
        v = self.wait_voice(lambda v: v["utterances"] == said + 1, "the letter after a miss")
        self.assertEqual(v["last"], "bee")

        # The next word when it begins, then the result in the interface language.
        self.press_text("bad ")
        self.wait_voice(lambda v: v["last"] == "cab", "the next word")
        played = self.voice()["played"]
        self.press_text("cab")
        v = self.wait_voice(lambda v: "words per minute" in v["last"], "the result")
        self.assertRegex(v["last"], r"^\d+ words per minute, \d+ percent accuracy$")
        self.wait_voice(lambda v: v["played"] > played + 4000, "the result heard")

    def test_each_practice_language_is_spoken_in_its_own_voice(self):
        self.bring_up({"lang": "en", "voice": True})
        for lang, text, said in (("ug", "ئالما", "ئا"), ("ar", "باب", "باء"), ("tr", "çay", "çe")):
            with self.subTest(lang=lang):
                produced = self.voice()["produced"]
                self.app.start_practice(text, lang)
                v = self.wait_voice(lambda v: v["last"] == said and v["lastLang"] == lang,
                                    "the first letter's name")
                # espeak-ng has the language's voice: the name is synthesised.
                self.wait_voice(lambda v: v["produced"] > produced + 2000,
                                f"speech in the {lang} voice")

    def test_a_run_with_the_voice_off_makes_no_speech(self):
        self.bring_up({"lang": "en"})
        self.app.start_practice("bad cab", "en")
        h.press([("KeyZ", False)])
        self.press_text("bad cab")
        self.app.wait_state(lambda s: s["run"]["finished"], "the run to finish")
        time.sleep(1.5)  # as long as a sentence would take to come
        v = self.voice()
        self.assertEqual((v["on"], v["utterances"], v["produced"], v["played"]),
                         (False, 0, 0, 0))
        self.assertEqual(v["last"], "")


class VoiceRows(unittest.TestCase):
    """The panel's rows in the Uyghur interface: stored settings and the right-to-left look."""

    def setUp(self):
        self.home = h.temp_home()
        self.app = h.App(self.home, "voice-rows")
        self.addCleanup(h.remove_home, self.home)
        self.addCleanup(self.app.stop)
        h.bring_up(self.app, {"settings": {"lang": "ug"}})

    def click(self, r):
        gx, gy, _, _ = h.window_geometry(self.app.wid)
        h.run("xdotool", "mousemove", str(gx + int(r["x"] + r["w"] / 2)),
              str(gy + int(r["y"] + r["h"] / 2)), "click", "1")

    def reveal(self, name):
        body = self.app.rect("panel-body")
        gx, gy, _, _ = h.window_geometry(self.app.wid)
        for _ in range(30):
            time.sleep(0.15)
            r = self.app.rect(name)
            self.assertIsNotNone(r, f"{name} is not shown")
            if r["y"] >= body["y"] and r["y"] + r["h"] <= body["y"] + body["h"]:
                return r
            h.run("xdotool", "mousemove", str(gx + int(body["x"] + body["w"] / 2)),
                  str(gy + int(body["y"] + body["h"] / 2)), "click", "5")
        self.fail(f"{name} never came into view")

    def stored(self):
        return json.loads(self.app.data_file.read_text())["settings"]

    def test_the_voice_rows_store_their_settings_and_read_right_to_left(self):
        self.click(self.app.rect("btn-settings"))
        self.app.wait_state(lambda s: s["settingsPanel"]["open"], "the panel to open")
        time.sleep(0.5)
        self.reveal("set-voice-words")
        section = self.app.rect("set-voice")
        self.assertIsNotNone(section)
        for name in ("set-voice-on", "set-voice-rate", "set-voice-words"):
            r = self.app.rect(name)
            self.assertIsNotNone(r, name)
            # Mirrored: the controls stand at the section's left, the labels at its right.
            self.assertLess(r["x"] + r["w"] / 2, section["x"] + section["w"] / 2, name)

        self.click(self.app.rect("set-voice-on"))
        self.app.wait_state(lambda s: s["voice"]["on"], "the voice on")
        self.click(self.app.rect("set-voice-words"))
        self.app.wait_state(lambda s: s["voice"]["words"], "the next word on")
        # The rate slider's near end is its right one in a right-to-left window: the slowest.
        rate = self.app.rect("set-voice-rate")
        self.click(dict(rate, x=rate["x"] + rate["w"] - 6, w=4))
        self.app.wait_state(lambda s: s["voice"]["rate"] < 160, "a slower rate")
        stored = self.stored()
        self.assertEqual((stored["voice"], stored["voiceWords"]), (True, True))
        self.assertLess(stored["voiceRate"], 160)
        self.assertGreaterEqual(stored["voiceRate"], 80)
        h.run("xdotool", "mousemove", "0", "0")
        time.sleep(0.4)
        self.app.shot("voice-panel-ug")


if __name__ == "__main__":
    unittest.main()
