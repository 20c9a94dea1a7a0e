#pragma once

#include <QString>

class CTaxData_Schedule_3;

// What page 2 of Schedule 3 does with its extra share rows, apart from asking and showing:
// resizing them to the number the user asks for, and filling them from a broker's CSV export.
class Sch3ExtraShares
{
public:
    // How a requested number of rows is applied.
    struct ResizePlan
    {
        enum Action { Clear, Show };
        Action action = Show;
        bool confirm = false; // rows would be dropped: ask first
        int requested = 0; // rows to hold when going on
        bool resetRequest = false; // the requested number is put back to requestedShown
        double requestedShown = 0.0;
        bool clamped = false; // asked for more than can be held
    };
    static ResizePlan planResize(double requested, int current);

    enum class ImportResult { Imported, Missing, Unreadable, TooMany, TooManyRows, BadCell };
    // What an import did; message says why it failed (empty when imported).
    struct ImportOutcome
    {
        ImportResult result = ImportResult::Imported;
        QString message;
    };
    // Rows one import takes at most; a longer file is refused whole.
    static constexpr int kRowsPerImport = 1000;
    // Column numbers from 1; 0 (or beyond a row's last cell) gives 0, or an empty name.
    struct Columns
    {
        int numShares = 0;
        int name = 0;
        int disposition = 0;
        int costbase = 0;
        int expenses = 0;
    };
    // A column number as typed; anything but a whole number gives 0.
    static int columnNumber(const QString &text);
    // Reads every row first and changes the rows only when the whole file could be taken.
    static ImportOutcome importSharesCsv(
        CTaxData_Schedule_3 &schedule, const QString &path, const Columns &columns, bool append);
    // The error text of a failed import that needs no detail of the file; empty otherwise.
    static QString importMessage(ImportResult result);
    // An amount cell as a broker's export writes it: blanks around, a "$", a leading sign or
    // parentheses for a negative amount, thousands grouped by ",", "." or blanks, and a decimal
    // point, or a decimal comma where it cannot be a thousands separator ("12,5" but not
    // "1,234"). An empty cell is 0. False for anything else or an amount out of range.
    static bool readAmount(const QString &cell, double &value);
    // Cuts a text to at most length characters, never inside a character.
    static QString cutText(const QString &text, int length);
};
