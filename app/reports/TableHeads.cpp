#include "TableHeads.h"

#include "PageFlow.h"
#include "TextPrimitives.h"

void PrintTableHead(PrintTarget& target, const QList<TableHeadColumn>& columns, int ruleFrom, int ruleTo)
{
    NewPageIfNeeded(target, 4);
    for (const TableHeadColumn& column : columns)
        if (!column.first.isEmpty())
            PrintCentered(target, column.column, column.first);
    target.EndLine();
    for (const TableHeadColumn& column : columns)
        PrintCentered(target, column.column, column.second);
    target.EndLine();
    PrintRuleLine(target, TabX(target, ruleTo), TabX(target, ruleFrom));
}

void PrintThreeColumnHeader(PrintTarget& target, int a, int b, int c, const QString& captionA,
                            const QString& captionB, const QString& captionC, const QString& unitB,
                            const QString& unitC)
{
    PrintTableHead(target, {{a, QString(), captionA}, {b, captionB, unitB}, {c, captionC, unitC}}, a - 10, c + 10);
}
