#pragma once

#include "CString.h"

#include <QIODevice>

#include <QString>

#include <set>
#include <string>
#include <vector>

// Reading whole files and Qt resources (":/..."), CSV text and code lists; creating folders.

// Results of the loaders.
namespace FileLoad {
constexpr int Ok = 0;
constexpr int CannotOpen = -1; // missing or unreadable
constexpr int TooLarge = -2; // above the size limit
constexpr int ReadError = -3;
} // namespace FileLoad

// Reads the whole file (or resource) into out, byte for byte. maxMiB is the largest size accepted
// in MiB (0 or less: 64); a larger file is refused and nothing is read. The last argument is kept
// for callers and has no effect. Returns FileLoad::Ok (0) on success; out is empty on failure.
int loadFileToString(const CString &path, std::string &out, int maxMiB, int mode);

// The same, decoding the bytes as UTF-8.
int loadFileToQString(const CString &path, QString &out, int maxMiB);

// Splits CSV text into rows of cells (RFC 4180): cells are separated by commas and rows by
// CRLF, LF or CR; a quoted cell may hold commas, line breaks and doubled quotes. Blanks around an
// unquoted cell are kept; blanks between a closing quote and the next comma are dropped. Empty
// lines give no row; a leading UTF-8 byte-order mark is skipped. rows is replaced.
// Returns 0, or -1 when a quoted cell is never closed: that cell then runs to the end of the
// text and the rows read so far, that one included, are kept.
int ParseCSV(const std::string &text, std::vector<std::vector<std::string>> &rows);

// Adds to codes the decimal number that begins each line of the file or resource (after leading
// blanks and tabs), as text; lines that do not begin with a digit are skipped. Returns the number
// of lines that gave a number, or -1 when the file cannot be read (codes is left as it was).
int ReadNumberFromLineBeginIntoAList(const CString &path, std::set<std::string> &codes);
int ReadNumberFromLineBeginIntoAList(const CString &path, std::set<CString> &codes);

// Creates the folder and its parents when missing; true when the folder exists afterwards.
bool makeFolderExists(const CString &path);

class QFile;
class QFileDevice;
class QRegularExpression;

// Files and folders holding personal data (returns, printed returns, reports naming taxpayers)
// are the user's own: a file 0600, a folder 0700. Each is true when the mode is set. A mode is
// only ever changed through an opened handle, never through a link: a symbolic link, a file with
// a second name (a hard link) and anything but a regular file keep their modes and give false.
// The device form sets the mode of the open file itself (a QSaveFile's file before it is
// committed).
bool makeFilePrivate(const QString &path);
bool makeFilePrivate(QFileDevice &file);
// Creates the folder and its parents when missing, each new one 0700, and makes the folder 0700;
// true when it exists afterwards and is private. A link in place of the folder is refused (false)
// and the folder it names is left as it is. On failure error (when given) receives why.
bool makePrivateFolderExists(const CString &path, QString *error = nullptr);

// Why the entry at path is not to be taken for a file or folder of the program's own: a symbolic
// link ("it is a link to another place") or a file with a second name ("it has another name as
// well (a hard link)"). Empty when it is neither, or missing.
QString linkedEntryProblem(const QString &path);

// Why the file open at handle is not a regular file of one name, as a file of the program's own
// is: "it is not a regular file", or that it has a second name as linkedEntryProblem words it;
// the file system's reason when it cannot be looked at. Empty when it is one.
QString notOwnFileReason(int handle);

// Opens file.fileName() for writing as a file of the program's own (a log, a result file), never
// through a link. mode holds QIODevice::WriteOnly and may hold Append (else the file is emptied),
// Text and Unbuffered. A missing file is created exclusively, 0600 from its first byte; a file
// already there is used only when it is a regular file with one link, and is made 0600. A
// symbolic link, a hard link or anything else is refused without a byte or a mode changed; error
// (when given) then receives why, as linkedEntryProblem words it for a link.
bool openOwnFile(QFile &file, QIODevice::OpenMode mode, QString *error = nullptr);

// Why the file at path may not be replaced as a file of the program's own (a result file), asked
// without changing a byte or the mode of it: that it is a link or has a second name, as
// linkedEntryProblem words it, that it is not a regular file, or the file system's reason when this
// account may not write it. Empty when it may, or when nothing is there.
QString ownFileProblem(const QString &path);

// Why the file at path cannot be read, as the file system says it ("No such file or directory",
// "it is a folder", "it is not a regular file"), with whose file it is and its permissions when
// it is refused, for the user to ask its owner. Empty when it can be read now.
QString readProblem(const QString &path);

// Why a file cannot be written in the folder, found by writing a small file there and removing
// it: the file system's reason (a read-only folder, a full disk), or empty when it can be.
QString folderWriteProblem(const QString &folder);

// Opens the file named by file.fileName() for reading when it is a regular file. A named pipe,
// a device or a folder is refused without waiting on it, and the check is made on the opened
// handle, so a file swapped for a pipe after an earlier look is refused too.
bool openRegularFile(QFile &file, QIODevice::OpenMode mode = QIODevice::ReadOnly);

// Writes all of bytes, going on after a short write so that a full disk reports its own error
// (errorString) rather than an unknown one. Open the file unbuffered: a buffered QSaveFile can
// lose a failed last write and commit a cut file.
bool writeWhole(QFileDevice &file, const QByteArray &bytes);

// Removes from folder the copies a write left behind: the regular files of this account, with
// one name (and the mode 0600 the program gives its unfinished ones), whose whole name matches
// name. Links, folders, other accounts' files and anything of another mode are never followed nor
// removed. Returns how many files were removed.
int removeLeftoverFiles(const QString &folder, const QRegularExpression &name);
