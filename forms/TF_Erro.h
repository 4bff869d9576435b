#pragma once

#include <QDateTime>
#include <QDialog>
#include <exception>
#include <functional>

class QLabel;
class QMenu;
class QAction;
class QPlainTextEdit;
class QToolButton;

// What the accounting branch needs from the module: the current company's name and the server's
// date (kept as functions so this folder does not depend on the module's routines).
struct AccountingContext
{
    std::function<QString()> companyName;
    std::function<QDateTime()> serverDate;
};

// Shows errors that escape the module's event handlers in the user's wording, which the
// database gives for the raw message. Errors of the online accounting posting (marker
// "CTB_ONLINE") show the list of accounting inconsistencies instead.
class TF_Erro : public QDialog
{
    Q_OBJECT
public:
    explicit TF_Erro(QWidget *parent = nullptr);

    void setAccountingContext(AccountingContext context) { m_accounting = std::move(context); }

    void Translate(QObject *Sender, const std::exception &E);
    void Translate(const QString &message);

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

    const QString &mensagemTecnica() const { return sMensagemTecnica; }
    QPlainTextEdit *memo() const { return Memo1; }

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void retranslateUi();
    void translateOrdinary(const QString &message);
    void showAccountingInconsistencies();

    QLabel *Image2;
    QPlainTextEdit *Memo1;
    QToolButton *SpeedButton1;
    QMenu *PopupMenu1;
    QAction *Copiarinformaestcnicas1;
    QAction *Fechar1;
    QString sMensagemTecnica;
    AccountingContext m_accounting;
};

extern TF_Erro *F_Erro;
