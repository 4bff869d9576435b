#include "labels/TGeraEtiquetaTesteira.h"

#include <QCoreApplication>
#include <mutex>
#include <set>

#include "forms/TF_MensagemPadrao.h"
#include "labels/PreparacaoJob.h"
#include "labels/SecaoCriticaEtiqueta.h"
#include "labels/VerificacaoGs1.h"
#include "module/ModuleSettings.h"
#include "platform/Error.h"
#include "platform/db/AliasRegistry.h"
#include "platform/db/Database.h"
#include "module/AliasModulo.h"

namespace {

// Jobs that exist, touched only on the user-interface thread (creation and deferred deletion).
std::set<TGeraEtiquetaTesteira *> &jobs()
{
    static std::set<TGeraEtiquetaTesteira *> running;
    return running;
}

constexpr int kPausaConfirmacaoMs = 800;

} // namespace

TGeraEtiquetaTesteira *TGeraEtiquetaTesteira::CriarEtq(const TEtiqueta &etq, bool etqInterna)
{
    Q_ASSERT(QThread::currentThread() == qApp->thread());
    auto *job = new TGeraEtiquetaTesteira(etq, etqInterna); // frees itself when the job ends
    job->start();
    return job;
}

TGeraEtiquetaTesteira::TGeraEtiquetaTesteira(const TEtiqueta &etq, bool etqInterna) : etiqueta(etq)
{
    quantidadeEtiquetasInternas = PrepararRegistroJob(etiqueta, etqInterna);
    dataBaseNameThread = AliasDoJob(etiqueta);

    // A libpq connection never serves two threads: the job gets its own, with the alias's
    // settings and session state, opened here on the user-interface thread.
    db::Database &origem = db::aliases::resolve(dataBaseNameThread);
    origem.connection();
    m_conexao = origem.openSibling();

    // Tests and benchmarks may shorten the pause; operators always get the full one.
    m_pausaConfirmacaoMs = moduleSettings()->value(QStringLiteral("labels/confirmationPauseMs"), kPausaConfirmacaoMs).toInt();

    connect(this, &QThread::finished, this, &QObject::deleteLater);
    jobs().insert(this);
}

TGeraEtiquetaTesteira::~TGeraEtiquetaTesteira()
{
    jobs().erase(this);
    m_ui.stop();
    wait();
}

void TGeraEtiquetaTesteira::EncerrarTodas()
{
    const std::set<TGeraEtiquetaTesteira *> running = jobs();
    for (TGeraEtiquetaTesteira *job : running) {
        job->requestInterruption();
        job->m_ui.stop();
    }
    // A job waiting for the operator is released already; its dialog goes too.
    FecharMensagensPadrao();
    for (TGeraEtiquetaTesteira *job : running)
        job->wait();
    // Ended jobs go now, not at a later turn of the event loop that may come after unload; one
    // whose step is still on the stack (its message, being closed) goes as soon as it returns.
    for (TGeraEtiquetaTesteira *job : running) {
        QCoreApplication::removePostedEvents(job);
        if (job->m_ui.stepRunning())
            job->deleteLater();
        else
            delete job;
    }
}

void TGeraEtiquetaTesteira::run()
{
    {
        db::ThreadAliasBinding alias(dataBaseNameThread, *m_conexao);
        db::ThreadAliasBinding base(aliasModulo(), *m_conexao);
        try {
            Execute();
        } catch (const platform::SilentAbort &) {
        } catch (const std::exception &e) {
            // The steps report what the operator must know; what escapes them ends the job.
            qWarning("Label job ended by an error: %s", e.what());
        } catch (...) {
            qWarning("Label job ended by an unknown error");
        }
    }
    m_conexao->close();
}

void TGeraEtiquetaTesteira::Execute()
{
    std::unique_lock<QMutex> secao(*SecaoCriticaEtiqueta, std::defer_lock);
    if (!etiqueta.usaSpoolImpressora)
        secao.lock();
    // Runs before the lock is released, whatever ends the job.
    struct Encerramento
    {
        std::atomic<bool> &terminado;
        ~Encerramento() { terminado = true; }
    } encerramento{FprocessoTerminado};

    PrepararGeracao();
    const qint32 total = etiqueta.qtdEtiquetas;
    for (qint32 i = 0; i < total; ++i) {
        if (isInterruptionRequested())
            return;
        ++etiqueta.iteracaoEtiquetas;
        if (etiqueta.numeroCaixa.toUpper() != QLatin1String("ISENTO")
            && (etiqueta.numeroCaixa.isEmpty() || etiqueta.iteracaoEtiquetas > 1))
            etiqueta.numeroCaixa = GerarNumeroCaixa();
        validouEtq = true;
        etiqueta.retornoValidacaoTesteira = true;
        // Before the label records anything, so a refused label leaves nothing behind.
        if (const QString gs1 = RecusaGs1(etiqueta, quantidadeEtiquetasInternas, dataBaseNameThread); !gs1.isEmpty())
            Rejeitar(gs1, 18);
        if (validouEtq && etiqueta.validaTesteira) {
            ValidarEtiqueta();
            if (etiqueta.etiquetaRetornoMateriaPrima) {
                etiqueta.pesoRetornoMateriaPrima -= double(etiqueta.pesoLiquido);
                etiqueta.qtdeEtiquetaRetorno -= 1;
                if (!validouEtq)
                    return;
            }
        }
        ProcessarEtiqueta();
    }
}

void TGeraEtiquetaTesteira::PrepararGeracao()
{
    FprocessoTerminado = false;
    etiqueta.iteracaoEtiquetas = 0;
    IniciarBarraStatus();
    if (etiqueta.qtdEtiquetas <= 0)
        etiqueta.qtdEtiquetas = 1;
    IniciarBarraProgressao();
}

void TGeraEtiquetaTesteira::ProcessarEtiqueta()
{
    if (validouEtq && etiqueta.geraLoteEntrada) {
        etiqueta.producao = 1;
        GerarLoteEntrada();
    }
    if (etiqueta.atualizaLoteAbate == 1)
        AtualizarLoteAbate();
    if (validouEtq && etiqueta.atualizaPrateleira)
        AtualizarPrateleira();
    if (validouEtq && etiqueta.imprimeTesteira) {
        if (etiqueta.seta2ViaImpressa) {
            MarcarSegundaVia(1);
            RegistrarSegundaVia();
        }
        bool impressa = ImprimirEtiqueta(0);
        if (impressa)
            impressa = ImprimirEtiqueta(1);
        if (!impressa && etiqueta.seta2ViaImpressa)
            MarcarSegundaVia(0);
    }
    etiqueta.retornoValidacaoTesteira = validouEtq;

    AvancarBarraProgressao();
    AtualizarBarraStatus();
    AtualizarRastreabilidade();
    AtualizarResumo();
    AtualizarBuscaPallet();
    AtualizarSaldoProducao();

    if (validouEtq && (etiquetaImpressa || !etiqueta.imprimeTesteira)) {
        MostrarConfirmaPesagem();
        m_ui.sleep(m_pausaConfirmacaoMs);
        OcultarConfirmaPesagem();
    } else {
        etiqueta.retornoValidacaoTesteira = etiquetaImpressa;
    }
}

void TGeraEtiquetaTesteira::Relatar(const QString &mensagem, int tamanhoFonte, bool somErro)
{
    mensagemSincronizada = mensagem;
    tamanhoFonteMsg = tamanhoFonte;
    disparaSomErro = somErro;
    MostrarMensagem();
}
