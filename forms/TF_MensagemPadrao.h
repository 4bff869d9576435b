#pragma once

#include <QDialog>
#include <QString>
#include <QtGlobal>
#include <functional>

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

    // What the dialog returns when the operator stops the labels still to come.
    static constexpr int ResultadoParar = QDialog::Accepted + 7;

    explicit TF_MensagemPadrao(QWidget *parent = nullptr);

    void setMensagem(const QString &texto, int tamanhoFonte);
    // Shows, under the message, how many labels of how many it concerns.
    void setEtiquetas(int etiquetas, int total);
    // Offers "Parar" beside "Ok".
    void permitirParar();
    // The text as given, blanks at both ends removed (the label shows its line breaks).
    const QString &mensagem() const { return m_mensagem; }

    bool DisparaSomErro = false;
    // What the last show sounded; the sound itself cannot be observed without audio hardware.
    Som somTocado() const { return m_somTocado; }

    QLabel *lblMsg;
    QPushButton *btnOk;
    QPushButton *btnSim;
    QPushButton *btnNao;
    QPushButton *btnParar; // shown for the messages of a group of labels

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void FormShow();
    Som TocaSomErro();
    void retranslateUi();
    void mostrarTexto();

    QFrame *pnlMsg;
    QSoundEffect *PlayerErro = nullptr; // made on the first sound
    QString m_mensagem;
    int m_etiquetas = 0;
    int m_totalEtiquetas = 0;
    Som m_somTocado = Som::Nenhum;
};

// Shows the message modally and waits until the operator closes it. A message of a group of
// labels (forms/GrupoMensagens.h) is shown once for the group. User-interface thread only.
void ExibeMensagemPadrao(const QString &mensagem, int tamanhoFonte, bool disparaSomErro, quint64 grupo = 0);

// Makes the dialog, lets preparar set it up, shows it modally and returns its result.
int mostrarMensagemPadrao(const QString &mensagem, int tamanhoFonte, bool disparaSomErro,
                          const std::function<void(TF_MensagemPadrao &)> &preparar = {});

// Closes every open standard message (the module is going away).
void fecharMensagensPadrao();

// The error sound's file: the setting sound/errorFile, else the one the module carries.
QString arquivoSomErro();

// Plays the error sound through the player (made, owned by dono, on the first sound), or beeps
// where there is no audio output.
TF_MensagemPadrao::Som tocarSomErro(QSoundEffect *&player, QObject *dono);
