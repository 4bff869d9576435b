#pragma once

#include "forms/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace forms {

// For tests: while it lives, message boxes and modal runs are recorded and answered instead of
// shown. Messages get the accepting button (Ok, else Yes, else the first one offered) unless
// told otherwise; modal runs end with QDialog::Rejected unless told otherwise. The responders
// that were installed before come back when it goes.
class ScopedDialogResponder
{
public:
    struct ModalRun
    {
        QString className;
        QString objectName;
        QString title;
    };

    ScopedDialogResponder();
    ~ScopedDialogResponder();
    ScopedDialogResponder(const ScopedDialogResponder &) = delete;
    ScopedDialogResponder &operator=(const ScopedDialogResponder &) = delete;

    void answerMessages(QMessageBox::StandardButton button);
    void answerMessagesWith(MessageResponder responder);
    // The function may work the dialog (show it, click, close) before giving the result.
    void answerModalsWith(ModalResponder responder);

    const QList<MessageRequest> &messages() const { return m_messages; }
    QStringList messageTexts() const;
    QStringList messageTexts(MessageKind kind) const;
    const QList<ModalRun> &modalRuns() const { return m_modalRuns; }
    void clear();

private:
    MessageResponder m_previousMessages;
    ModalResponder m_previousModals;
    MessageResponder m_messageAnswer;
    ModalResponder m_modalAnswer;
    QList<MessageRequest> m_messages;
    QList<ModalRun> m_modalRuns;
};

} // namespace forms
