#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace forms {

// Shows a window every key pressed in it before the focused control gets it: an application
// event filter that passes on the key presses whose receiver is the window's focus widget.
// The handler returns true to swallow the key.
class KeyPreview : public QObject
{
public:
    using Handler = std::function<bool(QWidget *focused, QKeyEvent *event)>;

    KeyPreview(QWidget *window, Handler handler);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    Handler m_handler;
};

} // namespace forms
