// A block of a report page that is kept on one page, given as the list of
// its rows in print order. Each row knows how many text lines it takes, so
// the page-break check before the block counts the lines the block prints
// rather than a number written beside it.
//
// The rows run when the block prints: a row that reads a variable of the
// function that built the block must not outlive it (a function that
// returns a block copies what its rows read).
//
//     ReportBlock block;
//     block.AddSubtitle(kLabel, QStringLiteral("Cone coupling results"));
//     block.AddLine([&](PrintTarget& t) { PrintLeaderRow(t, kLabel, label, kRight, text); });
//     block.AddEmpty();
//     block.Print(target);
#pragma once

#include "PrintTarget.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class ReportBlock {
public:
    // Prints the text of one line; the block ends the line.
    using LineText = std::function<void(PrintTarget&)>;

    void AddLine(LineText text);
    // A row of `count` text lines: the text ends every line but its last,
    // which the block ends.
    void AddLines(int count, LineText text);
    // Empty lines.
    void AddEmpty(int count = 1);
    // A blank a part of a line high.
    void AddSpace(double lines);
    // A rule line from text column left to text column right
    // (PrintRuleLine).
    void AddRule(int leftColumn, int rightColumn);
    // A rule line from the left edge to right, in cm (PrintRuleLine).
    void AddRuleTo(double right);
    // A heading in bold with a rule line to right below (PrintBlockHeading).
    void AddBlockHeading(const QString& text, double right);
    // A heading underlined twice (PrintSubtitle).
    void AddSubtitle(int column, const QString& text);
    // A bold title the font `step` points larger, its line ended
    // (PrintTitle; PrintPlainTitle for a text the user typed, in as many
    // lines as it takes). Its line is as high as that font's, which the
    // target measures now.
    void AddTitle(PrintTarget& target, const QString& text, double right, int step);
    void AddPlainTitle(PrintTarget& target, const QString& text, double right, int step);
    // The rows of another block, after these.
    void Append(const ReportBlock& rows);

    // The text lines the rows take, a part line counted whole.
    int Lines() const;

    // A new page first when the block does not fit (NewPageIfNeeded with
    // Lines()), and that many empty lines at its top; then the rows. True
    // when a new page began. A target that keeps count of its blocks is told
    // the lines counted and printed.
    bool Print(PrintTarget& target, int emptyLinesOnNewPage = 0) const;
    // As Print, with the head printed first on a new page (a table's head
    // above the rows that did not fit below it); the head is not counted.
    bool PrintUnderHead(PrintTarget& target, const std::function<void(PrintTarget&)>& head) const;

private:
    bool PrintRows(PrintTarget& target, const std::function<void(PrintTarget&)>& onNewPage) const;

    struct Row {
        double lines;
        std::function<void(PrintTarget&)> print;
    };
    QList<Row> rows_;
};
