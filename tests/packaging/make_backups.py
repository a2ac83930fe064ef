#!/usr/bin/env python3
"""Writes two small JW Library backups for trying an installed quorvel-merge.

    make_backups.py FOLDER    # writes FOLDER/phone.jwlibrary and FOLDER/tablet.jwlibrary

Each holds a schema 14 userData.db made from tests/data/schema-real-v14.sql, with one note of
its own on a shared location, and a manifest.json that matches the database. The tablet's is
the newer backup, so it becomes the base of a merge.
"""

import hashlib
import json
import pathlib
import sqlite3
import sys
import tempfile
import zipfile

SCHEMA = pathlib.Path(__file__).resolve().parent.parent / "data" / "schema-real-v14.sql"

BACKUPS = [
    ("phone", "2024-06-01T12:00:00Z", "7d1c8b1e-0d53-4f0a-9a52-3c6f8e1a0001", "From the phone"),
    ("tablet", "2024-07-15T08:30:00Z", "7d1c8b1e-0d53-4f0a-9a52-3c6f8e1a0002", "From the tablet"),
]


def statements(sql):
    """The statements of `sql`, whole; a trigger body holds semicolons of its own."""
    pending = ""
    for line in sql.splitlines(keepends=True):
        pending += line
        if sqlite3.complete_statement(pending):
            yield pending.strip()
            pending = ""


def is_trigger(statement):
    body = "\n".join(l for l in statement.splitlines() if not l.lstrip().startswith("--"))
    return body.split()[:2] == ["CREATE", "TRIGGER"]


def build_database(path, last_modified, fill):
    """Writes a schema 14 database at `path` whose rows `fill(db)` inserts.

    The triggers refuse the LastModified row and would stamp rows with today's time, so the rows
    go in between the tables and the triggers, as the test builder does it.
    """
    parts = list(statements(SCHEMA.read_text(encoding="utf-8")))
    db = sqlite3.connect(path)
    try:
        for statement in parts:
            if not is_trigger(statement):
                db.execute(statement)
        db.execute("INSERT INTO LastModified (LastModified) VALUES (?)", (last_modified,))
        fill(db)
        for statement in parts:
            if is_trigger(statement):
                db.execute(statement)
        db.commit()
    finally:
        db.close()


def write_archive(folder, device, last_modified, data, media=None):
    """Packs the database bytes `data`, a manifest that matches them and `media` (name: bytes)
    into FOLDER/DEVICE.jwlibrary, and returns its path."""
    manifest = {
        "name": f"UserDataBackup_{last_modified[:10]}_{device}",
        "creationDate": last_modified[:10],
        "version": 1,
        "type": 0,
        "userDataBackup": {
            "lastModifiedDate": last_modified,
            "deviceName": device,
            "databaseName": "userData.db",
            "hash": hashlib.sha256(data).hexdigest(),
            "schemaVersion": 14,
        },
    }
    archive = folder / f"{device}.jwlibrary"
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as zf:
        zf.writestr("manifest.json", json.dumps(manifest))
        zf.writestr("userData.db", data)
        for name, blob in (media or {}).items():
            zf.writestr(name, blob)
    return archive


def write_backup(folder, device, last_modified, guid, title):
    def fill(db):
        db.execute(
            "INSERT INTO Location (LocationId, DocumentId, IssueTagNumber, KeySymbol,"
            " MepsLanguage, Type, Title) VALUES (1, 1102024001, 20240100, 'w', 0, 0, 'Watch')")
        db.execute(
            "INSERT INTO Note (NoteId, Guid, LocationId, Title, Content, LastModified, Created)"
            " VALUES (1, ?, 1, ?, 'A note to keep.', ?, ?)",
            (guid, title, last_modified, last_modified))

    with tempfile.TemporaryDirectory() as work:
        database = pathlib.Path(work) / "userData.db"
        build_database(database, last_modified, fill)
        return write_archive(folder, device, last_modified, database.read_bytes())


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for device, last_modified, guid, title in BACKUPS:
        print(write_backup(folder, device, last_modified, guid, title))
    return 0


if __name__ == "__main__":
    sys.exit(main())
