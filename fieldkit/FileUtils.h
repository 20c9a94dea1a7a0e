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

// Files and folders holding personal data (returns, printed returns, reports naming taxpayers)
// are the user's own: a file 0600, a folder 0700. Each is true when the mode is set. The device
// form sets the mode of the open file itself (a QSaveFile's file before it is committed).
bool makeFilePrivate(const QString &path);
bool makeFilePrivate(QFileDevice &file);
// Creates the folder and its parents when missing, each new one 0700, and makes the folder 0700;
// true when it exists afterwards and is private.
bool makePrivateFolderExists(const CString &path);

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

// Replaces target by a copy of source only once the whole copy is written, so a copy cut short
// (a full disk) leaves the old target as it was. The copy gets the source's permissions. On
// failure error (when given) receives the file system's reason.
bool replaceWithCopy(const QString &source, const QString &target, QString *error = nullptr);
