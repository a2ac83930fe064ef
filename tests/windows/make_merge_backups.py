#!/usr/bin/env python3
"""Writes three JW Library backups that a merge of them touches every table with.

    make_merge_backups.py FOLDER   # writes FOLDER/phone, tablet and laptop .jwlibrary

Schema 14 databases (tests/data/schema-real-v14.sql) whose rows meet in every way the merge
knows: shared locations under other ids, notes and highlights changed on two devices (so that
they conflict), tags on notes, bookmarks in the same publication, filled-in fields of one place,
playlists with their media, two media files of one name but different content, and text in
several scripts. The tablet's backup is the newest and so the base. Used to show that the
Windows and the Linux programs make the same merge.
"""

import hashlib
import pathlib
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "packaging"))
from make_backups import build_database, write_archive  # noqa: E402

WATCHTOWER = (None, None, 1102024001, None, 20240100, "w", 0, 0, "Watchtower")
BIBLE_JOHN_3 = (43, 3, None, None, 0, "nwtsty", 0, 0, "John 3")
WORKBOOK = (None, None, 202024123, None, 20240300, "mwb", 0, 0, "Workbook \u00c4rger")
BIBLE = (None, None, None, None, 0, "nwtsty", 0, 1, "Bible")
PHOTO_A = b"\x89PNG phone's photo of the sunrise"
PHOTO_B = b"\x89PNG tablet's photo of the sea"
VOICE = b"ID3 a voice note"

# device, last modified, then per table the rows; ids differ between devices on purpose.
BACKUPS = {
    "phone": {
        "lastModified": "2024-06-01T12:00:00Z",
        "Location": [(11, *WATCHTOWER), (12, *BIBLE_JOHN_3), (13, *BIBLE)],
        "UserMark": [(21, 1, 12, 0, "um-shared", 1), (22, 3, 11, 0, "um-phone", 1)],
        "BlockRange": [(31, 2, 16, 0, 12, 21), (32, 1, 4, 3, 9, 22)],
        "Note": [
            (41, "note-shared", 21, 12, "God so loved", "Phone: the world \u2013 \u4e16\u754c \U0001F30D",
             "2024-05-30T10:00:00Z", "2024-01-01T08:00:00Z", 2, 16),
            (42, "note-phone", None, 11, "Phone only", "Written on the phone \u00fc",
             "2024-05-02T09:00:00Z", "2024-05-02T09:00:00Z", 0, None),
        ],
        "Tag": [(51, 1, "Favourites"), (52, 1, "Studie \u00fc")],
        "TagMap": [(61, None, None, 41, 51, 0), (62, None, None, 42, 52, 0),
                   (63, None, None, 41, 1, 0)],
        "Bookmark": [(71, 12, 13, 0, "John 3:16", "For God so loved", 0, None)],
        "InputField": [(11, "tt12", "phone answer"), (11, "cb3", "1")],
        "IndependentMedia": [(81, "sunrise.png", "photo.png", "image/png", PHOTO_A),
                             (82, "voice.mp3", "voice.mp3", "audio/mpeg", VOICE)],
        "PlaylistItem": [(91, "Sunrise", None, None, 1, 0, "photo.png")],
        "PlaylistItemIndependentMediaMap": [(91, 81, 40000000), (91, 82, 120000000)],
    },
    "tablet": {
        "lastModified": "2024-07-15T08:30:00Z",
        "Location": [(1, *BIBLE), (2, *BIBLE_JOHN_3), (3, *WORKBOOK)],
        "UserMark": [(5, 4, 2, 0, "um-shared", 2), (6, 2, 3, 0, "um-tablet", 1)],
        "BlockRange": [(7, 2, 16, 0, 20, 5), (8, 1, 2, None, None, 6)],
        "Note": [
            (9, "note-shared", 5, 2, "God so loved", "Tablet: the whole world",
             "2024-07-10T18:45:00Z", "2024-01-01T08:00:00Z", 2, 16),
            (10, "note-tablet", 6, 3, "Tablet \u65e5\u672c", "Meeting part",
             "2024-07-01T19:00:00Z", "2024-07-01T19:00:00Z", 1, 2),
        ],
        "Tag": [(2, 1, "Favourites"), (3, 1, "Meetings")],
        "TagMap": [(1, None, None, 9, 2, 0), (2, None, None, 10, 3, 0), (3, None, 3, None, 1, 0)],
        "Bookmark": [(4, 2, 1, 0, "John 3", None, 0, None), (5, 3, 3, 2, "Workbook", "Week 2", 1, 2)],
        "InputField": [(3, "tt12", "tablet answer")],
        "IndependentMedia": [(1, "sea.png", "photo.png", "image/png", PHOTO_B)],
        "PlaylistItem": [(1, "The sea \u00e9t\u00e9", 0, 1000, 1, 1, "photo.png")],
        "PlaylistItemIndependentMediaMap": [(1, 1, 50000000)],
    },
    "laptop": {
        "lastModified": "2024-03-10T21:15:00Z",
        "Location": [(100, *WATCHTOWER), (101, *WORKBOOK)],
        "UserMark": [(200, 5, 100, 1, "um-laptop", 1)],
        "BlockRange": [(300, 1, 7, 1, 5, 200)],
        "Note": [
            (400, "note-phone", None, 100, "Phone only", "An older copy",
             "2024-02-02T09:00:00Z", "2024-02-02T09:00:00Z", 0, None),
            (401, "note-laptop", 200, 100, None, "Only on the laptop \u0416",
             "2024-03-10T21:00:00Z", "2024-03-10T21:00:00Z", 1, 7),
        ],
        "Tag": [(500, 1, "Studie \u00fc"), (501, 0, "Favourites")],
        "TagMap": [(600, None, None, 400, 500, 0), (601, None, None, 401, 500, 1)],
        "Bookmark": [],
        "InputField": [(101, "tt12", "laptop answer")],
        "IndependentMedia": [],
        "PlaylistItem": [],
        "PlaylistItemIndependentMediaMap": [],
    },
}

