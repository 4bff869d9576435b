#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

// Every message box and every modal window of the module goes through here, so that tests can
// answer them without anything being shown. Call from the user-interface thread only.
namespace forms {

enum class MessageKind { Warning, Error, Information, Confirmation };

struct MessageRequest
{
    MessageKind kind;
    QString text;
    QMessageBox::StandardButtons buttons;
    QPointer<QWidget> parent; // as given by the caller; may be null
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton; // what Enter presses
};

using MessageResponder = std::function<QMessageBox::StandardButton(const MessageRequest &)>;
// Answers a modal run in place of exec(); the result is what execModal() returns.
using ModalResponder = std::function<int(QDialog &)>;

// Shows a message box and returns the button pressed. The box belongs to the window of the
// widget that raised it (parent), else to the active window, else to the module's window
// (setDialogParent), and is centred on that window, or on its screen when the window is not on
// screen (the module's own window never is). A question that destroys data names its safe
// answer as the default button, so that Enter (a scanner's last key) gives that one; Esc gives
// it too.
QMessageBox::StandardButton showMessage(MessageKind kind, const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QWidget *parent = nullptr,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// Runs a dialog modally and returns its result code.
int execModal(QDialog &dialog);

// The window message boxes belong to when the caller names none (the module's hidden window).
void setDialogParent(QWidget *window);
QWidget *dialogParent();

// Test hooks: an installed responder answers in place of the real box or modal run. An empty
// function restores the real ones. Each returns the responder it replaced.
MessageResponder setMessageResponder(MessageResponder responder);
ModalResponder setModalResponder(ModalResponder responder);

// Caption of the box for a kind of message (translated).
QString messageTitle(MessageKind kind);

// The window a message raised by a widget (or by nothing) belongs to, as described above.
QWidget *messageOwner(QWidget *raisedBy);
// Makes the box wide enough for its whole title and centres it on its owner window, or on the
// owner's screen when that window is not shown.
void placeMessageBox(QMessageBox &box);

} // namespace forms
