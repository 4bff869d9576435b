/*
 * Pushes the wait cursor on Qt's override stack and pops it on destruction, so instances may nest.
 */
#include "forms/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace forms {

WaitCursor::WaitCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace forms
