/*
 * Wraps library calls, turning QString into UTF-8 byte buffers and back, and adds the choices and
 * messages around them. Questions and system colours go through Ui(), so the outcome depends on
 * the installed implementation: the silent one answers Yes in CheckRegionalSettings, which then
 * goes on to the adjustment.
 */
#include "UtilityWrappers.h"

#include "Dll_Tamsil.h"
#include "DrawingDefaults.h"
#include "GeneralTools.h"
#include "Messages.h"
#include "UiServices.h"

#include <QFileInfo>

#include <cstdlib>
#include <vector>
#include "MessageTexts.h"

namespace {

// Room for the longest path the system allows.
constexpr Long kFileNameCapacity = 4096;

std::vector<char> Bytes(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // The extra byte is the terminating NUL that QByteArray keeps after its data. "abc" gives four
    // bytes, and an empty text still gives one.
    return std::vector<char>(utf8.constData(), utf8.constData() + utf8.size() + 1);
}

} // namespace

void ReplacePictureColor(QPaintDevice* picture, Long width, Long height, Long oldColour, Long newColour)
{
    if (dll::GetDeviceNumColors(picture) <= 256) {
        if (newColour == Ui().SystemColor(SystemColorRole::ButtonFace))
            newColour = RgbColour(192, 192, 192);
    } else if (newColour == Ui().SystemColor(SystemColorRole::Window)) {
        newColour = RgbColour(255, 255, 255);
    }
    dll::AffectSysColor(picture, width, height, oldColour, newColour);
}

QString GetLoginName()
{
    char* name = dll::LoginName();
    const QString text = name ? QString::fromUtf8(name) : QString();
    // fromUtf8 has copied the characters by now, so the buffer can be released; free accepts a
    // null pointer.
    std::free(name);
    return CutAtNul(text);
}

Single PointLineDistance(Single px, Single py, Single x1, Single y1, Single x2, Single y2)
{
    LineCoefficients line;
    dll::GeneralLine(x1, y1, x2, y2, &line);
    Single fx = 0;
    Single fy = 0;
    // Finds the foot of the perpendicular, which may lie beyond both given points: for (9, 4) and
    // the line through (0, 0) and (2, 0) it is (9, 0), at distance 4.
    dll::OrthoPoint(&line, px, py, &fx, &fy);
    return dll::Distance(px, py, fx, fy);
}

bool CheckRegionalSettings()
{
    if (dll::IsRegionalOK() == kTrue)
        return true;
    const MsgAnswer answer = Ui().MessageBox(
        ExpandLineBreaks(MessageText(Message::kLocaleSymbols)),
        ApplicationTitle(), MsgButtons::YesNo, MsgIcon::Question);
    if (answer != MsgAnswer::Yes)
        return false;
    if (dll::SetRegionalOK() == kTrue)
        return true;
    WarningBox(MessageText(Message::kLocaleAdjustmentFailed));
    return false;
}

QString AskFileName(const QString& defaultExtension, const QString& initialName, const QString& title,
                    const QString& filter, bool save)
{
    std::vector<char> buffer(size_t(kFileNameCapacity), '\0');
    // The buffer starts as all zeros and the name takes at most 4095 of its 4096 bytes, so a
    // terminating NUL remains.
    const QByteArray initial = initialName.toUtf8().left(kFileNameCapacity - 1);
    std::copy(initial.begin(), initial.end(), buffer.begin());
    std::vector<char> filterBytes = Bytes(filter);
    const std::vector<char> extension = Bytes(defaultExtension);
    const std::vector<char> caption = Bytes(title);
    const Boolean chosen = dll::TamsilPromptForName(extension.data(), filterBytes.data(), buffer.data(),
                                                    kFileNameCapacity, save ? kTrue : kFalse, caption.data());
    // Leave before the buffer is read: after a cancel it may still hold the initial name, which
    // would pass for a choice.
    if (chosen == kFalse)
        return QString();
    const QString path = QString::fromUtf8(buffer.data());
    // isWritable is also false for a file that does not exist, so without the existence test every
    // new name would be refused as read-only.
    if (save && FileExist(path) && !QFileInfo(path).isWritable()) {
        WarningBox(MessageText(Message::kFileReadOnly).arg(path));
        return QString();
    }
    return path;
}
