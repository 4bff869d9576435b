/*
 * Shows a fixed-size, always-on-top message box with red text, run modally and with an optional
 * error sound. ExibeMensagemPadrao offers a message that has a group number to the group code
 * first; otherwise mostrarMensagemPadrao creates the dialog, sets it up and returns the result its
 * buttons gave. The setters store text and label counts, and mostrarTexto composes from them what
 * the label shows. The sound starts from the show event, so DisparaSomErro has to be set before
 * the dialog is shown.
 */
#include "forms/TF_MensagemPadrao.h"

#include <QApplication>
#include <QAudioDevice>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMediaDevices>
#include <QPushButton>
#include <QScreen>
#include <QSoundEffect>
#include <QUrl>
#include <QVBoxLayout>
#include <memory>

#include "forms/Dialogs.h"
#include "forms/GrupoMensagens.h"
#include "module/ModuleSettings.h"

namespace {
const QString kSomPadrao = QStringLiteral(":/sounds/Erro.wav");
}

QString arquivoSomErro()
{
    // Trimmed before the test, so a setting of blanks only falls back to kSomPadrao.
    const QString configured = moduleSettings()->value(QStringLiteral("sound/errorFile")).toString().trimmed();
    return configured.isEmpty() ? kSomPadrao : configured;
}

TF_MensagemPadrao::TF_MensagemPadrao(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("F_MensagemPadrao"));
    setFixedSize(710, 295);

    pnlMsg = new QFrame(this);
    pnlMsg->setObjectName(QStringLiteral("pnlMsg"));
    pnlMsg->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlMsg->setLineWidth(3);
    // Read after setFixedSize, so the panel covers the full 710 by 295.
    pnlMsg->setGeometry(rect());

    lblMsg = new QLabel(pnlMsg);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setGeometry(14, 4, 682, 242);
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setWordWrap(true);
    // Plain text keeps Qt from reading angle brackets in a message as formatting.
    lblMsg->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    lblMsg->setFont(font);
    QPalette red = lblMsg->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblMsg->setPalette(red);

    auto makeButton = [this](const char *name, int x) {
        auto *b = new QPushButton(pnlMsg);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, 252, 100, 33);
        QFont f(QStringLiteral("MS Sans Serif"), 12);
        f.setBold(true);
        b->setFont(f);
        return b;
    };
    // Ok is centred: 305 plus half of its 100 is 355, half of 710. Sim (250 to 350) and Não (360
    // to 460) both overlap Ok's 305 to 405, so the pair and Ok cannot be visible together without
    // covering each other.
    btnOk = makeButton("btnOk", 305);
    btnOk->setDefault(true);
    btnOk->setAutoDefault(true);
    btnSim = makeButton("btnSim", 250);
    btnNao = makeButton("btnNao", 360);
    btnParar = makeButton("btnParar", 280);
    btnParar->resize(270, btnParar->height());
    btnParar->setVisible(false);
    connect(btnParar, &QPushButton::clicked, this, [this] { done(ResultadoParar); });
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    // Accepted is 1, so Sim returns 6 and Não 7, next to 8 for ResultadoParar, 1 for Ok and 0 for
    // a rejected dialog.
    connect(btnSim, &QPushButton::clicked, this, [this] { done(QDialog::Accepted + 5); });
    connect(btnNao, &QPushButton::clicked, this, [this] { done(QDialog::Accepted + 6); });

    retranslateUi();
}

void TF_MensagemPadrao::retranslateUi()
{
    setWindowTitle(tr("Mensagem"));
    btnOk->setText(tr("Ok"));
    btnSim->setText(tr("&Sim"));
    btnNao->setText(tr("&Não"));
    btnParar->setText(tr("&Parar as etiquetas restantes"));
    mostrarTexto();
}

void TF_MensagemPadrao::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TF_MensagemPadrao::setMensagem(const QString &texto, int tamanhoFonte)
{
    m_mensagem = texto.trimmed();
    QFont f = lblMsg->font();
    // Zero or a negative size keeps the size the label already has.
    if (tamanhoFonte > 0)
        f.setPointSize(tamanhoFonte);
    lblMsg->setFont(f);
    mostrarTexto();
}

void TF_MensagemPadrao::setEtiquetas(int etiquetas, int total)
{
    m_etiquetas = etiquetas;
    m_totalEtiquetas = total;
    mostrarTexto();
}

