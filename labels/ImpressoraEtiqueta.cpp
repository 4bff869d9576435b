/*
 * Turns the state of a label printer into text the operator can act on. A port text is resolved
 * against the current print settings, and the resolved target, or the spooler's current queue, is
 * asked for its status. That status then becomes either a short indicator text or a reason not to
 * print, and an empty string means there is no objection. The settings are read again on each port
 * check or status query, so nothing is kept between calls.
 */
#include "labels/ImpressoraEtiqueta.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "labels/ConfiguracaoImpressao.h"
#include "platform/print/PortTarget.h"
#include "platform/print/Spooler.h"

namespace {

// The functions here belong to no QObject, so the translation context is named by hand;
// translations are looked up under that name.
QString tr(const char *texto)
{
    return QCoreApplication::translate("ImpressoraEtiqueta", texto);
}

using State = print::PrinterStatus::State;

} // namespace

QString problemaPorta(const QString &porta)
{
    const print::PrintSettings config = configuracaoImpressao();
    try {
        print::resolvePort(porta, config);
        return {};
    } catch (const print::PrintError &erro) {
        // Brings the port to the form the pattern expects: " lpt1: " becomes "LPT1", which matches
        // and gets the advice about ports/LPT1 in the settings. Other texts get the resolver's own
        // detail.
        QString nome = porta.trimmed().toUpper();
        if (nome.endsWith(QLatin1Char(':')))
            nome.chop(1);
        static const QRegularExpression logico(QStringLiteral("^(LPT\\d+|COM\\d+|PRN|AUX|NUL)$"));
        const QString causa = logico.match(nome).hasMatch()
                                  ? tr("ela não está ligada a nenhuma impressora nas configurações (ports/%1)").arg(nome)
                                  : tr("o endereço não é válido (%1)").arg(erro.detail());
        return tr("A porta %1 não pode ser usada: %2. Nenhuma etiqueta foi enviada.").arg(porta.trimmed(), causa);
    }
}

print::PrinterStatus estadoImpressora(const QString &porta, bool spooler)
{
    try {
        const print::PrintSettings config = configuracaoImpressao();
        print::PortTarget alvo;
        if (spooler) {
            alvo.kind = print::PortTarget::Kind::Queue;
            alvo.queue = print::spooler::currentPrinter(config);
            // With no current printer there is nothing to query, so the default status goes back
            // without a detail.
            if (alvo.queue.isEmpty())
                return {};
        } else {
            alvo = print::resolvePort(porta, config);
        }
        return print::queryStatus(alvo, config);
    } catch (const print::PrintError &erro) {
        print::PrinterStatus s;
        s.detail = erro.detail();
        return s;
    }
}

QString textoEstadoImpressora(State estado)
{
    switch (estado) {
    case State::Ready: return tr("Impressora pronta");
    case State::PaperOut: return tr("Impressora sem papel");
    case State::Paused: return tr("Impressora em pausa");
    case State::HeadOpen: return tr("Cabeça da impressora aberta");
    case State::RibbonOut: return tr("Impressora sem ribbon");
    case State::Stopped: return tr("Impressora parada");
    case State::NotAnswering: return tr("Impressora não responde");
    case State::Unknown: break;
    }
    return tr("Estado da impressora desconhecido");
}

QString impedimentoImpressora(const print::PrinterStatus &estado)
{
    QString oQueFazer;
    switch (estado.state) {
    case State::PaperOut: oQueFazer = tr("coloque etiquetas na impressora e imprima de novo."); break;
    case State::Paused: oQueFazer = tr("tire a impressora da pausa e imprima de novo."); break;
    case State::HeadOpen: oQueFazer = tr("feche a cabeça da impressora e imprima de novo."); break;
    case State::RibbonOut: oQueFazer = tr("troque o ribbon da impressora e imprima de novo."); break;
    case State::Stopped: oQueFazer = tr("veja a fila da impressora no spooler e imprima de novo."); break;
    // Ready, NotAnswering and Unknown end here: only a state the operator can clear holds a job
    // back.
    default: return {};
    }
    return tr("%1: %2").arg(textoEstadoImpressora(estado.state), oQueFazer);
}

QString impedimentoAntesDoJob(const print::PrinterStatus &estado)
{
    const QString impedimento = impedimentoImpressora(estado);
    return impedimento.isEmpty() ? impedimento : impedimento + QLatin1Char(' ') + tr("Nenhuma etiqueta foi impressa.");
}
