#!/usr/bin/env python3
"""The Debian package as a player receives it: built by CPack (or given), checked by lintian,
unpacked with dpkg -x, the unpacked game run headless from there, and its menu entry, metadata,
icons, manual, copyright and changelog checked."""
import argparse
import gzip
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

ARGS = None
HERE = os.path.dirname(os.path.abspath(__file__))
APP_ID = "io.github.klondike.Klondike"
GAME = os.path.join("usr", "games", "klondike")
DEB = None  # the package under test
ROOT = None  # where it is unpacked, once for all tests
WORK = None
LINTIAN = None  # (exit code, tags, stderr) once lintian has run

# The packaged screenshot is taken with these, see packaging/CMakeLists.txt.
SHOT_SEED, SHOT_NOW = "1", "2025-12-20 10:00:00"
SHOT_SCRIPT = "press Button_play\nwait 2\n"
HICOLOR_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
TROUBLE = re.compile(r"cannot|not found|missing|failed", re.IGNORECASE)


def run(args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, timeout=300, **kwargs)


def setUpModule():
    global DEB, ROOT, WORK
    WORK = tempfile.mkdtemp(prefix="klondike-package-")
    if ARGS.packaged:
        arch = run(["dpkg", "--print-architecture"]).stdout.strip()
        DEB = os.path.join(ARGS.build_dir, f"klondike_{ARGS.debian_version}_{arch}.deb")
    else:
        out = os.path.join(WORK, "out")
        built = run([ARGS.cpack, "-G", "DEB", "--config",
                     os.path.join(ARGS.build_dir, "CPackConfig.cmake"), "-B", out])
        if built.returncode != 0:
            raise RuntimeError("cpack failed:\n" + built.stdout + built.stderr)
        debs = [f for f in os.listdir(out) if f.endswith(".deb")]
        if len(debs) != 1:
            raise RuntimeError(f"cpack made {debs}, wanted one .deb")
        DEB = os.path.join(out, debs[0])
    ROOT = os.path.join(WORK, "root")
    unpacked = run(["dpkg", "-x", DEB, ROOT])
    if unpacked.returncode != 0:
        raise RuntimeError("dpkg -x failed: " + unpacked.stderr)


def tearDownModule():
    shutil.rmtree(WORK, ignore_errors=True)


def field(name):
    return run(["dpkg-deb", "-f", DEB, name]).stdout.strip()


def depended_packages():
    depends = field("Depends")
    return {re.match(r"\s*([a-z0-9.+-]+)", d).group(1) for d in depends.split(",") if d.strip()}


def owning_package(library_path):
    # The dpkg database may record a library under /lib or under /usr/lib (merged /usr).
    candidates = [library_path]
    if library_path.startswith("/usr/"):
        candidates.append(library_path[len("/usr"):])
    else:
        candidates.append("/usr" + library_path)
    for path in candidates:
        found = run(["dpkg", "-S", path])
        if found.returncode == 0:
            return found.stdout.split(":")[0].strip()
    return None


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        raise AssertionError(f"{path} is not a PNG")
    return struct.unpack(">II", header[16:24])


def share(*parts):
    return os.path.join(ROOT, "usr", "share", *parts)


def lintian_tags():
    """lintian's tags for the package, one per line; run once."""
    global LINTIAN
    if LINTIAN is None:
        checked = run(["lintian", "--fail-on", "error,warning", "--display-info", DEB])
        tags = [l for l in checked.stdout.splitlines() if re.match(r"[A-Z]: ", l)]
        LINTIAN = (checked.returncode, tags, checked.stderr)
    return LINTIAN


def cache_value(name):
    """A variable of the build's CMake cache, "" when it has none."""
    with open(os.path.join(ARGS.build_dir, "CMakeCache.txt")) as f:
        m = re.search(rf"^{name}:\w+=(.*)$", f.read(), re.MULTILINE)
    return m.group(1) if m else ""


def changelog_field(name):
    return run(["dpkg-parsechangelog", "-l", os.path.join(HERE, "changelog"), "-S", name]).stdout.strip()


