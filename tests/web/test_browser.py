#!/usr/bin/env python3
"""The browser build played in a headless Chromium through WebDriver, as a phone of 390 x 844
CSS pixels at 3x with touch: the title's pixels, Play by touch, a drag, the still table, a
reload that keeps the save and the game in progress, the page with the network cut, the
browser's language, the keys, the back gesture, the settings' Install entry, and a seeded
deal won by touch to the win dialog.

Usage: test_browser.py SITE_DIR SCREENSHOT_DIR"""
import gzip
import json
import os
import shutil
import sys
import tempfile
import time
import unittest
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "blackbox"))

from greedy_player import GreedyPlayer, play_to_the_end  # noqa: E402
from phone import SIDEWAYS_PHONE, Phone, Site, pixel, wait_until  # noqa: E402

SITE_DIR = None
SHOTS = None
TABLEAU = range(0, 7)
WASTE, STOCK = 11, 12
STOCK_BUTTON = (660, 1100)
CTRL = 2  # the DevTools protocol's bit for a held Ctrl
# 360 x 640 at 1x: the design shown at half its size.
SMALL_PHONE = {"deviceMetrics": {"width": 360, "height": 640, "pixelRatio": 1}, "touch": True}


def gold(rgb):
    r, g, b = rgb
    return r > 200 and g > 140 and b < 170 and r - b > 80


def green(rgb):
    r, g, b = rgb
    return g > r and g > b


def esc(phone):
    phone.key("Escape", "Escape", 27)


def open_table(phone):
    """Play pressed on the title, the tutorial of a first table closed; the table's dump."""
    phone.press("Button_play")
    dump = wait_until(lambda: (lambda d: d["table"] and d)(phone.dump()), 10, "the table")
    if "LayerHelpTeach" in phone.settled_dump()["layers"]:
        phone.press("Button_0")
        wait_until(lambda: "LayerHelpTeach" not in phone.dump()["layers"], 5, "no tutorial")
    return phone.settled_dump()


