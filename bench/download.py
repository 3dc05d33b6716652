"""Times a 1 GB download against the `curl` command, and watches the memory that it takes."""

import multiprocessing
import os
import re
import statistics
import subprocess
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path

from PySide2 import QtWidgets

import config
import tesmar
from services.server import create_app, serve_over_tls

MEGABYTE = 1_000_000
MEGABYTES = 1000
ROUNDS = 5


def publish_large_file(site):
    (site / "kelm").mkdir()
    block = os.urandom(MEGABYTE)
    with open(site / "kelm" / "large", "wb") as file:
        file.writelines(block for _ in range(MEGABYTES))
        os.fsync(file.fileno())


def serve(site, addresses):
    with serve_over_tls(create_app(site)) as server:
        addresses.send(server)
        addresses.recv()


@contextmanager
def server_process(site):
    """Apart, so that it shares neither the interpreter lock nor the memory that is measured."""
    ours, theirs = multiprocessing.Pipe()
    process = multiprocessing.Process(target=serve, args=[site, theirs])
    process.start()
    try:
        yield ours.recv()
    finally:
        ours.send("stop")
        process.join()


def memory(field):
    return int(re.search(rf"{field}:\s*(\d+) kB", Path("/proc/self/status").read_text())[1]) * 1024


def seconds_for(download, target):
    start = time.perf_counter()
    download()
    seconds = time.perf_counter() - start
    assert target.stat().st_size == MEGABYTES * MEGABYTE
    target.unlink()
    return seconds


def measure(server, target):
    """Our median time, curl's, and how far our peak memory rose over all rounds."""
    config.caBundle = server.ca_file
    url = f"https://{server.host}/kelm/large"
    command = ["curl", "--silent", "--fail", "--cacert", server.ca_file, "--output", target, url]
    dialog = QtWidgets.QProgressDialog(autoClose=False)
    dialog.show()

    def with_tesmar():
        tesmar.TesmarMixin().requests_chunker(target, url, dialog)

    before = memory("VmRSS")
    ours, curls = [], []
    for _ in range(ROUNDS):
        ours.append(seconds_for(with_tesmar, target))
        curls.append(seconds_for(lambda: subprocess.check_call(command), target))
    return statistics.median(ours), statistics.median(curls), memory("VmHWM") - before


def main():
    os.environ["no_proxy"] = "localhost"
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        publish_large_file(folder)
        with server_process(folder) as server:
            QtWidgets.QApplication([])
            ours, curls, rise = measure(server, folder / "download")
    print(
        f"| 1 GB over TLS, median of {ROUNDS} | tesmar | `curl` | ratio | rise of resident memory |"
    )
    print("|---|--:|--:|--:|--:|")
    print(
        f"| with the progress dialog, flushed to disk | {ours:.2f} s | {curls:.2f} s "
        f"| {ours / curls:.2f} | {rise / MEGABYTE:.1f} MB |"
    )


if __name__ == "__main__":
    main()