class PackageControl(unittest.TestCase):
    def test_control_fields_name_the_game_in_the_games_section(self):
        arch = run(["dpkg", "--print-architecture"]).stdout.strip()
        for name, wanted in (("Package", "klondike"), ("Section", "games"),
                             ("Version", ARGS.debian_version), ("Architecture", arch)):
            with self.subTest(field=name):
                self.assertEqual(field(name), wanted)
        self.assertRegex(field("Maintainer"), r".+ <[^@>\s]+@[^>\s]+>")
        self.assertTrue(field("Description").strip(), "no description")

    def test_lintian_finds_no_error_or_warning(self):
        returncode, tags, stderr = lintian_tags()
        # Information tags stay visible in the test's output; errors and warnings fail it.
        print("\nlintian:\n" + "\n".join(tags or ["(no tags)"]), file=sys.stderr)
        self.assertEqual(returncode, 0, "\n".join(tags) + stderr)

    def test_game_is_built_with_every_hardening_feature(self):
        if cache_value("KLONDIKE_DEBIAN_BUILD_FLAGS") != "ON":
            self.skipTest("built without Debian's flags: scripts/package's build has them")
        self.assertEqual([t for t in lintian_tags()[1] if "hardening-" in t], [])
        # Control flow marks are left out: Debian 12's C library start-up files carry none, so
        # no program linked on it can have them, and its dpkg-buildflags does not ask for them.
        checked = run(["hardening-check", "--nocfprotection", os.path.join(ROOT, GAME)])
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)

    def test_depends_cover_every_library_the_game_links(self):
        binary = os.path.join(ROOT, GAME)
        needed = set(re.findall(r"\(NEEDED\).*\[(.+)\]", run(["readelf", "-d", binary]).stdout))
        self.assertIn("libSDL2-2.0.so.0", needed)
        depends = depended_packages()
        for line in run(["ldd", binary]).stdout.splitlines():
            m = re.match(r"\s*(\S+) => (/\S+)", line)
            if not m or m.group(1) not in needed:
                continue  # pulled in by another library, whose package depends on it
            with self.subTest(library=m.group(1)):
                package = owning_package(m.group(2))
                self.assertIsNotNone(package, f"no package owns {m.group(2)}")
                self.assertIn(package, depends)

    def test_fonts_come_from_the_font_package_not_from_a_copy(self):
        self.assertIn("fonts-dejavu-core", depended_packages())
        listing = run(["dpkg-deb", "-c", DEB]).stdout
        self.assertEqual(re.findall(r"\S+\.(?:ttf|otf)\b", listing), [])

    def test_files_stay_under_usr_with_plain_permissions(self):
        listing = run(["dpkg-deb", "-c", DEB]).stdout.splitlines()
        self.assertTrue(listing)
        for line in listing:
            mode, _, _, _, _, path = line.split(None, 5)
            with self.subTest(path=path):
                self.assertTrue(path.startswith("./usr/"), "outside /usr")
                self.assertNotEqual(mode[8], "w", "world-writable")
                if mode.startswith("-"):
                    wanted = "-rwxr-xr-x" if path == "./" + GAME else "-rw-r--r--"
                    self.assertEqual(mode, wanted)


class UnpackedGame(unittest.TestCase):
    """The unpacked game deals a table with every resource found, wherever it is started from."""

    def play(self, root, program):
        cwd = tempfile.mkdtemp(dir=WORK)  # empty: the current folder must not be where it looks
        shot = os.path.join(cwd, "shot.png")
        script = f"dump\n{SHOT_SCRIPT}dump\nscreenshot {shot}\n"
        proc = run([os.path.join(root, program), "--headless", "--script", "-",
                    "--data-dir", os.path.join(cwd, "save"), "--seed", SHOT_SEED,
                    "--now", SHOT_NOW], input=script, cwd=cwd)
        self.assertEqual(proc.returncode, 0, proc.stderr)
        dumps = [json.loads(line) for line in proc.stdout.splitlines() if line.strip()]
        return dumps, proc.stderr, shot

    def test_unpacked_game_plays_a_dealt_table_with_its_own_resources(self):
        def stray_res(root):
            os.makedirs(os.path.join(root, "usr", "res"))

        def bin_link(root):
            os.makedirs(os.path.join(root, "usr", "bin"))
            os.symlink("../games/klondike", os.path.join(root, "usr", "bin", "klondike"))

        cases = (
            ("as unpacked", None, GAME),
            ("beside a stray res folder of the prefix", stray_res, GAME),
            ("through a link in another folder", bin_link, "usr/bin/klondike"),
        )
        for name, change, program in cases:
            with self.subTest(name):
                root = os.path.join(WORK, re.sub(r"\W+", "-", name))
                shutil.copytree(ROOT, root, symlinks=True)
                if change:
                    change(root)
                dumps, stderr, shot = self.play(root, program)
                self.assertEqual(dumps[0]["scene"], "LayerLogo")
                table = dumps[-1]["table"]
                self.assertEqual(dumps[-1]["scene"], "LayerMainUI")
                self.assertIsNotNone(table)
                self.assertEqual(len(table["piles"]), 13)
                cards = {(c["rank"], c["suit"]) for pile in table["piles"] for c in pile}
                self.assertEqual(len(cards), 52)
                self.assertEqual(len(table["dealRecord"]), 52)
                self.assertEqual([l for l in stderr.splitlines() if TROUBLE.search(l)], [])
                res = os.path.join(root, "usr", "share", "games", "klondike", "res")
                for dump in dumps:
                    audio = dump["audio"]
                    for sound in audio["effects"] + [audio["music"]] * bool(audio["music"]):
                        self.assertTrue(os.path.isfile(os.path.join(res, sound)), sound)
                # Same script and seed as the build's picture: equal bytes mean every image
                # was found, and the system's fonts are the build's.
                built = os.path.join(ARGS.build_dir, "packaging", "screenshot-table.png")
                with open(shot, "rb") as a, open(built, "rb") as b:
                    self.assertTrue(a.read() == b.read(), "the table looks different unpacked")


