"""What the tests of both modules and of the host share."""

import inspect
import os
import shutil
import subprocess
import sys
import time

from PySide2 import QtCore


def wait_until(condition, seconds=20):
    """Handles events until `condition()` holds."""
    deadline = time.monotonic() + seconds
    while not condition():
        assert time.monotonic() < deadline, "waited in vain"
        QtCore.QCoreApplication.processEvents()
        time.sleep(0.002)


def signatures(namespace, module):
    """The functions that `module` defined in `namespace`, in order, as "name(parameters)"."""
    return [
        name + str(inspect.signature(member))
        for name, member in vars(namespace).items()
        if inspect.isfunction(member) and member.__module__ == module.__name__
    ]


def exported_symbols(module):
    command = ["nm", "--dynamic", "--defined-only", "--format=just-symbols", module.__file__]
    return subprocess.check_output(command, text=True).split()


def run_alone(module, folder, host_modules, script):
    """Runs `script` where there is nothing of this project but `module` and the given sources."""
    shutil.copy(module.__file__, folder)
    for name, source in host_modules.items():
        (folder / f"{name}.py").write_text(source)
    return subprocess.run(
        [sys.executable, "-c", script],
        cwd=folder,
        env={**os.environ, "PYTHONPATH": ""},
        capture_output=True,
        text=True,
    )
