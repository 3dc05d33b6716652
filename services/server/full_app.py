"""The whole server: published files, the account service and the scan-log script."""

from .accounts import account_service
from .app import create_app
from .database import Database
from .scan_log import scan_log_script


def create_full_app(site_folder, database_file, application_id, secret_key, scan_log_access_value):
    """Creates `database_file` if need be. The three credentials are plain text."""
    database = Database(database_file)
    app = create_app(site_folder)
    app.register_blueprint(account_service(database, application_id, secret_key))
    app.register_blueprint(scan_log_script(database, scan_log_access_value))
    return app