class APhoneSession(unittest.TestCase):
    """One phone, one profile, in order: title, table, drag, reload, offline."""

    @classmethod
    def setUpClass(cls):
        cls.site = Site(SITE_DIR)
        cls.phone = Phone()
        cls.phone.open(cls.site.url)

    @classmethod
    def tearDownClass(cls):
        cls.phone.quit()
        cls.site.stop()

    def test_1_title_fills_the_portrait_screen_letterboxed(self):
        time.sleep(1.5)  # the title's opening animation brings Play in
        shot = self.phone.screenshot_rgb(os.path.join(SHOTS, "web-title.png"))
        self.assertEqual(shot[:2], (1170, 2532), "the page draws at the phone's device pixels")
        # 720 x 1280 at 1.625 is 1170 x 2080: 226 rows of margin above and below.
        self.assertEqual(pixel(shot, 585, 100), (0, 0, 0), "the margin above is black")
        self.assertEqual(pixel(shot, 585, 2450), (0, 0, 0), "the margin below is black")
        self.assertTrue(green(pixel(shot, 20 * 1.625, 226 + 20 * 1.625)), "the cloth in the corner")
        play = pixel(shot, 230 * 1.625, 226 + 930 * 1.625)  # inside Play, left of its label
        self.assertTrue(gold(play), "Play is gold, got %s" % (play,))
        dump = self.phone.dump()
        self.assertEqual(dump["scene"], "LayerLogo")
        self.assertEqual(dump["buttons"], ["Button_play"])

    def test_2_back_key_on_the_title_asks_to_quit_and_the_title_stays(self):
        esc(self.phone)
        dump = wait_until(lambda: (lambda d: "onQuit" in d["sdk"] and d)(self.phone.dump()), 5,
                          "the quit request")
        self.assertTrue(self.phone.asking_to_quit(), "the quit box asks first")
        esc(self.phone)
        self.assertFalse(self.phone.asking_to_quit(), "Esc on the box stays")
        self.assertEqual(self.phone.dump()["scene"], "LayerLogo")

    def test_2b_every_sound_the_title_asked_for_decodes(self):
        # The title's first frame preloads the effects and starts the music: each is decoded
        # once by Web Audio (no sound device is needed for that).
        sounds = self.phone.driver.execute_async_script("""
            var done = arguments[arguments.length - 1];
            var paths = Array.from(EngineAudio.buffers.keys());
            Promise.all(Array.from(EngineAudio.buffers.values())).then(function(buffers) {
              done(paths.map(function(path, i) { return [path, !!buffers[i]]; }));
            });""")
        self.assertGreaterEqual(len(sounds), 16, "15 effects and the music")
        self.assertEqual([path for path, ok in sounds if not ok], [], "sounds that failed")
        self.assertIn("/res/music/bgm.ogg", [path for path, _ in sounds])

    def test_3_hidden_page_runs_no_frames_until_it_shows_again(self):
        # The title animates for ever (a few frames a second: its Play button's slow pulse):
        # frames run while it shows, none while it is hidden.
        set_visibility = ("Object.defineProperty(document, 'visibilityState',"
                          " {value: arguments[0], configurable: true});"
                          "document.dispatchEvent(new Event('visibilitychange'));")
        before = self.phone.frames_run()
        wait_until(lambda: self.phone.frames_run() > before, 5, "the title animating")
        self.phone.js(set_visibility, "hidden")
        time.sleep(0.2)
        hidden = self.phone.frames_run()
        time.sleep(2)
        self.assertEqual(self.phone.frames_run(), hidden, "no frame while hidden")
        self.phone.js(set_visibility, "visible")
        wait_until(lambda: self.phone.frames_run() > hidden, 5, "frames again once shown")

    def test_4_tap_on_play_deals_a_table_that_stands_still(self):
        dump = open_table(self.phone)
        table = dump["table"]
        self.assertEqual(dump["scene"], "LayerMainUI")
        self.assertEqual(sum(len(p) for p in table["piles"]), 52)
        self.assertEqual([len(table["piles"][i]) for i in TABLEAU], [1, 2, 3, 4, 5, 6, 7])
        self.assertEqual(table["steps"], 0)
        # Nothing moves and the clock has not started: after one look whether time shows,
        # no frame and no timer runs at all.
        time.sleep(1.5)
        still = self.phone.frames_run()
        time.sleep(3)
        self.assertEqual(self.phone.frames_run(), still, "an idle table runs no frames")
        self.phone.screenshot_rgb(os.path.join(SHOTS, "web-table.png"))

    def test_5_drag_moves_a_card_onto_a_column(self):
        player = GreedyPlayer()
        dump = self.phone.settled_dump()
        for _ in range(30):
            command = player.next_command(dump["table"])
            self.assertIsNotNone(command, "the deal offers a move within a pass of the stock")
            before = dump["table"]["piles"]
            self.phone.play(command)
            dump = self.phone.settled_dump()
            if command.startswith("drag"):
                break
        else:
            self.fail("no drag within 30 moves")
        after = dump["table"]["piles"]
        moved = [i for i in range(13) if len(after[i]) != len(before[i])]
        self.assertEqual(len(moved), 2, "one pile gave cards to another")
        source, target = sorted(moved, key=lambda i: len(after[i]) - len(before[i]))
        count = len(before[source]) - len(after[source])
        self.assertEqual(after[target][-count:][0]["rank"], before[source][-count]["rank"])
        self.assertGreater(dump["table"]["steps"], 0)
        self.__class__.played = dump

    def test_5b_the_canvas_kept_between_frames_is_what_a_whole_repaint_draws(self):
        # Frames paint only where they differ from the last one: after the deal, the drags and
        # the draws so far, the picture must be the one painting everything gives.
        self.phone.tap(*STOCK_BUTTON)
        self.phone.settled_dump()
        differing = self.phone.js("""
            var canvas = EngineHost.canvas, c = EngineCanvas.context;
            var kept = c.getImageData(0, 0, canvas.width, canvas.height).data;
            Module._engineRepaintWhole();
            var whole = c.getImageData(0, 0, canvas.width, canvas.height).data, n = 0;
            for (var i = 0; i < whole.length; i += 4) {
              if (whole[i] !== kept[i] || whole[i + 1] !== kept[i + 1] ||
                  whole[i + 2] !== kept[i + 2]) n++;
            }
            return n;""")
        self.assertEqual(differing, 0, "pixels the frames left stale")

    def test_6_reload_keeps_the_save_and_the_game_in_progress(self):
        before = self.phone.settled_dump()
        wait_until(lambda: self.phone.js("return window.klondikeSavesSettled();"), 10,
                   "the saves written back to IndexedDB")
        self.phone.reload()
        self.assertEqual(self.phone.dump()["scene"], "LayerLogo")
        self.phone.press("Button_play")
        after = self.phone.settled_dump()
        for field in ["teachIndex", "lastAllDays", "statisticsData", "statisticsData1Card"]:
            self.assertEqual(after["data"][field], before["data"][field], field)
        self.assertNotIn("LayerHelpTeach", after["layers"], "the tutorial was seen, and saved")
        table, kept = after["table"], before["table"]
        self.assertTrue(table["resumed"], "the game in progress comes back")
        for field in ["piles", "dealRecord", "steps", "score", "drawsLeft", "passesLeft",
                      "gameModeID", "undoEnabled"]:
            self.assertEqual(table[field], kept[field], field)

    def test_7_page_starts_with_the_network_cut(self):
        self.phone.wait_until_controlled()
        self.site.stop()
        self.__class__.site = Site(SITE_DIR)  # a new port: tearDown stops that one
        self.phone.reload()
        dump = self.phone.dump()
        self.assertEqual(dump["scene"], "LayerLogo")
        self.phone.press("Button_play")
        self.assertEqual(self.phone.settled_dump()["scene"], "LayerMainUI")


