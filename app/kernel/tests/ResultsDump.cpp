/*
 * Turns a results record into lines of field path and number, and reads such lines back into a map
 * keyed by path.
 */
#include "ResultsDump.h"

#include "kernel/ResultFields.h"

QStringList DumpResults(const TY_ResRudder& results)
{
    QStringList lines;
    ForEachResultField(results, [&](const ResultPath& path, double value) {
        lines << path.Text() + QLatin1Char(' ') + QString::number(value, 'g', 9);
    });
    return lines;
}

std::map<QString, double> ParseDump(const QStringList& lines, QStringList* bad)
{
    std::map<QString, double> values;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The last blank parts path and number; without one, blank is -1, ok stays false and the
        // line counts as bad.
        const int blank = line.lastIndexOf(QLatin1Char(' '));
        bool ok = false;
        const double value = blank > 0 ? line.mid(blank + 1).toDouble(&ok) : 0;
        if (ok)
            values[line.left(blank)] = value;
        else if (bad)
            *bad << line;
    }
    return values;
}
