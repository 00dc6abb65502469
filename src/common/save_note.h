#pragma once
// The note that brackets each save by a library's own writer (the settings store's), so that a
// start can tell what a killed save left from a user's copies named alike.
#include <filesystem>
#include <string>
#include <vector>

namespace bq {

// That writer saves one of `files` in `folder` through a temporary "<file>.XXXXXX" beside it,
// whose XXXXXX are six random letters, and holds a lock "<file>.lock" while it writes; a kill
// during the save leaves them. Only a copy whose letters mix both cases as a person's names
// do not (not all lower or all upper case, nor a capital followed by lower case) is taken for
// one: the writer draws such letters some 20 times in 21. NoteSaveStarting writes
// "<first of files>.save-note" listing the copies so named already there; NoteSaveEnded
// removes it.
//
// The note is only ever a new regular file of `folder`, never written through a link: a file
// or a link at its name is removed first (the link, never what it names). With anything else
// there, or more than 1000 copies to list, no note is written and the save goes on unnoted.
// Failures are ignored (a note not written only spares leftovers later).
void NoteSaveStarting(const std::filesystem::path& folder, const std::vector<std::string>& files);
void NoteSaveEnded(const std::filesystem::path& folder, const std::vector<std::string>& files);

// Where the note of a save that never ended is found whole: removes the copies so named that
// it does not list (they were made by that save) and an empty "<file>.lock" or
// "<file>.lock.rmlock"; then the note. Nothing else: with no note, a note cut short, or at its
// name anything but a regular file no larger than a note is written, every save ended or none
// began, and only a file or link at the note's name goes. Run it only while no such save runs,
// after the single-instance lock is taken. Failures are ignored.
void RemoveSaveLeftovers(const std::filesystem::path& folder,
                         const std::vector<std::string>& files);

}  // namespace bq