def art_decoded(phone):
    """The files the page's pictures were decoded from."""
    return phone.js("return EngineCanvas.files.filter(function(f) { return !!f; });")


def kept_offline(phone, name):
    return phone.driver.execute_async_script(
        "var done = arguments[1];"
        "caches.match(arguments[0]).then(function(hit) { done(!!hit); });", name)


def fetched(phone, name):
    return phone.js("var name = '/' + arguments[0];"
                    "return performance.getEntriesByType('resource').some(function(e) {"
                    " return e.name.endsWith(name); });", name)


class BArtForTheScreen(unittest.TestCase):
    """A screen showing the design more than 1.1 times its size fetches and draws the
    twice-sized art, and not the design-sized copies of those pictures; a smaller one fetches
    those and never the twice-sized art."""

    def test_each_screen_fetches_the_one_set_of_art_it_draws(self):
        site = Site(SITE_DIR)
        try:
            for emulation, art, other in [(None, "2x", "1x"), (SMALL_PHONE, "1x", "2x")]:
                phone = Phone(**({"emulation": emulation} if emulation else {}))
                try:
                    phone.open(site.url)
                    files = art_decoded(phone)
                    self.assertTrue(files, "pictures decoded")
                    self.assertTrue(fetched(phone, "klondike-%s.data" % art), art)
                    self.assertFalse(fetched(phone, "klondike-%s.data" % other), other)
                    if art == "2x":
                        # The big backgrounds are painted once, at the design's size.
                        self.assertIn("/2x/res/ui/btn_play.png", files)
                        time.sleep(1.5)
                        phone.screenshot_rgb(os.path.join(SHOTS, "web-title-3x.png"))
                        open_table(phone)
                        phone.screenshot_rgb(os.path.join(SHOTS, "web-table-3x.png"))
                        # A window made small after the load draws the copies it has smaller.
                        phone.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                            "width": 360, "height": 640, "deviceScaleFactor": 1,
                            "mobile": True})
                        phone.press("Button_1")
                        wait_until(lambda: "LayerSet" in phone.dump()["layers"], 5, "settings")
                        time.sleep(0.6)
                        self.assertNotIn("image not found", " ".join(phone.log()))
                        shot = phone.screenshot_rgb(os.path.join(SHOTS, "web-settings-small.png"))
                        # Half the design's size: the music switch, on, at (560, 1030).
                        self.assertTrue(green(pixel(shot, 280, 640 - 515)),
                                        "the music switch is drawn")
                        # Launched again offline on a small screen, the page draws the set it
                        # kept rather than ask for the one it never fetched.
                        phone.wait_until_controlled()
                        wait_until(lambda: kept_offline(phone, "klondike-2x.data"), 10,
                                   "the twice-sized art kept offline")
                        phone.quit(keep_profile=True)
                        phone = Phone(emulation=SMALL_PHONE, profile=phone.profile)
                        site.stop()
                        phone.open(site.url)
                        site = Site(SITE_DIR)  # for the stop below
                        self.assertIn("/2x/res/ui/btn_play.png", art_decoded(phone))
                        time.sleep(1.5)  # the title's opening animation brings Play in
                        phone.press("Button_play")
                        self.assertEqual(phone.settled_dump()["scene"], "LayerMainUI")
                    else:
                        self.assertFalse(any(f.startswith("/2x/") for f in files), files)
                        # Fetched before the service worker ran, its set is kept offline too.
                        phone.wait_until_controlled()
                        wait_until(lambda: kept_offline(phone, "klondike-1x.data"), 10,
                                   "the art kept offline")
                        site.stop()
                        site = Site(SITE_DIR)  # a new port: the old one no longer answers
                        phone.reload()
                        phone.press("Button_play")
                        self.assertEqual(phone.settled_dump()["scene"], "LayerMainUI")
                finally:
                    phone.quit()
        finally:
            site.stop()


