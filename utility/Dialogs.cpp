/*
 * Runs Qt's file, font and colour dialogs and converts between their values and the caller's byte
 * buffers and numbers. For files, the arguments are gathered into a FileRequest, AskFiles shows
 * the dialog until it has a usable answer, and ChosenFilesText lays out the result before the
 * caller's buffer is touched. The entry points check CanShowDialogs before they create a dialog
 * and store a choice only once it is accepted. The filter text is the exception, as it is changed
 * even when no dialog appears.
 */
#include "Dialogs.h"

#include "LibraryMessage.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QPalette>

#include <cmath>
#include <cstring>
#include <optional>
#include <string>

namespace tamsil::dialogs {

namespace {

// The palette colours that stand for the system colours 0 to 15 among the
// colour dialog's custom colours.
struct SystemColour {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};
// The position in this table is both the system colour's number and the custom colour slot that
// ChooseColour fills, so the order has to stay.
const SystemColour kSystemColours[16] = {
    {QPalette::Active, QPalette::Mid},              // scroll bar
    {QPalette::Active, QPalette::Dark},             // desktop
    {QPalette::Active, QPalette::Highlight},        // active caption
    {QPalette::Inactive, QPalette::Highlight},      // inactive caption
    {QPalette::Active, QPalette::Window},           // menu
    {QPalette::Active, QPalette::Base},             // window
    {QPalette::Active, QPalette::Shadow},           // window frame
    {QPalette::Active, QPalette::WindowText},       // menu text
    {QPalette::Active, QPalette::Text},             // window text
    {QPalette::Active, QPalette::HighlightedText},  // caption text
    {QPalette::Active, QPalette::Light},            // active border
    {QPalette::Active, QPalette::Midlight},         // inactive border
    {QPalette::Active, QPalette::AlternateBase},    // application workspace
    {QPalette::Active, QPalette::Highlight},        // highlight
    {QPalette::Active, QPalette::HighlightedText},  // highlighted text
    {QPalette::Active, QPalette::Button},           // button face
};

struct FileRequest {
    QString defaultExtension;
    QStringList nameFilters;
    QString initialName;
    QString title;  // empty: the dialog's own title
    // When save is set, AskFiles ignores multiple for the dialog's mode, though the result is
    // still laid out in the multiple form.
    bool save = false;
    bool multiple = false;
};

QString TextOf(const char* text)
{
    return text ? QString::fromLocal8Bit(text) : QString();
}

std::string PathText(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// The name filters, in the dialog's "Description (patterns)" form, of a
// filter text of description and pattern pairs each followed by "|".
QStringList NameFiltersOf(const QString& filter)
{
    // "Zodoze (*.rud)|*.rud|" splits into three parts, and the empty last one is dropped. The
    // description already ends in "(*.rud)" and is kept as it is, while "Text|*.txt;*.log|"
    // becomes "Text (*.txt *.log)". A description without a pattern after it is left out.
    QStringList parts = filter.split(QLatin1Char('|'));
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    QStringList filters;
    for (qsizetype k = 0; k + 1 < parts.size(); k += 2) {
        const QString description = parts[k].trimmed();
        const QString patterns =
            parts[k + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        const QString shown = QLatin1Char('(') + patterns + QLatin1Char(')');
        filters << (description.endsWith(shown) ? description : description + QLatin1Char(' ') + shown);
    }
    return filters;
}

// The chosen absolute paths, or nothing when cancelled.
std::optional<QStringList> AskFiles(const FileRequest& request)
{
    QFileDialog dialog(nullptr, request.title);
    if (!request.nameFilters.isEmpty())
        dialog.setNameFilters(request.nameFilters);
    dialog.setDefaultSuffix(request.defaultExtension);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (request.save)
        dialog.setFileMode(QFileDialog::AnyFile);
    else
        dialog.setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (!request.initialName.isEmpty()) {
        const QFileInfo initial(request.initialName);
        // The folder is set only if the name contains one; a bare name leaves the dialog in its
        // own starting folder.
        if (request.initialName.contains(QLatin1Char('/')))
            dialog.setDirectory(initial.absolutePath());
        dialog.selectFile(initial.fileName());
    }
    // A file can only be saved into a folder that exists.
    while (dialog.exec() == QDialog::Accepted) {
        const QStringList files = dialog.selectedFiles();
        if (files.isEmpty())
            return std::nullopt;
        // The first file is enough for the check, because the files of one choice share a folder.
        const QDir folder = QFileInfo(files.first()).absoluteDir();
        if (folder.exists())
            return files;
        // After the message the loop shows the same dialog again, so the user can choose another
        // folder or cancel.
        ShowLibraryMessage("The folder " + PathText(folder.absolutePath()) + " does not exist");
    }
    return std::nullopt;
}

// The caller's buffer form of the chosen files.
QByteArray ChosenFilesText(const QStringList& files, bool multiple)
{
    // Files x.rud and y.rud in /d give "/d", "x.rud" and "y.rud", each with its NUL, and one more
    // NUL at the end. A single file keeps its full path even with multiple, so a reader knows the
    // forms apart by whether a second text follows. The list must not be empty.
    QByteArray text;
    if (!multiple || files.size() == 1) {
        text = QFile::encodeName(files.first());
        text.append('\0');
    } else {
        const QDir folder = QFileInfo(files.first()).absoluteDir();
        text = QFile::encodeName(folder.absolutePath());
        text.append('\0');
        for (const QString& file : files) {
            text.append(QFile::encodeName(folder.relativeFilePath(file)));
            text.append('\0');
        }
    }
    if (multiple)
        text.append('\0');
    return text;
}

QColor ColourOf(int32_t colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

int32_t ValueOf(const QColor& colour)
{
    return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

// Copies text into a buffer of size bytes, NUL-terminated, cut at a character
// boundary when it is too long.
void CopyCut(const QString& text, char* buffer, int size)
{
    QString cut = text;
    QByteArray bytes = cut.toLocal8Bit();
    // The comparison with ">=" leaves a byte for the NUL. Shortening the text and encoding it
    // again, instead of cutting the bytes, keeps a multi-byte character whole. The size must be at
    // least 1, or the loop would never end.
    while (bytes.size() >= size) {
        cut.chop(1);
        bytes = cut.toLocal8Bit();
    }
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    buffer[bytes.size()] = '\0';
}

}  // namespace

bool PromptForFileName(const char* defaultExtension, char* filter, char* buffer, int32_t capacity,
                       bool save, bool multiple, const char* title)
{
    FileRequest request;
    request.defaultExtension = TextOf(defaultExtension);
    request.nameFilters = NameFiltersOf(TextOf(filter));
    request.title = TextOf(title);
    request.save = save;
    request.multiple = multiple;
    // This has to follow NameFiltersOf, since TextOf stops at the first NUL and would see only the
    // first description. It comes before the early return so that the caller's text is changed in
    // every case.
    if (filter)
        for (char* c = filter; *c; ++c)
            if (*c == '|')
                *c = '\0';
    if (!buffer || capacity <= 0 || !CanShowDialogs())
        return false;
    // The length is limited by the capacity, so a buffer without a NUL is not read past its end.
    request.initialName = QFile::decodeName(QByteArray(buffer, qsizetype(strnlen(buffer, size_t(capacity)))));

    const auto files = AskFiles(request);
    if (!files)
        return false;
    const QByteArray text = ChosenFilesText(*files, multiple);
    // The text already counts its NULs, so a length equal to the capacity still fits. A plain path
    // can thus have capacity - 1 bytes, the number given in the message.
    if (text.size() > capacity) {
        ShowLibraryMessage("The name of the chosen file is longer than " + std::to_string(capacity - 1) +
                           " bytes: " + PathText(files->first()));
        return false;
    }
    std::memcpy(buffer, text.constData(), size_t(text.size()));
    return true;
}

bool ChooseFont(char* faceName, int16_t* pointSize)
{
    if (!faceName || !pointSize || !CanShowDialogs())
        return false;
    QFont initial(QString::fromLocal8Bit(faceName, qsizetype(strnlen(faceName, kFaceNameSize))));
    initial.setWeight(QFont::Normal);
    // A size of 0 or less leaves the default font's size as the starting point.
    if (*pointSize > 0)
        initial.setPointSize(*pointSize);
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, initial, nullptr);
    if (!chosen)
        return false;
    CopyCut(font.family(), faceName, kFaceNameSize);
    // A font sized in pixels reports -1 here and is stored as 0; 10.5 points are stored as 10.
    const double points = font.pointSizeF();
    *pointSize = points > 0 ? int16_t(std::trunc(points)) : int16_t(0);
    return true;
}

bool ChooseColour(int32_t* colour)
{
    if (!colour || !CanShowDialogs())
        return false;
    const QPalette palette = QApplication::palette();
    // The slots are filled again on every call, so they follow the current palette and replace
    // custom colours set earlier.
    for (int k = 0; k < 16; ++k)
        QColorDialog::setCustomColor(k, palette.color(kSystemColours[k].group, kSystemColours[k].role));
    const QColor chosen = QColorDialog::getColor(ColourOf(*colour), nullptr);
    // A cancelled dialog returns an invalid colour.
    if (!chosen.isValid())
        return false;
    *colour = ValueOf(chosen);
    return true;
}

}  // namespace tamsil::dialogs
