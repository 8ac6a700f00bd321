#!/usr/bin/env python3
"""scripts/check-layers on small trees: each include that runs up is named, the allowed ones
pass. Usage: test_check_layers.py CHECK_LAYERS"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = sys.argv.pop(1)

# (case, file under Classes/, its include line, the words the check must print or None)
CASES = [
    ("rules reach the store", "table/TableDeal.cpp", '#include "tools/uiData.h"',
     "table/ is below tools/"),
    ("the scaffold reaches a scene", "shell/DialogParts.cpp", '#include "scene/LayerMainUI.h"',
     "shell/ is below scene/"),
    ("the store reaches the sound helper", "tools/uiData.cpp", '#include "shell/MusicHelper.h"',
     "tools/ is below shell/"),
    ("rules reach the scene graph", "table/TableLayout.h", '#include "engine/core/Node.h"',
     "only the engine's plain value types"),
    ("a climb out of the folder", "tools/uiData.cpp", '#include "../scene/LayerMainUI.h"',
     "not by climbing"),
    ("the platform directly", "scene/ObjPoker.cpp", "#include <SDL.h>", "through the engine"),
    ("a folder nobody placed", "tools/uiData.cpp", '#include "widgets/Thing.h"',
     "not a folder of Classes/"),
    ("rules on the engine's values", "table/TableLayout.h", '#include "engine/core/Types.h"', None),
    ("the store on the rules", "tools/GameInProgress.h", '#include "table/TableState.h"', None),
    ("a dialog calls back its scene", "dialogs/LayerSet.cpp", '#include "scene/LayerMainUI.h"',
     None),
    ("a scene opens a dialog", "scene/LayerMainUI.cpp", '#include "dialogs/LayerSet.h"', None),
    ("a file beside its own", "solver/Solver.cpp", '#include "Solver.h"', None),
]


class CheckLayersTest(unittest.TestCase):
    def test_cases(self):
        for name, file, include, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                path = pathlib.Path(root, "Classes", file)
                path.parent.mkdir(parents=True)
                path.write_text(f"// {name}\n{include}\n")
                path.with_name("Solver.h").touch()
                run = subprocess.run([CHECK, root], capture_output=True, text=True)
                if expected is None:
                    self.assertEqual((run.returncode, run.stdout), (0, ""))
                else:
                    self.assertEqual(run.returncode, 1)
                    self.assertIn(f"Classes/{file}:2:", run.stdout)
                    self.assertIn(expected, run.stdout)


if __name__ == "__main__":
    unittest.main()
