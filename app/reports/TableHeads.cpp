/*
 * Builds table heads as a ReportBlock of two text lines and a rule, which the Print variants build
 * and print in one go. The three-column form only arranges its captions and units into columns and
 * hands them to TableHead.
 */
#include "TableHeads.h"

#include "TextPrimitives.h"

ReportBlock TableHead(const QList<TableHeadColumn>& columns, int ruleFrom, int ruleTo)
{
    ReportBlock head;
    // The columns are captured by value because the block runs these functions when it is printed,
    // after the caller's list may be gone.
    head.AddLine([columns](PrintTarget& target) {
        for (const TableHeadColumn& column : columns)
            if (!column.first.isEmpty())
                PrintCentered(target, column.column, column.first);
    });
    head.AddLine([columns](PrintTarget& target) {
        for (const TableHeadColumn& column : columns)
            PrintCentered(target, column.column, column.second);
    });
    head.AddRule(ruleFrom, ruleTo);
    return head;
}

void PrintTableHead(PrintTarget& target, const QList<TableHeadColumn>& columns, int ruleFrom, int ruleTo)
{
    TableHead(columns, ruleFrom, ruleTo).Print(target);
}

ReportBlock ThreeColumnHead(int a, int b, int c, const QString& captionA, const QString& captionB,
                            const QString& captionC, const QString& unitB, const QString& unitC)
{
    // Column a has nothing on the first line. With a = 20 and c = 60 the rule runs from column 10
    // to 70.
    return TableHead({{a, QString(), captionA}, {b, captionB, unitB}, {c, captionC, unitC}}, a - 10, c + 10);
}

void PrintThreeColumnHeader(PrintTarget& target, int a, int b, int c, const QString& captionA,
                            const QString& captionB, const QString& captionC, const QString& unitB,
                            const QString& unitC)
{
    ThreeColumnHead(a, b, c, captionA, captionB, captionC, unitB, unitC).Print(target);
}
