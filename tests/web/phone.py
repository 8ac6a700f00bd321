"""A headless Chromium as a phone (390 x 844 CSS pixels at 3x, touch) on the browser build,
served on localhost: touches and drags in design coordinates, the game's dump, screenshots read
as pixels. Used by the browser test and by bench/web-measure."""
import importlib.machinery
import importlib.util
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.chrome.service import Service

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
PHONE = {"deviceMetrics": {"width": 390, "height": 844, "pixelRatio": 3}, "touch": True}
# The same phone on its side: the page is wider than tall, so the game lays out in landscape.
SIDEWAYS_PHONE = {"deviceMetrics": {"width": 844, "height": 390, "pixelRatio": 3}, "touch": True}


def design_of(width, height):
    """The design the game draws a canvas of this shape in."""
    return (1280, 720) if width > height else (720, 1280)


def load_serve_web():
    path = os.path.join(ROOT, "scripts", "serve-web")
    loader = importlib.machinery.SourceFileLoader("serve_web", path)
    spec = importlib.util.spec_from_loader("serve_web", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


class Site:
    """The built site on a free localhost port, until stop()."""

    def __init__(self, site_dir):
        self.server = load_serve_web().make_server(site_dir)
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        """The network is cut: the port no longer answers."""
        self.server.shutdown()
        self.server.server_close()


def wait_until(condition, timeout, what):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out after %g s waiting for %s" % (timeout, what))
        time.sleep(0.05)


class Phone:
    """One Chromium with a profile of its own (so its IndexedDB and caches start empty)."""

    def __init__(self, emulation=PHONE, language=None, prefs=None, profile=None):
        """profile: the folder a phone quit with keep_profile left, to launch it again."""
        self.profile = profile or tempfile.mkdtemp(prefix="klondike-chromium-")
        options = webdriver.ChromeOptions()
        for arg in ["--headless=new", "--disable-gpu", "--no-first-run",
                    "--disable-background-networking", "--disable-component-update",
                    "--disable-sync", "--user-data-dir=" + self.profile]:
            options.add_argument(arg)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")  # Chromium refuses to run as root otherwise
        if emulation:
            options.add_experimental_option("mobileEmulation", emulation)
        prefs = dict(prefs or {})
        if language:
            options.add_argument("--lang=" + language)
            prefs["intl.accept_languages"] = language
        if prefs:
            options.add_experimental_option("prefs", prefs)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        driver_path = shutil.which("chromedriver") or "/usr/bin/chromedriver"
        self.driver = webdriver.Chrome(service=Service(driver_path), options=options)

    def quit(self, keep_profile=False):
        self.driver.quit()
        if not keep_profile:
            shutil.rmtree(self.profile, ignore_errors=True)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def open(self, url, timeout=30):
        """Loads the page and waits for the game's first frame."""
        self.driver.get(url)
        self.wait_first_frame(timeout)

    def wait_first_frame(self, timeout=30):
        wait_until(lambda: self.js("var l = document.getElementById('loading');"
                                   "return !!l && l.classList.contains('gone');"),
                   timeout, "the first frame")

    def reload(self, timeout=30):
        self.driver.refresh()
        self.wait_first_frame(timeout)

    def wait_until_controlled(self, timeout=20):
        """The service worker has cached the site and answers the page's requests."""
        wait_until(lambda: self.js("return !!navigator.serviceWorker.controller;"), timeout,
                   "the service worker controlling the page")

    def dump(self):
        return json.loads(self.js("return window.klondikeDump();"))

    def log(self):
        return [entry["message"] for entry in self.driver.get_log("browser")]

    def frames_run(self):
        return self.js("return EngineHost.framesRun;")

    def frames_drawn(self):
        return self.js("return EngineHost.framesDrawn;")

    # Design coordinates (origin bottom-left) to the page's CSS pixels, through the letterbox
    # worked out here from the canvas's box: the game's own mapping is what is under test.
    def page_point(self, x, y):
        box = self.js("var r = document.getElementById('klondike').getBoundingClientRect();"
                      "return [r.left, r.top, r.width, r.height, window.devicePixelRatio];")
        left, top, width, height, ratio = box
        w, h = round(width * ratio), round(height * ratio)
        design_w, design_h = design_of(w, h)
        scale = min(w / design_w, h / design_h)
        off_x = (w - design_w * scale) // 2
        off_y = (h - design_h * scale) // 2
        return (left + (off_x + x * scale) / ratio, top + (off_y + (design_h - y) * scale) / ratio)

    def touch(self, kind, x=None, y=None):
        points = []
        if kind != "touchEnd":
            px, py = self.page_point(x, y)
            points = [{"x": px, "y": py}]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": kind, "touchPoints": points})

    def tap(self, x, y):
        self.touch("touchStart", x, y)
        time.sleep(0.03)
        self.touch("touchEnd")

    def drag(self, x1, y1, x2, y2, steps=8):
        self.touch("touchStart", x1, y1)
        for i in range(1, steps + 1):
            time.sleep(0.02)
            t = i / steps
            self.touch("touchMove", x1 + (x2 - x1) * t, y1 + (y2 - y1) * t)
        time.sleep(0.02)
        self.touch("touchEnd")

    def click(self, x, y):
        """A left mouse click, as a desktop browser's player makes it."""
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(*(round(v) for v in self.page_point(x, y)))
        actions.pointer_action.click()
        actions.perform()

    def key(self, key, code, virtual_key, modifiers=0):
        """A key pressed and let go, as a laptop's keyboard sends it (modifiers: CDP's bits,
        2 Ctrl, 8 Shift)."""
        event = {"key": key, "code": code, "windowsVirtualKeyCode": virtual_key,
                 "modifiers": modifiers}
        if len(key) == 1:
            event["text"] = key
        for kind in ["keyDown", "keyUp"]:
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", dict(event, type=kind))

    def asking_to_quit(self):
        return bool(self.js("return Module._engineAskingToQuit();"))

    def widget_centre(self, name):
        return self.js("return window.klondikeWidgetCentre(arguments[0]);", name)

    def press(self, name):
        centre = wait_until(lambda: self.widget_centre(name), 5, "a visible " + name)
        self.tap(*centre)

    def play(self, command):
        """One command of the headless script language: tap, drag or press."""
        words = command.split()
        if words[0] == "press":
            self.press(words[1])
        elif words[0] == "tap":
            self.tap(float(words[1]), float(words[2]))
        elif words[0] == "drag":
            self.drag(*(float(w) for w in words[1:5]))
        else:
            raise ValueError("no such command here: " + command)

    def settled_dump(self, timeout=10):
        """The dump once two of them a moment apart show the table standing still."""
        last = None

        def still():
            nonlocal last
            dump = self.dump()
            table = dump["table"] and dict(dump["table"], time=0)
            same = last is not None and last[0] == table and last[1] == dump["layers"]
            last = (table, dump["layers"], dump)
            return same and dump
        time.sleep(0.1)
        return wait_until(still, timeout, "the table to stand still")

    def screenshot_rgb(self, path):
        """Saves a screenshot; answers (width, height, rgb bytes) read back with ImageMagick."""
        self.driver.save_screenshot(path)
        size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True,
                              text=True, check=True).stdout.split()
        rgb = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True,
                             check=True).stdout
        return int(size[0]), int(size[1]), rgb


def pixel(shot, x, y):
    width, _, rgb = shot
    at = 3 * (int(y) * width + int(x))
    return tuple(rgb[at:at + 3])