class ShippedFiles(unittest.TestCase):
    def test_desktop_entry_validates_and_starts_the_shipped_game_with_its_icon(self):
        entry = share("applications", APP_ID + ".desktop")
        checked = run(["desktop-file-validate", entry])
        self.assertEqual((checked.returncode, checked.stdout + checked.stderr), (0, ""))
        with open(entry) as f:
            keys = dict(line.split("=", 1) for line in f.read().splitlines() if "=" in line)
        program = keys["Exec"].split()[0]
        self.assertTrue(os.access(os.path.join(ROOT, "usr", "games", program), os.X_OK), program)
        self.assertEqual(set(keys["Categories"].rstrip(";").split(";")), {"Game", "CardGame"})
        self.assertEqual(keys["StartupNotify"], "true")
        self.assertEqual(keys["Icon"], APP_ID)
        for size in HICOLOR_SIZES:
            with self.subTest(size=size):
                icon = share("icons", "hicolor", f"{size}x{size}", "apps", keys["Icon"] + ".png")
                self.assertEqual(png_size(icon), (size, size))
        svg = ET.parse(share("icons", "hicolor", "scalable", "apps", keys["Icon"] + ".svg")).getroot()
        self.assertEqual(svg.tag, "{http://www.w3.org/2000/svg}svg")
        self.assertEqual(svg.get("viewBox"), "0 0 512 512")

    def test_menu_entry_starts_the_game_in_a_window_saving_in_the_default_folder(self):
        if not shutil.which("xvfb-run") or not shutil.which("xdotool"):
            self.skipTest("xvfb-run and xdotool are needed")
        with open(share("applications", APP_ID + ".desktop")) as f:
            command = re.search(r"^Exec=(.*)$", f.read(), re.MULTILINE).group(1)
        home = tempfile.mkdtemp(dir=WORK)
        # As a menu starts it: the entry's command found on PATH, no options. The first window
        # takes 85% of the screen's height: 612 x 1088 here; Play's centre, at design
        # (360, 330), lies at (306, 807) in it. The first table ever offers the tutorial: Esc
        # closes it, the next Esc asks whether to quit; Enter says yes.
        inner = (
            f"{command} & pid=$!; "
            'wid=$(timeout 20 xdotool search --sync --name "^Klondike$" | head -1); '
            '[ -n "$wid" ] || { kill $pid; exit 3; }; sleep 0.5; '
            'xdotool mousemove --window "$wid" 306 807 click 1; sleep 2.5; '
            'xdotool windowfocus "$wid" key Escape; sleep 0.5; '
            'xdotool windowfocus "$wid" key Escape; sleep 0.3; xdotool windowfocus "$wid" key Return; '
            "for i in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done; "
            "if kill -0 $pid 2>/dev/null; then kill $pid; exit 4; fi; wait $pid"
        )
        env = dict(os.environ, HOME=home, SDL_AUDIODRIVER="dummy",
                   PATH=os.path.join(ROOT, "usr", "games") + os.pathsep + os.environ["PATH"])
        env.pop("XDG_DATA_HOME", None)
        env.pop("SDL_VIDEODRIVER", None)
        # The X11 and GL client libraries leak a little at exit under the address sanitizer.
        env["ASAN_OPTIONS"] = (env.get("ASAN_OPTIONS", "") + ":detect_leaks=0").lstrip(":")
        proc = run(["xvfb-run", "-a", "-s", "-screen 0 720x1280x24 -nolisten tcp",
                    "bash", "-c", inner], env=env)
        self.assertEqual(proc.returncode, 0, proc.stderr)
        self.assertEqual([l for l in proc.stderr.splitlines() if TROUBLE.search(l)], [])
        save = os.path.join(home, ".local", "share", "klondike", "engine_poker_rms_db")
        self.assertTrue(os.path.isfile(save), "Play was not reached: no save in the default folder")

    def test_metainfo_validates_and_describes_the_shipped_package(self):
        meta = share("metainfo", APP_ID + ".metainfo.xml")
        checked = run(["appstreamcli", "validate", "--no-net", meta])
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
        doc = ET.parse(meta).getroot()
        self.assertEqual(doc.find("id").text, APP_ID)
        launchable = doc.find("launchable[@type='desktop-id']").text
        self.assertEqual(launchable, APP_ID + ".desktop")
        self.assertTrue(os.path.isfile(share("applications", launchable)), launchable)
        self.assertEqual(doc.find("provides/binary").text, "klondike")
        self.assertIsNotNone(doc.find("content_rating"))
        newest = doc.find("releases/release").get("version")
        self.assertEqual(newest, ARGS.version, "the metadata's newest release is not this one")
        with open(meta) as f:
            self.assertNotIn(".invalid", f.read())

    def test_descriptions_tell_the_daily_challenge_as_the_random_deal_it_is(self):
        # The daily challenge deals an ordinary random deal for the day picked, not a deal
        # chosen for that day: no text the package ships may promise one.
        meta = ET.parse(share("metainfo", APP_ID + ".metainfo.xml")).getroot()
        with gzip.open(share("man", "man6", "klondike.6.gz"), "rt") as f:
            manual = f.read()
        texts = {"package": field("Description"),
                 "metainfo": " ".join(meta.find("description").itertext()),
                 "manual": manual.split(".SH OPTIONS")[0]}
        for name, text in texts.items():
            with self.subTest(name):
                words = " ".join(text.split())
                self.assertIn("random deal", words)
                self.assertNotRegex(words, r"(deal|challenge|game) (of the|every) day")

    def test_changelog_and_copyright_name_this_release_and_the_licence(self):
        doc = share("doc", "klondike")
        with gzip.open(os.path.join(doc, "changelog.Debian.gz"), "rt") as f:
            newest = re.match(r"klondike \(([^)]+)\)", f.readline())
        self.assertIsNotNone(newest, "the changelog does not start with an entry")
        self.assertEqual(newest.group(1), ARGS.debian_version)
        self.assertTrue(ARGS.debian_version.startswith(ARGS.version + "-"),
                        "the changelog's newest entry is not this version")
        with open(os.path.join(doc, "copyright")) as f:
            copyright = f.read()
        self.assertTrue(copyright.startswith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"))
        # The repository's MIT licence, under the Debian name of that text, given in full.
        with open(os.path.join(HERE, "..", "LICENSE")) as f:
            licence = f.read()
        self.assertTrue(licence.startswith("MIT License\n"))
        self.assertIn("\nLicense: Expat\n", copyright)
        body = copyright.split("\n\nLicense: Expat\n", 1)[1]
        text = "\n".join("" if l == " ." else l[1:] for l in body.rstrip("\n").split("\n"))
        self.assertIn(text, licence)
        self.assertIn("THE SOFTWARE IS PROVIDED", text)
        meta = ET.parse(share("metainfo", APP_ID + ".metainfo.xml")).getroot()
        self.assertEqual(meta.find("project_license").text, "MIT")

    def test_manual_renders_without_warnings_and_names_every_option(self):
        page = share("man", "man6", "klondike.6.gz")
        env = dict(os.environ, MANWIDTH="80", LC_ALL="C")  # plain ASCII hyphens
        shown = run(["man", "--warnings", "-l", page], env=env)
        self.assertEqual((shown.returncode, shown.stderr), (0, ""))
        self.assertIn("klondike - Klondike solitaire", shown.stdout)
        with gzip.open(page, "rt") as f:
            self.assertRegex(f.read(), rf'\.TH KLONDIKE 6 \S+ "klondike {re.escape(ARGS.version)}"')
        usage = run([os.path.join(ROOT, GAME), "--no-such-option"]).stderr
        options = set(re.findall(r"--[a-z-]+", usage)) - {"--no-such-option"}
        self.assertTrue(options, usage)
        for option in sorted(options):
            with self.subTest(option=option):
                self.assertIn(option, shown.stdout)


def main():
    global ARGS
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build-dir", required=True, help="the configured build to package")
    parser.add_argument("--packaged", action="store_true",
                        help="check the package scripts/package left there instead of making one")
    parser.add_argument("--cpack", default="cpack")
    ARGS, rest = parser.parse_known_args()
    ARGS.version = cache_value("CMAKE_PROJECT_VERSION")
    if not ARGS.version:
        raise SystemExit(f"no project version in {ARGS.build_dir}/CMakeCache.txt")
    ARGS.debian_version = changelog_field("Version")
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
