#pragma once

// Rows of two small schema-14 backups that share part of their data, as two devices of one
// user do: the base (the seed of the merge target's database) and the other backup that every
// run merges into it. Together they fill every table the merge reads and take each merger
// through adding, updating and skipping rows. Ids differ between the two, as in real backups.

namespace quorvel::fuzz {

inline constexpr const char* kBaseLastModified = "2024-06-01T12:00:00Z";
inline constexpr const char* kOtherLastModified = "2001-01-01T00:00:00Z";

// Fits schemas 14 and 16 alike; the bookkeeping tables that tell them apart are left alone.
inline constexpr const char* kBaseRowsSql = R"sql(
INSERT INTO Location (LocationId, BookNumber, ChapterNumber, DocumentId, Track, IssueTagNumber,
                      KeySymbol, MepsLanguage, Type, Title) VALUES
    (1, 43, 3, NULL, NULL, 0, 'nwtsty', 0, 0, 'John 3'),
    (2, NULL, NULL, 1102021811, NULL, 20210800, 'w', 0, 0, 'Article'),
    (3, NULL, NULL, NULL, 5, 0, 'sjjm', 0, 2, 'Song 5'),
    (4, NULL, NULL, NULL, NULL, 0, 'nwtsty', 0, 1, 'Study Bible');
INSERT INTO UserMark (UserMarkId, ColorIndex, LocationId, StyleIndex, UserMarkGuid, Version) VALUES
    (1, 1, 1, 0, 'mark-1', 1),
    (2, 2, 2, 0, 'mark-2', 1);
INSERT INTO BlockRange (BlockRangeId, BlockType, Identifier, StartToken, EndToken, UserMarkId) VALUES
    (1, 1, 16, 0, 12, 1),
    (2, 2, 3, NULL, NULL, 2);
INSERT INTO Note (NoteId, Guid, UserMarkId, LocationId, Title, Content, LastModified, Created,
                  BlockType, BlockIdentifier) VALUES
    (1, 'note-1', 1, 1, 'John 3:16', 'Love', '2024-05-01T10:00:00Z', '2024-01-01T00:00:00Z', 1, 16),
    (2, 'note-2', NULL, NULL, 'Loose', 'A thought', '2024-05-02T10:00:00+02:00',
     '2024-05-02T10:00:00+02:00', 0, NULL);
INSERT INTO Tag (TagId, Type, Name) VALUES (2, 1, 'Study');
INSERT INTO IndependentMedia (IndependentMediaId, OriginalFilename, FilePath, MimeType, Hash)
    VALUES (1, 'photo.jpg', 'photo.jpg', 'image/jpeg', 'base-photo-hash');
INSERT INTO PlaylistItem (PlaylistItemId, Label, StartTrimOffsetTicks, EndTrimOffsetTicks,
                          Accuracy, EndAction, ThumbnailFilePath) VALUES
    (1, 'Evening', NULL, NULL, 1, 0, 'photo.jpg');
INSERT INTO PlaylistItemIndependentMediaMap (PlaylistItemId, IndependentMediaId, DurationTicks)
    VALUES (1, 1, 50000000);
INSERT INTO PlaylistItemLocationMap (PlaylistItemId, LocationId, MajorMultimediaType,
                                     BaseDurationTicks) VALUES (1, 3, 2, NULL);
INSERT INTO PlaylistItemMarker (PlaylistItemMarkerId, PlaylistItemId, Label, StartTimeTicks,
                                DurationTicks, EndTransitionDurationTicks) VALUES
    (1, 1, 'Start', 0, 10000000, 0);
INSERT INTO PlaylistItemMarkerBibleVerseMap (PlaylistItemMarkerId, VerseId) VALUES (1, 43003016);
INSERT INTO PlaylistItemMarkerParagraphMap (PlaylistItemMarkerId, MepsDocumentId, ParagraphIndex,
                                            MarkerIndexWithinParagraph) VALUES (1, 1102021811, 3, 0);
INSERT INTO TagMap (TagMapId, PlaylistItemId, LocationId, NoteId, TagId, Position) VALUES
    (1, NULL, NULL, 1, 2, 0),
    (2, NULL, 1, NULL, 2, 1),
    (3, 1, NULL, NULL, 2, 2),
    (4, NULL, NULL, 2, 1, 0);
INSERT INTO Bookmark (BookmarkId, LocationId, PublicationLocationId, Slot, Title, Snippet,
                      BlockType, BlockIdentifier) VALUES
    (1, 1, 4, 0, 'John 3', 'For God so loved', 1, 16);
INSERT INTO InputField (LocationId, TextTag, Value) VALUES (2, 'tt12', 'An answer');
)sql";

