"""Card data, version documents and installers, served from a folder laid out like their URLs."""

from pathlib import Path

from flask import Flask, request, send_from_directory

UPDATE_PAGE = """<!doctype html>
<html lang="en">
<title>Update required</title>
<h1>Update required</h1>
<p>This version can no longer scan. Install the current one:</p>
<ul>
  <li><a href="/kelm/KelmPro_Installer_x64.exe">Windows, 64-bit</a></li>
  <li><a href="/kelm/KelmPro_Installer_x86.exe">Windows, 32-bit</a></li>
  <li><a href="/kelm/Kelm-Installer.dmg">macOS</a></li>
</ul>
</html>
"""


class _Application(Flask):
    def log_exception(self, exc_info):
        """Flask's own names the request's path, which may hold the secret key."""
        self.logger.error(f"Exception in {request.endpoint}", exc_info=exc_info)


def create_app(site_folder):
    """The application that publishes what `site_folder` holds under `kelm/`, and nothing else."""
    app = _Application(__name__, static_folder=None)
    published = Path(site_folder).resolve() / "kelm"

    @app.get("/kelm/<path:name>")
    def published_file(name):
        return send_from_directory(published, name)

    @app.get("/stallkit/")
    def update_page():
        return UPDATE_PAGE

    return app
