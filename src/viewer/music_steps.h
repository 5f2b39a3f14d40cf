#pragma once

#include <QString>

// The steps of the viewer's music that its windows share: the music settings window's player
// and playlist, the music bar, the song-name box, the lyrics bar and the lyrics maker.

// The music folder (the folder of the settings window's folder list, a native path) and a file
// in it.
QString musicFolder();
QString musicFile(const QString& name);
// The playlist's entry at an index (a file name). Throws PlatformError when there is none.
QString playlistEntry(int index);
// The song's lyrics file: its name less its extension, with ".lrc", beside it.
QString lyricsFileOf(const QString& songBaseName);

// Starts the song at SongIndex on the background player, with its lyrics in the lyrics bar when
// it has a lyrics file. Throws PlatformError when the index is outside the playlist or the song
// cannot be opened.
void StartSong();

// Shows the song-name box with the name of the playlist's song at an index (SongIndex when none
// is given) for three seconds. Throws PlatformError when the index is outside the playlist.
void ShowSongName();
void ShowSongName(int index);
// Says in the song-name box, for three seconds, that a song cannot be played: a note, where a
// box that waits for an answer would stop the music.
void ShowUnplayableSong(const QString& name);

// The song at SongIndex cannot be played: it is named in the song-name box and, while the
// viewer's music plays, passed over for the next song, until every song of the playlist has
// failed in a row. Nothing is said when SongIndex names no song of the playlist.
void SongCannotPlay();

// The index the next-song step goes to from SongIndex: the following song, the first after the
// last (and after an index beyond the list).
int NextSongIndex();

// Puts the lyrics bar away: its display step off, the bar hidden and its text emptied.
void HideLyricsBar();

// Makes the program the opener of one kind of file. Throws PlatformError when the desktop
// refused it.
void RegisterFileAssociation(const QString& extension, const QString& typeName, const QString& description,
                             const QString& iconFile, const QString& programPath);
