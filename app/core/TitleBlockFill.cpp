/*
 * Fills a title block from the print settings, the project and global program state, and derives
 * the report page headers from such a block. SetPageHeaderTexts takes its wording from
 * FillTitleBlock, so a change to text 3, 4, 6 or 7 shows in drawings and reports alike.
 * PrintDataToCartouche sets margin and font alone and leaves the block's texts as they are.
 */
#include "TitleBlockFill.h"

#include "GeneralTools.h"
#include "Globals.h"
#include "RudderIni.h"

#include <QDate>
#include <QLocale>

#include <cmath>

namespace {

void SetBlockText(ZText& field, const QString& text)
{
    SetText(field, text.toStdU16String());
}

QString BlockText(const ZText& field)
{
    return CutAtNul(QString::fromStdU16String(TextOf(field)));
}

// The foot margin in millimetres, whole, halves to even.
Integer MarginMillimetres(Single footMargin)
{
    // A margin of 1.25 gives 12.5 and so 12; 1.75 gives 17.5 and so 18.
    return Integer(std::nearbyint(footMargin * 10.0f));
}

} // namespace

void FillTitleBlock(TitleBlock& block, const TY_Rudder& project, const TY_PrintSettings& settings)
{
    block.Margin = MarginMillimetres(settings.FootMargin);
    block.FontHeight = Integer(settings.FontSize * 5);
    SetBlockText(block.FontFace, settings.FontName);
    const QString shipName = QString::fromStdU16String(TextOf(project.ShipData.ShipName)).trimmed();
    // Unused texts are emptied explicitly, since a block filled before would otherwise keep its
    // old ones.
    SetBlockText(block.Texts(1), QString());
    SetBlockText(block.Texts(2), QString());
    SetBlockText(block.Texts(3), ApplicationTitle() + QStringLiteral(" v.") + VersionText());
    SetBlockText(block.Texts(4), QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    SetBlockText(block.Texts(5), QString());
    SetBlockText(block.Texts(6), QStringLiteral("Ship Name: ") + shipName);
    SetBlockText(block.Texts(7), QStringLiteral("File: ") + PathSettings.CurrentDB);
    SetBlockText(block.Texts(8), QString());
}

void PrintDataToCartouche(const QString& fileName, TitleBlock& block)
{
    TY_PrintSettings settings;
    ReadPrintData(fileName, settings);
    // These conversions must stay the same as in FillTitleBlock; a font size of 10 gives a height
    // of 50 in both.
    block.Margin = MarginMillimetres(settings.FootMargin);
    block.FontHeight = Integer(settings.FontSize * 5);
    SetBlockText(block.FontFace, settings.FontName);
}

void SetPageHeaderTexts(const TY_Rudder& project, TY_PrintSettings& settings)
{
    TitleBlock block;
    // The settings are input here and output below, where only their header texts change.
    FillTitleBlock(block, project, settings);
    settings.HeaderTexts(1) = QString();
    settings.HeaderTexts(2) = BlockText(block.Texts(3));
    settings.HeaderTexts(3) = BlockText(block.Texts(7));
    settings.HeaderTexts(4) = QString();
    settings.HeaderTexts(5) = BlockText(block.Texts(6));
    settings.HeaderTexts(6) = BlockText(block.Texts(4));
}
