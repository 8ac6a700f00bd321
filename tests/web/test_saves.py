#!/usr/bin/env python3
"""The browser build's saves in a headless Chromium: one tab plays while a second waits and may
take the game over (the first then writes nothing more and says so), and a browser that keeps
nothing (site data blocked, IndexedDB failing or absent, its storage full) still starts the
game, which says that progress cannot be saved.

Usage: test_saves.py SITE_DIR"""
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from phone import Phone, Site, wait_until  # noqa: E402

SITE_DIR = None
NOT_KEPT = "the browser keeps no data for this page"
# Counts the page's calls of navigator.storage.persist, set before the page's own scripts run.
COUNT_PERSIST = """
    window.persistAsked = 0;
    if (navigator.storage && navigator.storage.persist) {
      var persist = navigator.storage.persist.bind(navigator.storage);
      navigator.storage.persist = function() { window.persistAsked++; return persist(); };
    }"""


def open_table(phone):
    """Play pressed on the title, the tutorial of a first table closed; the table's dump."""
    phone.press("Button_play")
    wait_until(lambda: phone.dump()["table"], 10, "the table")
    if "LayerHelpTeach" in phone.settled_dump()["layers"]:
        phone.press("Button_0")
        wait_until(lambda: "LayerHelpTeach" not in phone.dump()["layers"], 5, "no tutorial")
    return phone.settled_dump()


def notice(phone):
    """The words that progress cannot be saved, as the table shows them, or None."""
    texts = phone.dump()["texts"]
    return next((text for text in texts if text == NOT_KEPT), None)


def panel(phone):
    """The page's word over the game, or None while it is hidden."""
    return phone.js("var p = document.getElementById('elsewhere');"
                    "return p.classList.contains('gone') ? null :"
                    "  document.getElementById('elsewhere-text').textContent;")


class TwoTabs(unittest.TestCase):
    def test_a_second_tab_waits_and_takes_the_game_over_from_the_first(self):
        site = Site(SITE_DIR)
        phone = Phone()
        try:
            phone.open(site.url)
            dealt = open_table(phone)["table"]
            wait_until(lambda: phone.js("return window.klondikeSavesSettled();"), 10,
                       "the deal kept in IndexedDB")
            first = phone.driver.current_window_handle

            phone.driver.switch_to.new_window("tab")
            phone.driver.get(site.url)
            wait_until(lambda: panel(phone), 10, "the word that the game is open elsewhere")
            self.assertEqual(panel(phone), "The game is open in another tab")
            self.assertIsNone(phone.js("return window.klondikeFirstFrameAt;"), "no game here")

            phone.js("document.getElementById('elsewhere-button').click();")
            phone.wait_first_frame()
            phone.press("Button_play")
            taken = phone.settled_dump()["table"]
            self.assertTrue(taken["resumed"], "the first tab's game goes on here")
            self.assertEqual(taken["dealRecord"], dealt["dealRecord"])

            phone.driver.switch_to.window(first)
            wait_until(lambda: panel(phone), 10, "the first tab saying it stopped")
            self.assertIn("no longer saves", panel(phone))
            # What this tab writes now stays in its memory.
            self.assertFalse(phone.js("FS.writeFile('/save/late', 'x'); EngineSaves.persist();"
                                      "return EngineSaves.syncing;"))
        finally:
            phone.quit()
            site.stop()


class StorageRefused(unittest.TestCase):
    def check_plays_and_says_so(self, cases):
        for name, script, prefs, quota in cases:
            with self.subTest(name):
                site = Site(SITE_DIR)
                phone = Phone(prefs=prefs)
                try:
                    phone.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                                 {"source": COUNT_PERSIST + script})
                    if quota is not None:
                        phone.driver.execute_cdp_cmd("Storage.overrideQuotaForOrigin", {
                            "origin": site.url.rstrip("/"), "quotaSize": quota})
                    phone.open(site.url)
                    table = open_table(phone)
                    self.assertEqual(table["scene"], "LayerMainUI")
                    # A full storage never answers: the game waits 10 s for it.
                    wait_until(lambda: notice(phone), 20, "the notice on the table")
                    # The browser's log is handed out once: gathered as it comes.
                    log = []

                    def logged(words):
                        log.extend(phone.log())
                        return any(words in line for line in log)
                    wait_until(lambda: logged("saves: "), 5, "the reason in the console")
                    if quota is not None:
                        wait_until(lambda: logged("no offline copy"), 20,
                                   "the offline copy reported")
                finally:
                    phone.quit()
                    site.stop()

    def test_a_browser_that_keeps_nothing_starts_the_game_and_says_so(self):
        fail_open = """
            IDBFactory.prototype.open = function() {
              var request = {};
              setTimeout(function() {
                request.error = new DOMException('no room', 'UnknownError');
                if (request.onerror) request.onerror({preventDefault: function() {}});
              }, 0);
              return request;
            };"""
        self.check_plays_and_says_so([
            ("no IndexedDB",
             "Object.defineProperty(window, 'indexedDB', {value: undefined});", None, None),
            ("IndexedDB refusing at once",
             "IDBFactory.prototype.open = function() { throw new DOMException('no', 'SecurityError'); };",
             None, None),
            ("IndexedDB failing", fail_open, None, None),
            ("site data blocked", "", {"profile.default_content_setting_values.cookies": 2}, None),
            ("the browser's storage full", "", None, 1000),
        ])

    def test_kept_saves_ask_the_browser_once_to_keep_them(self):
        site = Site(SITE_DIR)
        phone = Phone()
        try:
            phone.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                         {"source": COUNT_PERSIST})
            phone.open(site.url)
            open_table(phone)
            phone.tap(660, 1100)  # the stock: a step, kept again
            phone.settled_dump()
            wait_until(lambda: phone.js("return window.klondikeSavesSettled();"), 10,
                       "the saves kept")
            self.assertIsNone(notice(phone))
            self.assertEqual(phone.js("return window.persistAsked;"), 1)
        finally:
            phone.quit()
            site.stop()


if __name__ == "__main__":
    SITE_DIR = sys.argv.pop(1)
    unittest.main(verbosity=2)
