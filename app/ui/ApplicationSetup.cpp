/*
 * Sets two application-wide defaults; QApplication takes ownership of the style object.
 */
#include "ApplicationSetup.h"

#include "ProgramStyle.h"

#include <QApplication>
#include <QThreadPool>

void SetUpApplication()
{
    QApplication::setStyle(new ProgramStyle);
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}
