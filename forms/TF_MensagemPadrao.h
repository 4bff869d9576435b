#pragma once

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QSoundEffect;

// The large always-on-top message of the label engine: big red text that can be read from a
// distance at the production line, one "Ok" button and, optionally, the error sound.
class TF_MensagemPadrao : public QDialog
{
    Q_OBJECT
public:
    enum class Som { Nenhum, Arquivo, Beep };

    explicit TF_MensagemPadrao(QWidget *parent = nullptr);

    void setMensagem(const QString &texto, int tamanhoFonte);
    // The text as given, blanks at both ends removed (the label shows its line breaks).
    const QString &mensagem() const { return m_mensagem; }

    bool DisparaSomErro = false;
    // What the last show sounded; the sound itself cannot be observed without audio hardware.
    Som somTocado() const { return m_somTocado; }

    QLabel *lblMsg;
    QPushButton *btnOk;
    QPushButton *btnSim;
    QPushButton *btnNao;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void FormShow();
    Som TocaSomErro();
    void retranslateUi();

    QFrame *pnlMsg;
    QSoundEffect *PlayerErro = nullptr; // made on the first sound
    QString m_mensagem;
    Som m_somTocado = Som::Nenhum;
};

// Shows the message modally and waits until the operator closes it. User-interface thread only.
void ExibeMensagemPadrao(const QString &mensagem, int tamanhoFonte, bool disparaSomErro);

// Closes every open standard message (the module is going away).
void FecharMensagensPadrao();

// The error sound's file: the setting sound/errorFile, else the one the module carries.
QString ArquivoSomErro();