class BInstallable(unittest.TestCase):
    def test_the_browser_reads_the_manifest_and_may_offer_to_install_the_game(self):
        site = Site(SITE_DIR)
        phone = Phone()
        try:
            phone.open(site.url)
            manifest = phone.driver.execute_cdp_cmd("Page.getAppManifest", {})
            self.assertEqual(manifest["errors"], [])
            self.assertEqual(phone.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {}),
                             {"installabilityErrors": []})
            icons = json.loads(manifest["data"])["icons"]
            self.assertIn("maskable", [icon.get("purpose") for icon in icons])
        finally:
            phone.quit()
            site.stop()


# Headless Chromium makes a real install offer for the page when it likes: held back before
# the page sees it, so that the test's own offers are the only ones.
NO_REAL_OFFER = """
window.addEventListener('beforeinstallprompt', function(event) {
  if (event.isTrusted) event.stopImmediatePropagation();
}, true);
"""
# What a browser that can install the page fires, with a prompt() that counts its calls.
OFFER_INSTALL = """
var offer = new Event('beforeinstallprompt', {cancelable: true});
window.installAsked = 0;
offer.prompt = function() { window.installAsked++; return Promise.resolve(); };
offer.userChoice = Promise.resolve({outcome: 'accepted', platform: 'web'});
window.dispatchEvent(offer);
return offer.defaultPrevented;
"""


def phone_without_real_offers(**kwargs):
    phone = Phone(**kwargs)
    phone.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                 {"source": NO_REAL_OFFER})
    return phone


def open_settings(phone):
    phone.press("Button_1")
    wait_until(lambda: "LayerSet" in phone.dump()["layers"], 5, "the settings")
    time.sleep(0.6)  # its opening effect


class BInstallOffer(unittest.TestCase):
    """The settings show Install only while the browser offers to install the page."""

    def test_an_offer_shows_install_in_the_settings_and_pressing_it_asks_the_browser(self):
        site = Site(SITE_DIR)
        phone = phone_without_real_offers()
        try:
            phone.open(site.url)
            open_table(phone)
            open_settings(phone)
            self.assertIsNone(phone.widget_centre("Button_13"), "no offer, no entry")
            self.assertTrue(phone.js(OFFER_INSTALL), "the browser's own offer bar is held back")
            wait_until(lambda: phone.widget_centre("Button_13"), 5, "the Install entry")
            phone.screenshot_rgb(os.path.join(SHOTS, "web-settings-install.png"))
            phone.press("Button_13")
            self.assertEqual(phone.js("return window.installAsked;"), 1)
            wait_until(lambda: not phone.widget_centre("Button_13"), 5, "the offer used up")
            self.assertEqual(phone.dump()["layers"][-1], "LayerSet", "the settings stay")
        finally:
            phone.quit()
            site.stop()

    def test_an_offer_made_before_the_game_runs_shows_on_the_landscape_settings(self):
        site = Site(SITE_DIR)
        phone = phone_without_real_offers(emulation=SIDEWAYS_PHONE)
        try:
            phone.driver.get(site.url)
            phone.js(OFFER_INSTALL)
            phone.wait_first_frame()
            open_table(phone)
            open_settings(phone)
            self.assertTrue(phone.widget_centre("Button_13"))
            phone.screenshot_rgb(os.path.join(SHOTS, "web-settings-install-landscape.png"))
        finally:
            phone.quit()
            site.stop()


class BFrenchPhone(unittest.TestCase):
    def test_a_browser_asking_for_french_gets_the_french_title_and_page(self):
        site = Site(SITE_DIR)
        phone = Phone(language="fr-FR")
        try:
            phone.open(site.url)
            self.assertIn("Touchez Jouer pour distribuer", phone.dump()["texts"])
            self.assertEqual(phone.js("return document.documentElement.lang;"), "fr")
            # The next loading screen, before the game runs, speaks the game's language.
            phone.reload()
            self.assertEqual(phone.js("return document.getElementById('status').textContent;"),
                             "Chargement…")
        finally:
            phone.quit()
            site.stop()


