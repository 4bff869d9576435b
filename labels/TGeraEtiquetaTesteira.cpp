#include "labels/TGeraEtiquetaTesteira.h"

#include <QCoreApplication>
#include <mutex>
#include <set>

#include "labels/ConexoesEtiqueta.h"
#include "labels/PreparacaoJob.h"
#include "labels/SecaoCriticaEtiqueta.h"
#include "labels/VerificacaoGs1.h"
#include "module/AvisoOperador.h"
#include "module/ModuleSettings.h"
#include "platform/Error.h"
#include "platform/db/AliasRegistry.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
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
    quantidadeEtiquetasInternas = prepararRegistroJob(etiqueta, etqInterna);
    dataBaseNameThread = aliasDoJob(etiqueta);

    // A libpq connection never serves two threads: the job's thread takes one of the pool, given
    // the login and session state its alias has now.
    db::Database &origem = db::aliases::resolve(dataBaseNameThread);
    origem.connection();
    m_receita = origem.recipe();
    atualizarConexoesEtiqueta();

    // Tests and benchmarks may shorten the pause; operators always get the full one.
    m_pausaConfirmacaoMs = moduleSettings()->value(QStringLiteral("labels/confirmationPauseMs"), kPausaConfirmacaoMs).toInt();

    connect(this, &QThread::finished, this, &QObject::deleteLater);
    jobs().insert(this);
}

TGeraEtiquetaTesteira::~TGeraEtiquetaTesteira()
{
    jobs().erase(this);
    m_ui.parar();
    wait();
}

void TGeraEtiquetaTesteira::encerrarTodas()
{
    const QDeadlineTimer prazo = prazoEncerramento();
    const qint64 total = prazo.remainingTime();
    const std::set<TGeraEtiquetaTesteira *> running = jobs();
    for (TGeraEtiquetaTesteira *job : running) {
        job->requestInterruption(); // printer writes and spooler waits give up too
        job->m_ui.parar();
    }
    // A job waiting for the operator is released already; its dialog goes too.
    avisoOperador().fecharMensagens();
    // Each stage gives the jobs time to undo their label and end before the next one is harsher:
    // first they only stop waiting; then the statement they wait on is cancelled; then the
    // connection is broken under a server that does not answer (it undoes the transaction).
    auto aguardar = [&](qint64 ate) {
        const QDeadlineTimer limite(qMax<qint64>(0, prazo.remainingTime() - (total - ate)));
        for (TGeraEtiquetaTesteira *job : running)
            job->wait(limite);
    };
    aguardar(total / 4);
    for (TGeraEtiquetaTesteira *job : running)
        job->interromperConexao(false);
    aguardar(total * 2 / 3);
    for (TGeraEtiquetaTesteira *job : running)
        job->interromperConexao(true);
    // Ended jobs go now, not at a later turn of the event loop that may come after unload; one
    // whose step is still on the stack (its message, being closed) goes as soon as it returns.
    for (TGeraEtiquetaTesteira *job : running) {
        if (!job->wait(prazo)) {
            qWarning("A label job did not end within the shutdown time; it is left to end by itself");
            continue;
        }
        QCoreApplication::removePostedEvents(job);
        if (job->m_ui.passoEmCurso())
            job->deleteLater();
        else
            delete job;
    }
    conexoesEtiqueta().closeIdle();
}

void TGeraEtiquetaTesteira::interromperConexao(bool romper)
{
    std::lock_guard lock(m_conexaoMutex);
    if (!m_conexao)
        return;
    if (romper)
        m_conexao->breakConnection();
    else
        m_conexao->cancelRunning();
}

bool TGeraEtiquetaTesteira::aguardarPorta(std::unique_lock<QMutex> &porta)
{
    while (!porta.try_lock_for(std::chrono::milliseconds(100))) {
        if (isInterruptionRequested())
            return false;
    }
    return true;
}

void TGeraEtiquetaTesteira::run()
{
    try {
        executar();
    } catch (const platform::SilentAbort &) {
    } catch (const std::exception &e) {
        // The steps report what the operator must know; what escapes them ends the job.
        qWarning("Label job ended by an error: %s", e.what());
    } catch (...) {
        qWarning("Label job ended by an unknown error");
    }
}

void TGeraEtiquetaTesteira::executar()
{
    std::unique_lock<QMutex> porta(*SecaoCriticaEtiqueta, std::defer_lock);
    // Runs before the port is released, whatever ends the job.
    struct Encerramento
    {
        std::atomic<bool> &terminado;
        ~Encerramento() { terminado = true; }
    } encerramento{FprocessoTerminado};

    if (!etiqueta.usaSpoolImpressora && !aguardarPorta(porta))
        return;
    db::ConnectionPool::Lease conexao;
    try {
        conexao = conexoesEtiqueta().take(m_receita, [this] { return isInterruptionRequested(); });
    } catch (const db::DbError &e) {
        // No label was started: the operator hears why none will be.
        relatar(e.message(), 20, true);
        return;
    }
    if (!conexao)
        return;
    // Ends before the lease, so that nobody interrupts a connection another job has taken.
    struct EmUso
    {
        TGeraEtiquetaTesteira &job;
        EmUso(TGeraEtiquetaTesteira &j, db::Database &d) : job(j)
        {
            std::lock_guard lock(job.m_conexaoMutex);
            job.m_conexao = &d;
        }
        ~EmUso()
        {
            std::lock_guard lock(job.m_conexaoMutex);
            job.m_conexao = nullptr;
        }
    } emUso(*this, conexao.database());
    db::ThreadAliasBinding alias(dataBaseNameThread, conexao.database());
    db::ThreadAliasBinding base(aliasModulo(), conexao.database());
    Execute();
}