void TF_MensagemPadrao::permitirParar()
{
    // Ok now spans 160 to 260 and Parar 280 to 550, which centres the two around 355.
    btnOk->move(160, btnOk->y());
    btnParar->move(280, btnParar->y());
    btnParar->setVisible(true);
}

void TF_MensagemPadrao::mostrarTexto()
{
    // Works on a copy, so mensagem() keeps its own line breaks. The CR LF pairs go first:
    // replacing single CRs before them would turn each pair into two line breaks.
    QString shown = m_mensagem;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // With 3 and 10 the label ends in "3 de 10" after a blank line; with 0 labels nothing is
    // added.
    if (m_etiquetas > 0)
        shown += QLatin1String("\n\n") + tr("Etiquetas com esta mensagem: %1 de %2").arg(m_etiquetas).arg(m_totalEtiquetas);
    lblMsg->setText(shown);
}

void TF_MensagemPadrao::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The available area leaves out task bars. For an area of 1920 by 1040 at the origin, (959,
    // 519) minus (354, 147) puts the corner at (605, 372).
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    FormShow();
}

void TF_MensagemPadrao::FormShow()
{
    if (DisparaSomErro)
        m_somTocado = TocaSomErro();
    btnOk->setFocus();
}

TF_MensagemPadrao::Som TF_MensagemPadrao::TocaSomErro()
{
    return tocarSomErro(PlayerErro, this);
}

TF_MensagemPadrao::Som tocarSomErro(QSoundEffect *&player, QObject *dono)
{
    // An exception here ends as Som::Nenhum, so a failing sound does not stop the message from
    // appearing.
    try {
        const QString arquivo = arquivoSomErro();
        // Without an audio output the player reports nothing at all; the beep is all there is.
        if (QFileInfo::exists(arquivo) && !QMediaDevices::defaultAudioOutput().isNull()) {
            if (!player) {
                player = new QSoundEffect(dono);
                player->setObjectName(QStringLiteral("PlayerErro"));
            }
            // QSoundEffect takes a URL, not a resource path: ":/sounds/Erro.wav" becomes
            // "qrc:/sounds/Erro.wav".
            player->setSource(arquivo.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + arquivo)
                                                                   : QUrl::fromLocalFile(arquivo));
            player->play();
            return TF_MensagemPadrao::Som::Arquivo;
        }
        QApplication::beep();
        return TF_MensagemPadrao::Som::Beep;
    } catch (...) {
        return TF_MensagemPadrao::Som::Nenhum;
    }
}

void ExibeMensagemPadrao(const QString &mensagem, int tamanhoFonte, bool disparaSomErro, quint64 grupo)
{
    if (grupo != 0 && forms::exibirMensagemDoGrupo(grupo, mensagem, tamanhoFonte, disparaSomErro))
        return;
    mostrarMensagemPadrao(mensagem, tamanhoFonte, disparaSomErro);
}

int mostrarMensagemPadrao(const QString &mensagem, int tamanhoFonte, bool disparaSomErro,
                          const std::function<void(TF_MensagemPadrao &)> &preparar)
{
    // Deletion waits for the event loop, so the dialog is not destroyed while its own events may
    // still be unwinding. The pointer also releases it when preparar or execModal throws.
    struct DeferredDelete
    {
        void operator()(QObject *o) const { o->deleteLater(); }
    };
    std::unique_ptr<TF_MensagemPadrao, DeferredDelete> dialog(new TF_MensagemPadrao);
    // Closing this window must not count as closing the last one, which could end the application.
    dialog->setAttribute(Qt::WA_QuitOnClose, false);
    dialog->setMensagem(mensagem, tamanhoFonte);
    dialog->DisparaSomErro = disparaSomErro;
    // The default is Ok alone. preparar runs afterwards, so it can change these buttons and the
    // sound flag before the show.
    dialog->btnSim->setVisible(false);
    dialog->btnNao->setVisible(false);
    dialog->btnOk->setVisible(true);
    if (preparar)
        preparar(*dialog);
    return forms::execModal(*dialog);
}

void fecharMensagensPadrao()
{
    // Rejecting ends a dialog's modal loop with result 0, so the waiting call returns as after a
    // dismissal.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<TF_MensagemPadrao *>(w))
            dialog->reject();
    }
}
