import subprocess
import sys

import pytest

# In a process of its own, because the fault would freeze this one.
FAIL_THEN_SUCCEED = """
from unittest.mock import Mock
from PySide2 import QtCore
import lumeni, tesmar

application = QtCore.QCoreApplication([])
thread, request = {thread}(), Mock(side_effect=[{failure}, {success}])
thread.captureObject = Mock(read=request)
thread.worker = Mock(update_user_object=request, upload_file=request)
thread.{signal}.connect(lambda reply: print(reply))
for _ in range(2):
    thread.start()
    thread.wait()
    application.processEvents()
"""


@pytest.mark.parametrize(
    "thread, signal, failure, success, error",
    [
        ("lumeni.QVideoCaptureThread", "frameRecieved", "None", "(False, None)", "TypeError"),
        ("tesmar.BackendlessThread", "callbackSignal", "OSError", "{}", "OSError"),
        ("tesmar.BackendlessFileThread", "callbackSignal", "OSError", "{}", "OSError"),
    ],
)
def test_an_error_ends_only_that_run(thread, signal, failure, success, error):
    script = FAIL_THEN_SUCCEED.format(
        thread=thread, signal=signal, failure=failure, success=success
    )
    run = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, timeout=60)
    assert (run.returncode, run.stdout) == (0, success + "\n") and error in run.stderr
