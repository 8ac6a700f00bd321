#!/usr/bin/env python3
"""The game in other languages, read through the dump's texts: German labels with LANGUAGE=de,
and, with a catalog that marks every word of the template, no word on any screen left
unmarked (a visible string that does not go through the translation call)."""
import gettext
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from session import Session

KLONDIKE = None
POT = None  # po/klondike.pot

# Every screen a player reaches without winning, as presses from the table; a dump after each.
TOUR = [
    ("tutorial, pages 1 to 6", ["press Button_2", "wait 0.5"] * 5 + ["press Button_0", "frames 2"]),
    ("pause menu", ["press Button_3", "wait 0.6"]),
    ("statistics", ["press Button_4", "wait 0.6"]),
    ("top scores", ["press Button_0", "wait 0.5", "press Button_5", "wait 0.6"]),
    ("settings", ["press Button_0", "wait 0.5", "tap 40 60", "wait 0.5",
                  "press Button_1", "wait 0.6"]),
    ("themes", ["press Button_8", "frames 2"]),
    ("rate", ["press Button_Close", "press Button_9", "wait 0.6"]),
    ("how to play", ["press Button_0", "press Button_10", "frames 2"]),
    ("daily calendar", ["press Button_close", "press Button_0", "wait 0.6",
                        "press Button_2", "wait 1"]),
    ("daily help", ["press Button_3", "wait 0.6"]),
    ("daily help, pages 2 and 3", ["press Button_2", "wait 0.5", "press Button_2", "wait 0.5"]),
    ("daily top 10", ["press Button_0", "wait 0.5", "press Button_5", "wait 0.6"]),
]

OPEN, CLOSE = "[[", "]]"


def marked_catalog(folder):
    """Every message of the template translated as itself between [[ and ]], line by line."""
    target = os.path.join(folder, "qq", "LC_MESSAGES")
    os.makedirs(target)
    english = subprocess.run(["msgen", POT], check=True, capture_output=True, text=True).stdout
    marked = subprocess.run(
        ["msgfilter", "--keep-header", "sed", "-e", f"s/^/{OPEN}/", "-e", f"s/$/{CLOSE}/"],
        input=english, check=True, capture_output=True, text=True).stdout
    subprocess.run(["msgfmt", "-o", os.path.join(target, "klondike.mo"), "-"],
                   input=marked, check=True, text=True)


def pool_names():
    """The simulated players' names of the daily top-10, as the game's source lists them."""
    source = os.path.join(os.path.dirname(POT), "..", "Classes", "daily", "LayerDailyTop.cpp")
    with open(source, encoding="utf-8") as f:
        pool = re.search(r"dailyNamePool = \{(.*?)\};", f.read(), re.S).group(1)
    return set(re.findall(r'"([^"]+)"', pool))


def unmarked(text):
    """What of a shown text no catalog entry produced: the words outside [[ ]]."""
    rest = ""
    while OPEN in text:
        before, _, after = text.partition(OPEN)
        rest += before
        text = after.partition(CLOSE)[2]
    return rest + text


def tour(language, data, locale_dir=None):
    """The title, the table and every screen of the tour: (screen, dump) pairs."""
    env = dict(os.environ, LANGUAGE=language, SDL_AUDIODRIVER="dummy")
    if locale_dir:
        env["KLONDIKE_LOCALE_DIR"] = locale_dir
    session = Session(KLONDIKE, data, seed=4, env=env)
    session.send("frames 2")
    seen = [("title", session.dump())]
    session.send("press Button_play", "wait 2")
    seen.append(("table and tutorial", session.dump()))
    for screen, presses in TOUR:
        session.send(*presses)
        seen.append((screen, session.dump()))
    assert session.close() == 0
    return seen


