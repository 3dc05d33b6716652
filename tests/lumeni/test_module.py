import time

import pytest
from PySide2 import QtCore

import lumeni

from ..support import exported_symbols, run_alone, signatures


def test_interface():
    assert exported_symbols(lumeni) == ["PyInit_lumeni"]
    assert signatures(lumeni, lumeni) == [
        "get_angle(a, b, c)",
        "str_to_mpz(i, /)",
        "grow_polygon(p1, p2, p3, p4, grow_amount=0.05)",
        "dhash(array, /)",
        "phash(array, shape=(8, 8))",
        "pack_phash(hash, /)",
        "calc_dist(x1, y1, x2, y2)",
        "unpickle_keypoints(array, /)",
        "get_perspective(p1, p2, p3, p4)",
    ]
    assert len(signatures(lumeni.VideoFeedMixin, lumeni)) == 18
    assert lumeni.VideoFeedMixin.initialized is False
    assert 0 < time.time() - lumeni.VideoFeedMixin.lastScannedTimer < 600
    assert lumeni.QVideoCaptureThread.__bases__ == (QtCore.QThread,)


def test_slot_is_declared(window):
    assert window.metaObject().indexOfSlot("recieve_frame_from_thread(PyObject)") >= 0


def test_loads_alone_without_scikit_learn_and_takes_the_hosts_names(tmp_path):
    host = {"config": "", "pranix": "math = 'ours'\nphash = 'ours'\n_hidden = 1"}
    script = (
        "import sys; sys.modules['sklearn'] = None; import lumeni;"
        "print(lumeni.math, callable(lumeni.phash), hasattr(lumeni, '_hidden'))"
    )
    output = run_alone(lumeni, tmp_path, host, script).stdout
    assert output == "No SciPy dependencies installed.\nours True False\n"


@pytest.mark.parametrize("missing", ["gmpy2", "config", "PySide2", "pranix"])
def test_a_missing_dependency_fails_the_import_with_its_own_error(tmp_path, missing):
    script = f"import sys; sys.modules[{missing!r}] = None; import lumeni"
    result = run_alone(lumeni, tmp_path, {"config": "", "pranix": ""}, script)
    error = result.stderr.splitlines()[-1]
    assert result.returncode == 1 and error.startswith("ModuleNotFoundError") and missing in error