// The same study on an older device: one chapter more, the highlight and the note edited later,
// another tag and playlist, a media file whose name the base already uses for other content.
inline constexpr const char* kOtherRowsSql = R"sql(
INSERT INTO Location (LocationId, BookNumber, ChapterNumber, DocumentId, Track, IssueTagNumber,
                      KeySymbol, MepsLanguage, Type, Title) VALUES
    (11, 40, 5, NULL, NULL, 0, 'nwtsty', 0, 0, 'Matthew 5'),
    (12, 43, 3, NULL, NULL, 0, 'nwtsty', 0, 0, 'John 3'),
    (13, NULL, NULL, 1102021811, NULL, 20210800, 'w', 0, 0, 'Article'),
    (14, NULL, NULL, NULL, NULL, 0, 'nwtsty', 0, 1, 'Study Bible');
INSERT INTO UserMark (UserMarkId, ColorIndex, LocationId, StyleIndex, UserMarkGuid, Version) VALUES
    (5, 3, 12, 0, 'mark-1', 2),
    (6, 1, 11, 0, 'mark-3', 1);
INSERT INTO BlockRange (BlockRangeId, BlockType, Identifier, StartToken, EndToken, UserMarkId) VALUES
    (7, 1, 16, 0, 20, 5),
    (8, 1, 3, 4, 9, 6);
INSERT INTO Note (NoteId, Guid, UserMarkId, LocationId, Title, Content, LastModified, Created,
                  BlockType, BlockIdentifier) VALUES
    (4, 'note-1', 5, 12, 'John 3:16', 'Love, edited later', '2024-07-01T08:00:00Z',
     '2024-01-01T00:00:00Z', 1, 16),
    (5, 'note-3', 6, 11, 'Matthew 5:3', 'Poor in spirit', '2023-02-01T00:00:00Z',
     '2023-02-01T00:00:00Z', 1, 3);
INSERT INTO Tag (TagId, Type, Name) VALUES (5, 1, 'Study'), (6, 1, 'Work');
INSERT INTO IndependentMedia (IndependentMediaId, OriginalFilename, FilePath, MimeType, Hash)
    VALUES (3, 'photo.jpg', 'photo.jpg', 'image/jpeg', 'other-photo-hash');
INSERT INTO PlaylistItem (PlaylistItemId, Label, StartTrimOffsetTicks, EndTrimOffsetTicks,
                          Accuracy, EndAction, ThumbnailFilePath) VALUES
    (2, 'Morning', 1000, 2000, 2, 1, 'photo.jpg');
INSERT INTO PlaylistItemIndependentMediaMap (PlaylistItemId, IndependentMediaId, DurationTicks)
    VALUES (2, 3, 40000000);
INSERT INTO PlaylistItemMarker (PlaylistItemMarkerId, PlaylistItemId, Label, StartTimeTicks,
                                DurationTicks, EndTransitionDurationTicks) VALUES
    (4, 2, 'Verse', 5000000, 10000000, 0);
INSERT INTO PlaylistItemMarkerBibleVerseMap (PlaylistItemMarkerId, VerseId) VALUES (4, 40005003);
INSERT INTO TagMap (TagMapId, PlaylistItemId, LocationId, NoteId, TagId, Position) VALUES
    (1, NULL, NULL, 4, 5, 0),
    (2, NULL, NULL, 5, 5, 1),
    (3, 2, NULL, NULL, 6, 0),
    (4, NULL, 11, NULL, 6, 1);
INSERT INTO Bookmark (BookmarkId, LocationId, PublicationLocationId, Slot, Title, Snippet,
                      BlockType, BlockIdentifier) VALUES
    (3, 11, 14, 0, 'Matthew 5', 'Happy are', 1, 3),
    (4, 12, 14, 1, 'John 3', 'For God so loved', 0, NULL);
INSERT INTO InputField (LocationId, TextTag, Value) VALUES
    (13, 'tt12', 'An answer, edited'),
    (13, 'tt13', 'Another answer');
)sql";

// The other backup's one media file, a few bytes under the name the base uses for its own.
inline constexpr const char* kOtherMediaName = "photo.jpg";
inline constexpr const char* kOtherMediaBytes = "\xFF\xD8\xFF\xE0 other photo";

}  // namespace quorvel::fuzz
