/*
 * Delivers a text to the user through a modal Qt message box when the calling thread can run
 * widgets, and through standard error otherwise.
 */
#include "LibraryMessage.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

#include <cstdio>

namespace tamsil {

bool CanShowDialogs()
{
    // The cast gives null both when no application exists and when it is one without widgets, such
    // as a plain QCoreApplication.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    return app && QThread::currentThread() == app->thread();
}

void ShowLibraryMessage(const std::string& text, const std::string& caption, MessageIcon icon)
{
    if (!CanShowDialogs() || QGuiApplication::platformName() == QLatin1String("offscreen")) {
        if (caption.empty())
            std::fprintf(stderr, "%s\n", text.c_str());
        else
            std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        std::fflush(stderr);
        return;
    }
    QMessageBox box(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
                    QString::fromLocal8Bit(caption), QString::fromLocal8Bit(text), QMessageBox::Ok);
    box.exec();
}

}  // namespace tamsil
