-- The smallest user-data database Quorvel works on: only the tables and columns the merge reads
-- or writes. Id columns are integer primary keys; columns whose values are carried over
-- unchanged have no declared type, so a value keeps whatever storage class the test gives it.
-- No constraints, indexes, triggers or seeded rows. No user_version: a backup built on this
-- schema takes its version from the builder or the manifest.

CREATE TABLE Location (
    LocationId     INTEGER PRIMARY KEY,
    BookNumber,
    ChapterNumber,
    DocumentId,
    Track,
    IssueTagNumber,
    KeySymbol,
    MepsLanguage,
    Type,
    Title
);

CREATE TABLE UserMark (
    UserMarkId   INTEGER PRIMARY KEY,
    ColorIndex,
    LocationId   INTEGER,
    StyleIndex,
    UserMarkGuid TEXT,
    Version      INTEGER
);

CREATE TABLE BlockRange (
    BlockRangeId INTEGER PRIMARY KEY,
    BlockType,
    Identifier,
    StartToken,
    EndToken,
    UserMarkId   INTEGER
);

CREATE TABLE Note (
    NoteId       INTEGER PRIMARY KEY,
    Guid         TEXT,
    UserMarkId   INTEGER,
    LocationId   INTEGER,
    Title,
    Content,
    LastModified TEXT,
    Created,
    BlockType,
    BlockIdentifier
);

CREATE TABLE Tag (
    TagId INTEGER PRIMARY KEY,
    Type,
    Name
);

CREATE TABLE TagMap (
    TagMapId       INTEGER PRIMARY KEY,
    PlaylistItemId INTEGER,
    LocationId     INTEGER,
    NoteId         INTEGER,
    TagId          INTEGER,
    Position       INTEGER
);

CREATE TABLE Bookmark (
    BookmarkId            INTEGER PRIMARY KEY,
    LocationId            INTEGER,
    PublicationLocationId INTEGER,
    Slot                  INTEGER,
    Title,
    Snippet,
    BlockType,
    BlockIdentifier
);

CREATE TABLE InputField (
    LocationId INTEGER,
    TextTag,
    Value
);

CREATE TABLE IndependentMedia (
    IndependentMediaId INTEGER PRIMARY KEY,
    OriginalFilename,
    FilePath           TEXT,
    MimeType,
    Hash               TEXT
);

CREATE TABLE PlaylistItemAccuracy (
    PlaylistItemAccuracyId INTEGER PRIMARY KEY,
    Description            TEXT
);

CREATE TABLE PlaylistItem (
    PlaylistItemId       INTEGER PRIMARY KEY,
    Label                TEXT,
    StartTrimOffsetTicks,
    EndTrimOffsetTicks,
    Accuracy             INTEGER,
    EndAction,
    ThumbnailFilePath    TEXT
);

CREATE TABLE PlaylistItemIndependentMediaMap (
    PlaylistItemId     INTEGER,
    IndependentMediaId INTEGER,
    DurationTicks
);

CREATE TABLE PlaylistItemLocationMap (
    PlaylistItemId      INTEGER,
    LocationId          INTEGER,
    MajorMultimediaType,
    BaseDurationTicks
);

CREATE TABLE PlaylistItemMarker (
    PlaylistItemMarkerId       INTEGER PRIMARY KEY,
    PlaylistItemId             INTEGER,
    Label,
    StartTimeTicks,
    DurationTicks,
    EndTransitionDurationTicks
);

CREATE TABLE PlaylistItemMarkerBibleVerseMap (
    PlaylistItemMarkerId INTEGER,
    VerseId
);

CREATE TABLE PlaylistItemMarkerParagraphMap (
    PlaylistItemMarkerId INTEGER,
    MepsDocumentId,
    ParagraphIndex,
    MarkerIndexWithinParagraph
);

CREATE TABLE LastModified (LastModified TEXT);