COLUMNS = {
    "Location": "LocationId, BookNumber, ChapterNumber, DocumentId, Track, IssueTagNumber,"
                " KeySymbol, MepsLanguage, Type, Title",
    "UserMark": "UserMarkId, ColorIndex, LocationId, StyleIndex, UserMarkGuid, Version",
    "BlockRange": "BlockRangeId, BlockType, Identifier, StartToken, EndToken, UserMarkId",
    "Note": "NoteId, Guid, UserMarkId, LocationId, Title, Content, LastModified, Created,"
            " BlockType, BlockIdentifier",
    "Tag": "TagId, Type, Name",
    "TagMap": "TagMapId, PlaylistItemId, LocationId, NoteId, TagId, Position",
    "Bookmark": "BookmarkId, LocationId, PublicationLocationId, Slot, Title, Snippet, BlockType,"
                " BlockIdentifier",
    "InputField": "LocationId, TextTag, Value",
    "IndependentMedia": "IndependentMediaId, OriginalFilename, FilePath, MimeType, Hash",
    "PlaylistItem": "PlaylistItemId, Label, StartTrimOffsetTicks, EndTrimOffsetTicks, Accuracy,"
                    " EndAction, ThumbnailFilePath",
    "PlaylistItemIndependentMediaMap": "PlaylistItemId, IndependentMediaId, DurationTicks",
}


def write_backup(folder, device, content):
    media = {}

    def fill(db):
        for table, columns in COLUMNS.items():
            for row in content[table]:
                if table == "IndependentMedia":
                    media[row[2]] = row[4]
                    row = (*row[:4], hashlib.sha256(row[4]).hexdigest())
                marks = ", ".join("?" * len(row))
                db.execute(f"INSERT INTO {table} ({columns}) VALUES ({marks})", row)

    last_modified = content["lastModified"]
    with tempfile.TemporaryDirectory() as work:
        database = pathlib.Path(work) / "userData.db"
        build_database(database, last_modified, fill)
        return write_archive(folder, device, last_modified, database.read_bytes(), media)


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for device, content in BACKUPS.items():
        print(write_backup(folder, device, content))
    return 0


if __name__ == "__main__":
    sys.exit(main())
