"""The scan-log script, which stores batches of scanned cards."""

import json
from hmac import compare_digest
from http import HTTPStatus

from flask import Blueprint, request

from .database import SCAN_FIELDS

SCRIPT_PATH = "/sksandbox/actions/admin/kelmCardScanLogger.php"
QUOTED_FIELDS = ("Cardname", "Edition")  # their single quotes arrive doubled


def is_record(record):
    return isinstance(record, dict) and all(isinstance(record.get(f), str) for f in SCAN_FIELDS)


def parse_batch(text):
    batch = json.loads(text)
    if not isinstance(batch, list) or not all(map(is_record, batch)):
        raise ValueError("not a list of scan records")
    return [
        {**record, **{field: record[field].replace("''", "'") for field in QUOTED_FIELDS}}
        for record in batch
    ]


def scan_log_script(database, access_value):
    """The blueprint of the script. A batch is stored whole or not at all."""
    script = Blueprint("scan_log", __name__)

    @script.post(SCRIPT_PATH)
    def log_batch():
        if not compare_digest(request.args.get("auth", "").encode(), access_value.encode()):
            return "access denied", HTTPStatus.FORBIDDEN
        try:
            records = parse_batch(request.form.get("json", ""))
        except ValueError:
            return "malformed batch", HTTPStatus.BAD_REQUEST
        database.log_scans(records)
        return f"inserted rows: {len(records)}"

    return script