class BDesktopBrowser(unittest.TestCase):
    def test_a_mouse_click_on_play_deals_the_landscape_table_in_a_wide_window(self):
        site = Site(SITE_DIR)
        phone = Phone(emulation=None)
        try:
            phone.driver.set_window_size(1000, 600)
            phone.open(site.url)
            # Letterboxed in landscape: a click in a margin (beside the picture when the page is
            # wider than 16:9, else above it) touches nothing, one on Play deals the landscape
            # table.
            width, height = phone.js("var r = document.getElementById('klondike')"
                                     ".getBoundingClientRect(); return [r.width, r.height];")
            phone.click(*((-10, 360) if width * 720 > height * 1280 else (640, 725)))
            time.sleep(0.3)
            self.assertEqual(phone.dump()["scene"], "LayerLogo")
            phone.click(*phone.widget_centre("Button_play"))
            table = wait_until(lambda: phone.dump()["table"], 10, "the table")
            self.assertEqual(table["layout"], "landscape")
        finally:
            phone.quit()
            site.stop()


class BLaptopKeys(unittest.TestCase):
    """A keyboard's keys (a laptop's, or one on a tablet) reach the table as the desktop's
    shortcuts, and the browser keeps its own keys."""

    def test_shortcuts_play_and_the_browsers_own_keys_stay_the_browsers(self):
        site = Site(SITE_DIR)
        phone = Phone()
        try:
            phone.open(site.url)
            dealt = open_table(phone)["table"]
            waste = lambda: len(phone.dump()["table"]["piles"][WASTE])  # noqa: E731
            phone.key("d", "KeyD", 68)
            wait_until(lambda: waste() > 0, 5, "D to draw")
            drawn = phone.settled_dump()["table"]
            phone.key("z", "KeyZ", 90, CTRL)
            wait_until(lambda: phone.settled_dump()["table"]["piles"] == dealt["piles"], 5,
                       "Ctrl+Z to take the draw back")
            phone.key("y", "KeyY", 89, CTRL)
            wait_until(lambda: phone.settled_dump()["table"]["piles"] == drawn["piles"], 5,
                       "Ctrl+Y to draw again")
            # Whether the page kept each key from the browser (its default action prevented).
            kept = phone.js("""
                return arguments[0].map(function(k) {
                  var down = new KeyboardEvent('keydown', {key: k[0], ctrlKey: k[1],
                                                           cancelable: true});
                  window.dispatchEvent(down);
                  window.dispatchEvent(new KeyboardEvent('keyup', {key: k[0], ctrlKey: k[1]}));
                  return [k[0] + (k[1] ? ' with Ctrl' : ''), down.defaultPrevented];
                });""", [["F5", False], ["r", True], ["F11", False], ["h", False],
                         [" ", False], ["Escape", False]])
            self.assertEqual(dict(kept), {"F5": False, "r with Ctrl": False, "F11": False,
                                          "h": True, " ": True, "Escape": True})
        finally:
            phone.quit()
            site.stop()