void TGeraEtiquetaTesteira::Execute()
{
    PrepararGeracao();
    const qint32 total = etiqueta.qtdEtiquetas;
    for (qint32 i = 0; i < total; ++i) {
        if (isInterruptionRequested())
            return;
        if (!processarEtiqueta())
            return;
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

bool TGeraEtiquetaTesteira::processarEtiqueta()
{
    ++etiqueta.iteracaoEtiquetas;
    m_emCurso = EtiquetaEmCurso();
    if (etiqueta.numeroCaixa.toUpper() != QLatin1String("ISENTO")
        && (etiqueta.numeroCaixa.isEmpty() || etiqueta.iteracaoEtiquetas > 1))
        etiqueta.numeroCaixa = GerarNumeroCaixa();
    etiqueta.retornoValidacaoTesteira = true;

    ResultadoEtiqueta resultado = passosEtiqueta();
    const bool aceita = resultado.segue();
    if (aceita && m_emCurso.concluirItem) {
        // The label is printed: a failure here only leaves the item for the next label to close.
        try {
            fecharItemProgramado();
        } catch (const std::exception &e) {
            qWarning("The order item could not be closed after its last label: %s", e.what());
        }
    }
    if (!resultado.motivo.isEmpty()) {
        try {
            CancelarImpressao(resultado.motivo);
        } catch (const std::exception &e) {
            resultado.avisos.push_back({tr("Problemas ao gerar Etiqueta Testeira! \r") + platform::messageOf(e), 12});
        }
    }
    for (const AvisoEtiqueta &aviso : resultado.avisos)
        relatar(aviso.texto, aviso.tamanhoFonte, true);
    etiqueta.retornoValidacaoTesteira = aceita;
    // A refused return of raw material ends the job before its progress is shown.
    if (resultado.tipo == ResultadoEtiqueta::Tipo::Rejeitada && etiqueta.etiquetaRetornoMateriaPrima)
        return false;
    if (resultado.tipo == ResultadoEtiqueta::Tipo::Encerrar)
        return false;

    AvancarBarraProgressao();
    AtualizarBarraStatus();
    AtualizarRastreabilidade();
    AtualizarResumo();
    AtualizarBuscaPallet();
    AtualizarSaldoProducao();

    if (aceita) {
        MostrarConfirmaPesagem();
        m_ui.aguardar(m_pausaConfirmacaoMs);
        OcultarConfirmaPesagem();
    }
    return true;
}

ResultadoEtiqueta TGeraEtiquetaTesteira::passo(MotivoCancelamento motivo, const std::function<ResultadoEtiqueta()> &etapa)
{
    try {
        return etapa();
    } catch (const std::exception &e) {
        const QString texto = platform::messageOf(e);
        return ResultadoEtiqueta::desfazer(motivo, texto, {tr("Problemas ao gerar Etiqueta Testeira! \r") + texto, 12});
    }
}

ResultadoEtiqueta TGeraEtiquetaTesteira::passosEtiqueta()
{
    using Motivo = MotivoCancelamento;
    // Before the label records anything, so a refused label leaves nothing behind.
    const QString gs1 = recusaGs1(etiqueta, quantidadeEtiquetasInternas, dataBaseNameThread);
    if (!gs1.isEmpty())
        return ResultadoEtiqueta::rejeitada({{gs1, 18}});
    if (etiqueta.validaTesteira) {
        ResultadoEtiqueta validacao = passo(Motivo::LoteEntrada, [this] { return ValidarEtiqueta(); });
        if (etiqueta.etiquetaRetornoMateriaPrima) {
            etiqueta.pesoRetornoMateriaPrima -= double(etiqueta.pesoLiquido);
            etiqueta.qtdeEtiquetaRetorno -= 1;
        }
        if (!validacao.segue()) {
            // Nothing is recorded yet: an error there only refuses the label.
            validacao.tipo = ResultadoEtiqueta::Tipo::Rejeitada;
            validacao.motivo.clear();
            return validacao;
        }
    }
    const std::pair<bool, std::pair<Motivo, std::function<ResultadoEtiqueta()>>> passos[] = {
        {etiqueta.geraLoteEntrada, {Motivo::LoteEntrada, [this] {
             etiqueta.producao = 1;
             return GerarLoteEntrada();
         }}},
        {etiqueta.atualizaLoteAbate == 1, {Motivo::LoteAbate, [this] { return AtualizarLoteAbate(); }}},
        {etiqueta.atualizaPrateleira, {Motivo::Prateleira, [this] { return AtualizarPrateleira(); }}},
        {etiqueta.imprimeTesteira && etiqueta.seta2ViaImpressa, {Motivo::LoteEntrada, [this] { return registrarSegundaVia(); }}},
        {etiqueta.imprimeTesteira, {Motivo::Layout, [this] { return ImprimirEtiqueta(0); }}},
        {etiqueta.imprimeTesteira, {Motivo::Layout, [this] { return ImprimirEtiqueta(1); }}},
    };
    for (const auto &[ativo, etapa] : passos) {
        if (!ativo)
            continue;
        ResultadoEtiqueta resultado = passo(etapa.first, etapa.second);
        if (!resultado.segue())
            return resultado;
    }
    return ResultadoEtiqueta::seguir();
}

void TGeraEtiquetaTesteira::relatar(const QString &mensagem, int tamanhoFonte, bool somErro)
{
    mensagemSincronizada = mensagem;
    tamanhoFonteMsg = tamanhoFonte;
    disparaSomErro = somErro;
    MostrarMensagem();
}
