#include "forms/KeyPreview.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace forms {

KeyPreview::KeyPreview(QWidget *window, Handler handler)
    : QObject(window), m_window(window), m_handler(std::move(handler))
{
    QCoreApplication::instance()->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    // A key the focused control ignores travels on to its parents; only its first delivery,
    // to the focused control itself, is previewed.
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != m_window || widget != m_window->focusWidget())
        return false;
    return m_handler(widget, static_cast<QKeyEvent *>(event));
}

} // namespace forms
