/*
 * Brackets a drawing routine between the picture's BeginDrawing and EndDrawing, and turns a
 * returned failure text or a std::exception into the same error line.
 */
#include "graphics/ViewPainting.h"

#include "graphics/ViewPicture.h"

#include "core/Globals.h"
#include "core/Messages.h"
#include "core/MessageTexts.h"

#include <exception>

void PaintView(ViewPicture& picture, const std::function<QString()>& draw)
{
    if (IsFillingControls)
        return;
    picture.BeginDrawing();
    QString failure;
    try {
        failure = draw();
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    if (!failure.isEmpty()) {
        // Wipes what was drawn before the failure, while the painter is still open.
        picture.Clear();
        PostError(MessageText(Message::kErrorPrefix), {failure, MessageText(Message::kDrawingFailed)});
    }
    picture.EndDrawing();
}

QString Traced(Long result, const char* call)
{
    return result != 0 ? QString() : MessageText(Message::kDrewNothing).arg(QLatin1String(call));
}
