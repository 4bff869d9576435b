// The generator's feedback steps: each runs on the user-interface thread while the generator
// waits, and takes the screen objects as weak references, so a closed screen is simply skipped.
#include <QCoreApplication>

#include "module/AvisoOperador.h"
#include "labels/TGeraEtiquetaTesteira.h"

namespace {

// Closes and reopens a screen query; its errors are not the job's business.
void reabrir(const QPointer<db::Query> &q)
{
    if (!q)
        return;
    // One try covers both calls: when the close throws, the query is not opened again.
    try {
        q->close();
        q->open();
    } catch (...) {
    }
}

} // namespace

// Each feedback method below hands its work over here and ignores the result, so a step that could
// not run does not change the job's course.
bool TGeraEtiquetaTesteira::sincronizar(std::function<void()> step)
{
    return m_ui.executar(this, std::move(step));
}

void TGeraEtiquetaTesteira::IniciarBarraStatus()
{
    // The closure takes copies of the values it needs, so the step reads nothing from the job's
    // record while on the other thread.
    sincronizar([bar = etiqueta.BarraStatus, qtd = etiqueta.qtdEtiquetas] {
        if (!bar)
            return;
        bar->clearMessage();
        bar->showMessage(tr("Etiquetas : 1 de %1").arg(qtd));
    });
}

void TGeraEtiquetaTesteira::IniciarBarraProgressao()
{
    // The range is the label count, and AvancarBarraProgressao adds one per call: a job of 5
    // labels fills the bar at the fifth call.
    sincronizar([gauge = etiqueta.BarraProgressao, qtd = etiqueta.qtdEtiquetas] {
        if (!gauge)
            return;
        gauge->setMinimum(0);
        gauge->setMaximum(qtd);
        gauge->setValue(0);
    });
}

void TGeraEtiquetaTesteira::AvancarBarraProgressao()
{
    // The gauge itself holds the count, so reading it and adding one both belong inside the step.
    sincronizar([gauge = etiqueta.BarraProgressao] {
        if (gauge)
            gauge->setValue(gauge->value() + 1);
    });
}

void TGeraEtiquetaTesteira::AtualizarBarraStatus()
{
    // The text is put together before the hop, from the job's own counters. With 3 of 10 printed,
    // 1 rejected and 0 undone it reads "Etiquetas Impressas: 3 de 10 - rejeitadas: 1, desfeitas:
    // 0"; the tail is left out when both counts are 0.
    QString texto = isInterruptionRequested() ? tr("Impressão parada: %1 de %2 etiquetas impressas")
                                              : tr("Etiquetas Impressas: %1 de %2");
    texto = texto.arg(m_impressas).arg(etiqueta.qtdEtiquetas);
    if (m_rejeitadas > 0 || m_desfeitas > 0)
        texto += QStringLiteral(" - ") + tr("rejeitadas: %1, desfeitas: %2").arg(m_rejeitadas).arg(m_desfeitas);
    sincronizar([bar = etiqueta.BarraStatus, texto] {
        if (bar)
            bar->showMessage(texto);
    });
}

void TGeraEtiquetaTesteira::AtualizarRastreabilidade()
{
    sincronizar([q = etiqueta.Q_Rastreabilidade] { reabrir(q); });
}

void TGeraEtiquetaTesteira::AtualizarResumo()
{
    sincronizar([q = etiqueta.Q_Resumo] { reabrir(q); });
}

void TGeraEtiquetaTesteira::AtualizarBuscaPallet()
{
    sincronizar([q = etiqueta.Q_BuscaPallet, grupo = etiqueta.grupoMensagens] {
        if (!q)
            return;
        // Closing has its own try so that a failed close still lets the query be opened; only a
        // failed open is told to the operator.
        try {
            q->close();
        } catch (...) {
        }
        try {
            q->open();
        } catch (...) {
            avisoOperador().MostrarMensagem(tr("Problemas com a impressão da Etiqueta Pallet!"), 20, true, grupo);
        }
    });
}

void TGeraEtiquetaTesteira::AtualizarSaldoProducao()
{
    sincronizar([q = etiqueta.Q_SaldoProducao] {
        if (!q)
            return;
        try {
            const QString campo = QStringLiteral("CODIGO_PRODUTO");
            // The product under the cursor has to be read before the close, because reopening
            // loses the position. A closed or empty query gives an empty code, and then no locate
            // is tried.
            const QString codigo = q->isActive() && !q->isEmpty() ? q->fieldByName(campo).asString() : QString();
            q->close();
            q->open();
            if (!codigo.isEmpty())
                q->locate(campo, codigo);
            // A query that comes back without rows is left closed, which the isActive() test above
            // allows for on the next call.
            if (q->isEmpty())
                q->close();
        } catch (...) {
        }
    });
}

void TGeraEtiquetaTesteira::MostrarConfirmaPesagem()
{
    sincronizar([panel = etiqueta.pnlConfirmaPesagem] {
        if (!panel)
            return;
        // repaint() draws at once instead of waiting for the event loop, so the panel shows before
        // the generator goes on.
        panel->setVisible(true);
        panel->repaint();
    });
}

void TGeraEtiquetaTesteira::OcultarConfirmaPesagem()
{
    sincronizar([panel = etiqueta.pnlConfirmaPesagem] {
        if (panel)
            panel->setVisible(false);
    });
}

void TGeraEtiquetaTesteira::MostrarMensagem()
{
    // Message, font size and sound are copied at the call, so the fields must be filled before
    // MostrarMensagem is called.
    sincronizar([texto = mensagemSincronizada, fonte = tamanhoFonteMsg, som = disparaSomErro, grupo = etiqueta.grupoMensagens] {
        avisoOperador().MostrarMensagem(texto, fonte, som, grupo);
    });
}