class DBackGesture(unittest.TestCase):
    """The page's history going back (a phone's back gesture, the browser's Back button) is the
    game's back key on the title, the table and a dialog; the page is left only on the quit
    box's yes, and then for the page before it."""

    @classmethod
    def setUpClass(cls):
        cls.site = Site(SITE_DIR)
        cls.phone = Phone()
        cls.page_before = cls.phone.driver.current_url
        cls.phone.open(cls.site.url)

    @classmethod
    def tearDownClass(cls):
        cls.phone.quit()
        cls.site.stop()

    def back(self):
        self.phone.js("history.back();")

    def state(self):
        return self.phone.dump()["layers"], self.phone.asking_to_quit()

    def assert_still_here(self):
        self.assertTrue(self.phone.driver.current_url.startswith(self.site.url))
        self.assertTrue(self.phone.js("return !!(history.state && history.state.engine);"),
                        "the game's own history entry is back for the next gesture")

    def test_1_on_the_title_it_asks_to_quit_and_a_second_back_stays(self):
        self.back()
        wait_until(self.phone.asking_to_quit, 5, "the quit box")
        self.assert_still_here()
        self.assertEqual(self.phone.dump()["scene"], "LayerLogo")
        self.back()
        wait_until(lambda: not self.phone.asking_to_quit(), 5, "the box gone")
        self.assert_still_here()
        self.assertEqual(self.phone.dump()["scene"], "LayerLogo")

    def test_2_on_the_table_it_asks_and_a_tap_beside_the_box_plays_on(self):
        before = open_table(self.phone)
        self.back()
        wait_until(self.phone.asking_to_quit, 5, "the quit box")
        self.assert_still_here()
        self.phone.tap(360, 1000)  # on the tableau, above the box
        wait_until(lambda: not self.phone.asking_to_quit(), 5, "the box gone")
        after = self.phone.settled_dump()
        self.assertEqual(after["table"]["piles"], before["table"]["piles"],
                         "the tap answered the box and did not reach the cards")

    def test_3_on_a_dialog_it_does_what_the_back_key_does_there(self):
        self.phone.press("Button_3")
        wait_until(lambda: "LayerPauseGame" in self.phone.dump()["layers"], 5, "the menu")
        opened = self.state()
        esc(self.phone)
        by_key = wait_until(lambda: (lambda s: s != opened and s)(self.state()), 5,
                            "the back key's answer")
        # Back to the open menu, then the gesture.
        if by_key[1]:
            esc(self.phone)
        if "LayerPauseGame" not in self.phone.dump()["layers"]:
            self.phone.press("Button_3")
        wait_until(lambda: self.state() == opened, 5, "the menu open again")
        self.back()
        by_gesture = wait_until(lambda: (lambda s: s != opened and s)(self.state()), 5,
                                "the gesture's answer")
        self.assertEqual(by_gesture, by_key)
        self.assert_still_here()

    def test_4_yes_on_the_quit_box_leaves_for_the_page_before(self):
        for _ in range(3):
            if self.phone.asking_to_quit():
                break
            self.back()
            time.sleep(0.5)
        self.assertTrue(self.phone.asking_to_quit())
        self.phone.tap(360, 640)  # the box
        wait_until(lambda: self.phone.driver.current_url == self.page_before, 10,
                   "the page before the game")


class ServedCompressed(unittest.TestCase):
    def test_big_files_go_out_gzipped_to_a_browser_that_takes_gzip(self):
        site = Site(SITE_DIR)
        try:
            with open(os.path.join(SITE_DIR, "klondike.wasm"), "rb") as f:
                wasm = f.read()
            for encoding, compressed in [("gzip, deflate, br", True), ("identity", False)]:
                request = urllib.request.Request(site.url + "klondike.wasm",
                                                 headers={"Accept-Encoding": encoding})
                with urllib.request.urlopen(request) as answer:
                    body = answer.read()
                    self.assertEqual(answer.headers["Content-Type"], "application/wasm")
                    self.assertEqual(answer.headers.get("Content-Encoding") == "gzip", compressed)
                self.assertEqual(gzip.decompress(body) if compressed else body, wasm)
        finally:
            site.stop()


class EUpdateNotice(unittest.TestCase):
    """A new build published while the game is open: the page says so, and its button reloads
    into the new version with the game in progress kept."""

    def test_a_new_build_offers_a_reload_that_keeps_the_game(self):
        with tempfile.TemporaryDirectory() as folder:
            site_dir = os.path.join(folder, "site")
            shutil.copytree(SITE_DIR, site_dir)
            site = Site(site_dir)
            phone = Phone()
            try:
                phone.open(site.url)
                phone.wait_until_controlled()
                player = GreedyPlayer()
                played = open_table(phone)["table"]
                while played["steps"] == 0:
                    phone.play(player.next_command(played))
                    played = phone.settled_dump()["table"]
                self.assertTrue(phone.js("return document.getElementById('update').hidden;"),
                                "no notice before a new build")
                with open(os.path.join(site_dir, "sw.js"), "a") as f:
                    f.write("\n// the next build\n")
                phone.js("navigator.serviceWorker.getRegistration().then("
                         "function(r) { r.update(); });")
                wait_until(lambda: phone.js("return !document.getElementById('update').hidden;"),
                           20, "the notice of the new version")
                self.assertEqual(phone.js("return document.getElementById('update-text')"
                                          ".textContent;"), "A new version is ready")
                phone.js("window.klondikeOldPage = true;")
                wait_until(lambda: phone.js("return window.klondikeSavesSettled();"), 10,
                           "the saves in IndexedDB")
                phone.driver.find_element("id", "update-reload").click()
                wait_until(lambda: not phone.js("return !!window.klondikeOldPage;"), 20,
                           "the page loaded again")
                phone.wait_first_frame()
                self.assertTrue(phone.js("return document.getElementById('update').hidden;"))
                phone.press("Button_play")
                resumed = phone.settled_dump()["table"]
                self.assertTrue(resumed["resumed"], "the game in progress goes on")
                self.assertEqual(resumed["piles"], played["piles"])
            finally:
                phone.quit()
                site.stop()


