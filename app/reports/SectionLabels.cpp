/*
 * Builds the captions of blade and horn sections: the section's short label with its level, alone
 * or gathered into a list over an index range.
 */
#include "SectionLabels.h"

#include "NumberFormat.h"

QString SectionLabel(int index, Single z, const QString& name, bool capital)
{
    return SectionShortLabel(index, name) + QStringLiteral(" ( ") + (capital ? u'Z' : u'z') + QStringLiteral(" = ")
           + FormatNumber(z, QStringLiteral("##0.000")) + QStringLiteral("m )");
}

QStringList SectionListLabels(SectionKind kind, const TY_RudderData& rudder, int count)
{
    QStringList labels;
    for (int i = 1; i <= count; ++i) {
        // InBounds guards the access that follows. A skipped section leaves no empty entry: if 2
        // of 1 to 3 is lacking, the second label is that of section 3, still numbered 3.
        if (kind == SectionKind::Blade && rudder.Blade.Sections.InBounds(i)) {
            const TY_BladeSection& section = rudder.Blade.Sections(i);
            labels << SectionLabel(i, section.z, RecordText(section.Name), true);
        } else if (kind == SectionKind::HornHorizontal && rudder.Horn.HornSectH.InBounds(i)) {
            const TY_HornSectionH& section = rudder.Horn.HornSectH(i);
            labels << SectionLabel(i, section.ZLoc, RecordText(section.Name), false);
        }
    }
    return labels;
}
