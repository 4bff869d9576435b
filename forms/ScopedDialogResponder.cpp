/*
 * Replaces the installed message and modal responders for the lifetime of one object. Each call is
 * recorded first and then answered, by a function set through the answer methods or else by a
 * default; that choice is made at call time, so answers can change midway. Nested objects have to
 * be destroyed in reverse order, or a responder that refers to a destroyed object is put back.
 */
#include "forms/ScopedDialogResponder.h"

#include <QDialog>
#include <QStringList>

namespace forms {

namespace {

QMessageBox::StandardButton acceptingButton(QMessageBox::StandardButtons buttons)
{
    if (buttons.testFlag(QMessageBox::Ok))
        return QMessageBox::Ok;
    if (buttons.testFlag(QMessageBox::Yes))
        return QMessageBox::Yes;
    // Walks the flags from the lowest bit, so "first" means Qt's enum order and not the order on
    // screen: Retry with Cancel gives Retry.
    for (unsigned bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1) {
        if (buttons.testFlag(QMessageBox::StandardButton(bit)))
            return QMessageBox::StandardButton(bit);
    }
    return QMessageBox::NoButton;
}

} // namespace

ScopedDialogResponder::ScopedDialogResponder()
{
    m_previousMessages = setMessageResponder([this](const MessageRequest &request) {
        m_messages.append(request);
        return m_messageAnswer ? m_messageAnswer(request) : acceptingButton(request.buttons);
    });
    m_previousModals = setModalResponder([this](QDialog &dialog) {
        // Copied as strings before the answer runs, so the entry outlives the dialog and keeps the
        // title it had at the start.
        m_modalRuns.append({QString::fromLatin1(dialog.metaObject()->className()),
                            dialog.objectName(), dialog.windowTitle()});
        return m_modalAnswer ? m_modalAnswer(dialog) : int(QDialog::Rejected);
    });
}

ScopedDialogResponder::~ScopedDialogResponder()
{
    setMessageResponder(std::move(m_previousMessages));
    setModalResponder(std::move(m_previousModals));
}

void ScopedDialogResponder::answerMessages(QMessageBox::StandardButton button)
{
    m_messageAnswer = [button](const MessageRequest &) { return button; };
}

// Passing an empty function brings back the default answer.
void ScopedDialogResponder::answerMessagesWith(MessageResponder responder)
{
    m_messageAnswer = std::move(responder);
}

void ScopedDialogResponder::answerModalsWith(ModalResponder responder)
{
    m_modalAnswer = std::move(responder);
}

QStringList ScopedDialogResponder::messageTexts() const
{
    QStringList texts;
    for (const MessageRequest &request : m_messages)
        texts << request.text;
    return texts;
}

QStringList ScopedDialogResponder::messageTexts(MessageKind kind) const
{
    QStringList texts;
    for (const MessageRequest &request : m_messages) {
        if (request.kind == kind)
            texts << request.text;
    }
    return texts;
}

// Forgets what was recorded but keeps the configured answers.
void ScopedDialogResponder::clear()
{
    m_messages.clear();
    m_modalRuns.clear();
}

} // namespace forms