class CWonDeal(unittest.TestCase):
    """A fresh phone plays seeded deals by touch with the greedy player until one is won:
    upright, and turned on its side, where the page gets the landscape table."""

    def test_a_seeded_deal_is_won_by_touch_and_reaches_the_win_dialog(self):
        self.win_a_deal(Phone, "web-won.png", "portrait")

    def test_a_phone_on_its_side_wins_a_deal_on_the_landscape_table(self):
        self.win_a_deal(lambda: Phone(emulation=SIDEWAYS_PHONE), "web-won-sideways.png",
                        "landscape")

    def win_a_deal(self, make_phone, picture, layout):
        site = Site(SITE_DIR)
        try:
            for seed in range(1, 6):
                phone = make_phone()
                try:
                    phone.open(site.url + "?seed=%d" % seed)
                    dealt = open_table(phone)
                    self.assertEqual(dealt["table"]["layout"], layout)
                    dump = self.play_greedily(phone, dealt)
                    if not dump["table"]["isGameOver"]:
                        continue
                    final = wait_until(
                        lambda: (lambda d: "LayerWinEngine" in d["layers"] and d)(phone.dump()),
                        15, "the win dialog")
                    phone.screenshot_rgb(os.path.join(SHOTS, picture))
                finally:
                    phone.quit()
                self.check_won(final)
                return
            self.fail("the greedy player won none of the deals of seeds 1 to 5")
        finally:
            site.stop()

    def test_turning_the_phone_mid_game_lays_the_table_out_sideways_and_back(self):
        site = Site(SITE_DIR)
        phone = Phone()
        try:
            phone.open(site.url + "?seed=3")
            upright = open_table(phone)
            turn = ("Emulation.setDeviceMetricsOverride",
                    {"width": 844, "height": 390, "deviceScaleFactor": 3, "mobile": True})
            phone.driver.execute_cdp_cmd(*turn)
            sideways = wait_until(
                lambda: (lambda d: d["table"]["layout"] == "landscape" and d)(phone.dump()), 10,
                "the landscape table")
            cards = lambda d: [[(c["rank"], c["suit"], c["open"]) for c in p]  # noqa: E731
                               for p in d["table"]["piles"]]
            self.assertEqual(cards(sideways), cards(upright), "the same game")
            stock = sideways["table"]["piles"][STOCK][-1]
            self.assertEqual((stock["x"], stock["y"]), (125, 640))
            phone.screenshot_rgb(os.path.join(SHOTS, "web-turned.png"))
            # A tap on the landscape stock draws.
            phone.tap(125, 640)
            wait_until(lambda: phone.dump()["table"]["piles"][WASTE], 5, "a card drawn")
        finally:
            phone.quit()
            site.stop()

    def play_greedily(self, phone, dump):
        def play(command):
            phone.play(command)
            if command == "press Button_AutoCollect":
                wait_until(lambda: phone.dump()["table"]["isGameOver"], 20, "the collect")
            return phone.settled_dump()
        return play_to_the_end(dump, play, budget=600)

    def check_won(self, dump):
        table = dump["table"]
        self.assertEqual([len(p) for p in table["piles"]], [0] * 7 + [13] * 4 + [0, 0])
        self.assertTrue(table["isGameOver"])
        self.assertEqual(dump["layers"][-1], "LayerWinEngine")
        data = dump["data"]
        self.assertEqual(data["statisticsData"][0], 1, "one game won")
        self.assertEqual(data["highScore"], table["score"])


if __name__ == "__main__":
    SITE_DIR, SHOTS = sys.argv[1], sys.argv[2]
    del sys.argv[1:3]
    os.makedirs(SHOTS, exist_ok=True)
    unittest.main(verbosity=2)
