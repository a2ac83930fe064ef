#!/usr/bin/env python3
"""Compares two merged backups table by table, as the Windows and the Linux program made them.
Both must have the same file name, which the manifest's name is made from.

    compare_backups.py A.jwlibrary B.jwlibrary

Both must hold the same tables with the same rows (compared as sets of whole rows, ids
included), the same schema, and the same media files byte for byte; the manifests must agree
in everything but what names the moment of the merge. Two things may differ and are set aside,
each only in the form it takes:

- the LastModified stamp (table LastModified, the manifest's lastModifiedDate and creationDate):
  the moment each merge ran; the manifest's hash of the database follows from it, so it
  is checked against its own database instead;
- the 8 hexadecimal digits before "_" that the merge puts in front of a medium's name when
  another file already has it: drawn from the secure random source, so different in every run.
  Such names are compared with the digits replaced by "########", and the files themselves by
  their content;
- the GUID of a row the merge made anew (the replaced version of a note that --conflicts
  keep-both keeps as a note of its own): also drawn at random. A GUID that only one of the two
  merges holds is compared as "<new guid>"; every GUID that came from the inputs is in both.

Prints one line per table and "N passed, N failed" at the end; exit status 1 on a difference.
"""

import hashlib
import json
import re
import sqlite3
import sys
import tempfile
import zipfile
from pathlib import Path

STAMP_TABLE = "LastModified"
RANDOM_PREFIX = re.compile(r"\b[0-9a-f]{8}_")
GUID = re.compile(r"^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$")
MANIFEST_STAMPS = {"creationDate"}
BACKUP_STAMPS = {"lastModifiedDate", "hash"}


def blur(value, fresh=frozenset()):
    if not isinstance(value, str):
        return value
    if value in fresh:
        return "<new guid>"
    return RANDOM_PREFIX.sub("########_", value)


def guids(db, tables):
    found = set()
    for table in tables:
        for row in db.execute(f'SELECT * FROM "{table}"'):
            found.update(v for v in row if isinstance(v, str) and GUID.match(v))
    return found


def unpack(archive, folder):
    with zipfile.ZipFile(archive) as zf:
        zf.extractall(folder)
        return sorted(zf.namelist())


def rows(db, table, fresh):
    columns = [c[1] for c in db.execute(f'PRAGMA table_info("{table}")')]
    found = db.execute(f'SELECT * FROM "{table}"').fetchall()
    return columns, sorted((tuple(blur(v, fresh) for v in row) for row in found), key=repr)


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    passed = failed = 0

    def check(name, ok, detail=""):
        nonlocal passed, failed
        print(f"{'same' if ok else 'DIFFERENT'}: {name}{'' if ok else ' ' + detail}")
        if ok:
            passed += 1
        else:
            failed += 1

    with tempfile.TemporaryDirectory() as work:
        a, b = Path(work) / "a", Path(work) / "b"
        names_a, names_b = unpack(sys.argv[1], a), unpack(sys.argv[2], b)
        # Entries come in the order of their names, which the random digits change.
        blurred_a, blurred_b = sorted(map(blur, names_a)), sorted(map(blur, names_b))
        check("archive entries", blurred_a == blurred_b,
              f"{sorted(set(blurred_a) ^ set(blurred_b))} differ")

        def media(folder, names):
            return sorted((blur(n), hashlib.sha256((folder / n).read_bytes()).hexdigest())
                          for n in names if n not in ("userData.db", "manifest.json"))
        check("media files", media(a, names_a) == media(b, names_b))

        manifest_a = json.loads((a / "manifest.json").read_text(encoding="utf-8"))
        manifest_b = json.loads((b / "manifest.json").read_text(encoding="utf-8"))
        for folder, m in ((a, manifest_a), (b, manifest_b)):
            own = hashlib.sha256((folder / "userData.db").read_bytes()).hexdigest()
            check(f"manifest hash of {folder.name}", m["userDataBackup"]["hash"] == own)
        for m in (manifest_a, manifest_b):
            for key in MANIFEST_STAMPS:
                m.pop(key, None)
            for key in BACKUP_STAMPS:
                m.get("userDataBackup", {}).pop(key, None)
        check("manifest", manifest_a == manifest_b, f"{manifest_a} != {manifest_b}")

        db_a = sqlite3.connect(f"file:{a / 'userData.db'}?mode=ro", uri=True)
        db_b = sqlite3.connect(f"file:{b / 'userData.db'}?mode=ro", uri=True)
        schema = "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name"
        schema_a, schema_b = db_a.execute(schema).fetchall(), db_b.execute(schema).fetchall()
        check("schema", schema_a == schema_b)
        tables = [r[1] for r in schema_a if r[0] == "table"]
        guids_a, guids_b = guids(db_a, tables), guids(db_b, tables)
        fresh = frozenset(guids_a ^ guids_b)
        new_a, new_b = len(guids_a - guids_b), len(guids_b - guids_a)
        check(f"new GUIDs ({new_a} in each)", new_a == new_b)
        for table in tables:
            columns_a, rows_a = rows(db_a, table, fresh)
            columns_b, rows_b = rows(db_b, table, fresh)
            if table == STAMP_TABLE:
                check(f"{table} (one row each; the stamp itself is the merge's moment)",
                      columns_a == columns_b and len(rows_a) == len(rows_b) == 1)
                continue
            only_a = [r for r in rows_a if r not in rows_b]
            only_b = [r for r in rows_b if r not in rows_a]
            check(f"{table} ({len(rows_a)} rows)", columns_a == columns_b and not only_a and not only_b,
                  f"only in the first: {only_a[:3]}, only in the second: {only_b[:3]}")
        for db in (db_a, db_b):
            check("integrity and foreign keys",
                  db.execute("PRAGMA integrity_check").fetchone()[0] == "ok"
                  and not db.execute("PRAGMA foreign_key_check").fetchall())
        db_a.close()
        db_b.close()

    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
