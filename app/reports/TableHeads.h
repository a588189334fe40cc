// The two-line heads of the data pages' tables: captions on the first
// line, captions or units on the second, each centred on its text column,
// and a rule under them.
#pragma once

#include "ReportBlock.h"

#include <QList>
#include <QString>

struct TableHeadColumn {
    int column = 1;
    QString first;   // empty: nothing on the first line
    QString second;
};

// The two lines and a rule from text column ruleFrom to ruleTo; printed
// with a new page first unless they fit.
ReportBlock TableHead(const QList<TableHeadColumn>& columns, int ruleFrom, int ruleTo);
void PrintTableHead(PrintTarget& target, const QList<TableHeadColumn>& columns, int ruleFrom, int ruleTo);

// The head of a table whose column a holds a running number and whose
// columns b and c hold values with units: caption b and caption c on the
// first line; caption a, unit b and unit c on the second; the rule from
// column a - 10 to column c + 10.
ReportBlock ThreeColumnHead(int a, int b, int c, const QString& captionA, const QString& captionB,
                            const QString& captionC, const QString& unitB, const QString& unitC);
void PrintThreeColumnHeader(PrintTarget& target, int a, int b, int c, const QString& captionA,
                            const QString& captionB, const QString& captionC, const QString& unitB,
                            const QString& unitC);
