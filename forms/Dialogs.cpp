/*
 * Funnels message boxes and modal dialogs through two entry points, showMessage and execModal,
 * which ask an installed responder first and open a real window only when none is set. For a real
 * box, messageOwner picks the window it belongs to and placeMessageBox sizes and centres it before
 * it runs. The responders and the default parent live in function-local statics, created on first
 * use and shared by the whole process. Both entry points assert the user-interface thread, a check
 * that Q_ASSERT_X drops in release builds.
 */
#include "forms/Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QPointer>
#include <QThread>

namespace forms {

namespace {

MessageResponder &messageResponder()
{
    static MessageResponder responder;
    return responder;
}

ModalResponder &modalResponder()
{
    static ModalResponder responder;
    return responder;
}

// The QPointer turns null when the widget is destroyed, so dialogParent() then falls back to the
// active window instead of returning a dangling pointer.
QPointer<QWidget> &defaultParent()
{
    static QPointer<QWidget> parent;
    return parent;
}

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Confirmation: return QMessageBox::Question;
    }
    // Reached only with a value outside the enumerators. Without a default label the compiler can
    // warn when a new kind is not handled.
    return QMessageBox::NoIcon;
}

void assertGuiThread()
{
    Q_ASSERT_X(QThread::currentThread() == qApp->thread(), "forms::Dialogs",
               "message boxes and modal windows belong to the user-interface thread");
}

} // namespace

QString messageTitle(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return QCoreApplication::translate("forms::Dialogs", "Aviso");
    case MessageKind::Error: return QCoreApplication::translate("forms::Dialogs", "Erro");
    case MessageKind::Information: return QCoreApplication::translate("forms::Dialogs", "Informação");
    case MessageKind::Confirmation: return QCoreApplication::translate("forms::Dialogs", "Confirmação");
    }
    return {};
}

QMessageBox::StandardButton showMessage(MessageKind kind, const QString &text,
                                        QMessageBox::StandardButtons buttons, QWidget *parent,
                                        QMessageBox::StandardButton defaultButton)
{
    assertGuiThread();
    if (const MessageResponder &responder = messageResponder())
        return responder(MessageRequest{kind, text, buttons, parent, defaultButton});

    // Messages end their lines with CR LF; a label would show the CR.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(iconOf(kind), messageTitle(kind), shown, buttons, messageOwner(parent));
    // Without this Qt guesses the format, and a text that looks like HTML would be rendered as
    // markup.
    box.setTextFormat(Qt::PlainText);
    if (defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(defaultButton);
        box.setEscapeButton(defaultButton);
    }
    placeMessageBox(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QWidget *messageOwner(QWidget *raisedBy)
{
    if (raisedBy)
        return raisedBy->window();
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return dialogParent();
}

void placeMessageBox(QMessageBox &box)
{
    // The window manager cuts a title wider than the box ("Info…ção"); room for the title and
    // the title bar's buttons.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        // QMessageBox takes its size from its layout, so the width is forced by a spacer on a new
        // row across all columns. A title 90 pixels wide asks for 250.
        const int title = box.fontMetrics().horizontalAdvance(box.windowTitle()) + 160;
        grid->addItem(new QSpacerItem(title, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    // The size must be settled before it is used for centring below.
    box.adjustSize();
    QWidget *owner = box.parentWidget() ? box.parentWidget()->window() : nullptr;
    QRect area;
    // A window with WA_DontShowOnScreen reports itself visible although nothing is displayed, so
    // it is treated like a hidden one and its screen is used.
    if (owner && owner->isVisible() && !owner->testAttribute(Qt::WA_DontShowOnScreen))
        area = owner->frameGeometry();
    else if (QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isEmpty())
        return;
    // For an owner frame of 800x600 at (100, 100) the centre is (499, 399), which puts a 300x200
    // box at (350, 300).
    QRect frame(QPoint(), box.size());
    frame.moveCenter(area.center());
    box.move(frame.topLeft());
}

int execModal(QDialog &dialog)
{
    assertGuiThread();
    if (const ModalResponder &responder = modalResponder()) {
        const int result = responder(dialog);
        // Keeps dialog.result() in step with the returned code. setResult() only stores it: it
        // neither closes the dialog nor emits accepted or rejected.
        dialog.setResult(result);
        return result;
    }
    return dialog.exec();
}

void setDialogParent(QWidget *window)
{
    defaultParent() = window;
}

QWidget *dialogParent()
{
    if (QWidget *parent = defaultParent())
        return parent;
    return QApplication::activeWindow();
}

MessageResponder setMessageResponder(MessageResponder responder)
{
    return std::exchange(messageResponder(), std::move(responder));
}

ModalResponder setModalResponder(ModalResponder responder)
{
    return std::exchange(modalResponder(), std::move(responder));
}

} // namespace forms