class Languages(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def test_german_desktop_reads_german_labels(self):
        screens = dict(tour("de", self.dir.name))
        self.assertIn("SPIELEN", screens["title"]["texts"])
        table = screens["table and tutorial"]["texts"]
        for word in ("PUNKTE", "Optionen", "Rückgängig", "Anleitung"):
            self.assertIn(word, table)
        self.assertIn("Statistik", screens["statistics"]["texts"])
        self.assertIn("Dezember", screens["daily calendar"]["texts"])

    def test_every_word_on_every_screen_goes_through_the_translation_call(self):
        locale = os.path.join(self.dir.name, "locale")
        marked_catalog(locale)
        data = os.path.join(self.dir.name, "data")
        screens = tour("qq", data, locale)
        layers = set()
        # Player and pool names are the players' words, not the game's.
        names = pool_names()
        self.assertIn("Angela", names)
        for screen, dump in screens:
            layers.update(dump["layers"])
            for text in dump["texts"]:
                if text in names:
                    continue
                with self.subTest(screen=screen, text=text):
                    self.assertFalse(any(c.isalpha() for c in unmarked(text)),
                                     f"not marked for translation: {text!r}")
        # The notice that progress cannot be saved, with its reason: a pipe at the save's name.
        blocked = os.path.join(self.dir.name, "blocked")
        os.makedirs(blocked)
        os.mkfifo(os.path.join(blocked, "engine_poker_rms_db"))
        notice = tour("qq", blocked, locale)[1][1]["texts"]
        self.assertIn(f"{OPEN}Progress cannot be saved:{CLOSE}", notice)
        for text in notice:
            self.assertFalse(any(c.isalpha() for c in unmarked(text)), text)
        for layer in ("LayerHelpTeach", "LayerPauseGame", "LayerStatisic", "LayerTop", "LayerSet",
                      "LayerThemes", "LayerRate", "LayerHowToPlay", "LayerDaily",
                      "LayerDailyHelp", "LayerDailyTop"):
            self.assertIn(layer, layers, "the tour no longer reaches every dialog")


def messages_at(locations):
    """The template's messages of the layout nodes named "file:path", in the order asked."""
    with open(POT, encoding="utf-8") as f:
        entries = f.read().split("\n\n")
    found = {}
    for entry in entries:
        where = " ".join(line[3:] for line in entry.splitlines() if line.startswith("#: "))
        id_line = re.search(r'^msgid "(.*)"$', entry, re.M)
        for location in locations:
            if id_line and location in where.split():
                found[location] = id_line.group(1).encode().decode("unicode_escape").encode(
                    "latin-1").decode("utf-8")
    return [found[location] for location in locations]


def catalogs():
    """Each shipped language's catalog, and the original words under ""."""
    folder = os.path.join(os.path.dirname(KLONDIKE), "..", "res", "locale")
    found = {"": gettext.NullTranslations()}
    for language in sorted(os.listdir(folder)):
        with open(os.path.join(folder, language, "LC_MESSAGES", "klondike.mo"), "rb") as f:
            found[language] = gettext.GNUTranslations(f)
    return found


class Terms(unittest.TestCase):
    """One word for one thing, in every language the game ships."""

    def test_every_text_that_names_the_auto_collect_button_uses_the_word_on_it(self):
        button, *texts = messages_at([
            "res/Scene8_Game.csb:Scene/Button_AutoCollect",
            "res/Layer_howtoplay.csb:Scene/Text_body_6",
            "res/Layer_howtoplay.csb:Scene/Text_body_7",  # the keys
            "res/Scene6_help.csb:Scene/Panel_ani/Node_6/Text_body",
        ])
        for language, catalog in catalogs().items():
            word = catalog.gettext(button).casefold()
            for text in texts:
                with self.subTest(language=language, text=text[:30]):
                    self.assertIn(word, catalog.gettext(text).casefold())

    def test_the_win_rate_reads_as_a_rate(self):
        rate = {"": "rate", "de": "quote", "es": "tasa", "fr": "taux", "pt_BR": "taxa",
                "ru": "доля"}
        caption, = messages_at(["res/Scene6_statisics.csb:Scene/Text_cap_5"])
        shipped = catalogs()
        self.assertEqual(set(shipped), set(rate), "a language without its word for a rate")
        for language, catalog in shipped.items():
            with self.subTest(language=language):
                self.assertIn(rate[language], catalog.gettext(caption).casefold())


if __name__ == "__main__":
    KLONDIKE = sys.argv.pop(1)
    POT = sys.argv.pop(1)
    if not shutil.which("msgfilter"):
        sys.exit("msgfilter (package gettext) is needed")
    unittest.main(verbosity=2)
