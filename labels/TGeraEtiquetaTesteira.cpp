#include "labels/TGeraEtiquetaTesteira.h"

#include <QCoreApplication>
#include <mutex>
#include <set>

#include "labels/ConexoesEtiqueta.h"
#include "labels/ImpressoraEtiqueta.h"
#include "labels/PreparacaoJob.h"
#include "labels/SecaoCriticaEtiqueta.h"
#include "module/AvisoOperador.h"
#include "module/ModuleSettings.h"
#include "module/SharedRoutines.h"
#include "platform/Error.h"
#include "platform/print/FdIo.h"
#include "platform/db/AliasRegistry.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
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

TGeraEtiquetaTesteira *TGeraEtiquetaTesteira::CriarEtq(const TEtiqueta &etq, bool etqInterna,
                                                       const std::function<void(TGeraEtiquetaTesteira &)> &antesDeIniciar)
{
    Q_ASSERT(QThread::currentThread() == qApp->thread());
    auto *job = new TGeraEtiquetaTesteira(etq, etqInterna); // frees itself when the job ends
    if (antesDeIniciar)
        antesDeIniciar(*job);
    job->start();
    return job;
}

TGeraEtiquetaTesteira::TGeraEtiquetaTesteira(const TEtiqueta &etq, bool etqInterna) : etiqueta(etq)
{
    quantidadeEtiquetasInternas = prepararRegistroJob(etiqueta, etqInterna);
    dataBaseNameThread = aliasDoJob(etiqueta);
    m_estacao = etiqueta.nomeTerminal.trimmed().isEmpty() ? GetNomeEstacao() : etiqueta.nomeTerminal.trimmed();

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
    // first they only stop waiting; then the statement they wait on is cancelled; then a label
    // already sent stops waiting for its printer (and is undone); last the connection is broken
    // under a server that does not answer (it undoes the transaction; a label committed and not
    // confirmed stays pending, and its station asks about it when it starts again).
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
        job->m_abandonar = true;
    aguardar(total * 17 / 20);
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
    emit encerrado(m_impressas, std::max(1, int(etiqueta.qtdEtiquetas)));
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
    for (qint32 i = 0; i < total && !isInterruptionRequested(); ++i) {
        if (!processarEtiqueta())
            break;
    }
    AtualizarBarraStatus();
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
    m_registro = RegistroImpressao();
    etiqueta.retornoValidacaoTesteira = true;

    ResultadoEtiqueta resultado = numerarCaixa();
    if (resultado.segue())
        resultado = gravarEtiqueta();
    if (resultado.segue() && etiqueta.imprimeTesteira)
        resultado = imprimirGravada();
    const bool aceita = resultado.segue();
    if (m_emCurso.fecharItem || (aceita && m_emCurso.concluirItem)) {
        // The label is printed: a failure here only leaves the item for the next label to close.
        try {
            fecharItemProgramado();
        } catch (const std::exception &e) {
            qWarning("The order item could not be closed after its last label: %s", e.what());
        }
    }
    // The slaughter lots went to the first label that kept its records.
    if (aceita && etiqueta.atualizaLoteAbate == 1)
        etiqueta.listaLoteAbate.reset();
    for (const AvisoEtiqueta &aviso : resultado.avisos)
        relatar(aviso.texto, aviso.tamanhoFonte, true);
    etiqueta.retornoValidacaoTesteira = aceita;
    if (aceita)
        ++m_impressas;
    else if (resultado.tipo == ResultadoEtiqueta::Tipo::Rejeitada)
        ++m_rejeitadas;
    else
        ++m_desfeitas;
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

    // The pause lets the operator read the confirmation panel: a screen without one does not wait.
    if (aceita && !etiqueta.pnlConfirmaPesagem.isNull()) {
        MostrarConfirmaPesagem();
        m_ui.aguardar(m_pausaConfirmacaoMs);
        OcultarConfirmaPesagem();
    }
    return true;
}

ResultadoEtiqueta TGeraEtiquetaTesteira::numerarCaixa()
{
    if (etiqueta.numeroCaixa.toUpper() == QLatin1String("ISENTO")
        || (!etiqueta.numeroCaixa.isEmpty() && etiqueta.iteracaoEtiquetas == 1))
        return ResultadoEtiqueta::seguir();
    try {
        etiqueta.numeroCaixa = GerarNumeroCaixa();
        return ResultadoEtiqueta::seguir();
    } catch (const std::exception &e) {
        // A box without its number is never recorded nor printed.
        etiqueta.numeroCaixa.clear();
        return ResultadoEtiqueta::rejeitada(
            {{tr("Etiqueta não impressa: não foi possível gerar o número da caixa!\r") + platform::messageOf(e), 18}});
    }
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

void TGeraEtiquetaTesteira::anotar(const QJsonObject &feito)
{
    for (auto i = feito.begin(); i != feito.end(); ++i)
        m_feito.insert(i.key(), i.value());
}

namespace {

const QStringList kRegistraPerda{
    QStringLiteral(" select /*PRG #8214*/ voran_pcp.etiqueta_impressao_registra_perda(:id_lote_entrada, :numero_caixa, "),
    QStringLiteral("        :sequencial_produto, :id_tabela_pcp, :id_item_tabela_pcp, :id_linha_producao, :peso, :quantidade, "),
    QStringLiteral("        :nome_terminal, :motivo) "),
};

// The lot entry a lost transaction took with it gets its reason in the cancellation log all the
// same, in a transaction of its own (the connection is restored for it).
void registrarPerda(const QString &alias, const TEtiqueta &e, const QJsonArray &passos, const QString &motivo)
{
    for (const QJsonValue &v : passos) {
        const QJsonObject feito = v.toObject();
        if (feito.value(QStringLiteral("passo")).toString() != QLatin1String("loteEntrada"))
            continue;
        try {
            db::Query q(alias);
            q.setSql(kRegistraPerda);
            auto numeroOuNulo = [&q](const char *nome, const QVariant &valor) {
                db::Param &p = q.paramByName(QLatin1String(nome));
                p.setDataType(db::DataType::Float);
                if (valor.isNull())
                    p.clear();
                else
                    p.setAsFloat(valor.toDouble());
            };
            q.paramByName(QStringLiteral("id_lote_entrada")).setAsFloat(feito.value(QStringLiteral("id_lote_entrada")).toDouble());
            q.paramByName(QStringLiteral("numero_caixa")).setAsString(e.numeroCaixa);
            q.paramByName(QStringLiteral("sequencial_produto")).setAsFloat(e.sequencialProduto);
            numeroOuNulo("id_tabela_pcp", e.idTabelaPcp);
            numeroOuNulo("id_item_tabela_pcp", e.idItemTabelaPcp);
            q.paramByName(QStringLiteral("id_linha_producao")).setAsFloat(double(e.idLinhaProducao));
            q.paramByName(QStringLiteral("peso")).setAsFloat(double(e.pesoLiquido));
            q.paramByName(QStringLiteral("quantidade")).setAsFloat(e.qtdPC);
            q.paramByName(QStringLiteral("nome_terminal")).setAsString(e.nomeTerminal);
            q.paramByName(QStringLiteral("motivo")).setAsString(motivo);
            q.open();
        } catch (const std::exception &erro) {
            qWarning("The reason of a label lost with its transaction could not be logged: %s", erro.what());
        }
    }
}

// Labels that write records of the box have a print record; a label that only prints has none.
bool registraCaixa(const TEtiqueta &e)
{
    return e.imprimeTesteira && (e.geraLoteEntrada || e.atualizaLoteAbate == 1 || e.atualizaPrateleira || e.seta2ViaImpressa);
}

} // namespace

ResultadoEtiqueta TGeraEtiquetaTesteira::gravarEtiqueta()
{
    const char *passoFalho = nullptr;
    ResultadoEtiqueta resultado;
    try {
        resultado = transacaoEtiqueta(passoFalho);
    } catch (const std::exception &e) {
        // The label's transaction went with everything it held, the server's answer with it.
        const QString texto = platform::messageOf(e);
        resultado = {ResultadoEtiqueta::Tipo::Encerrar, {{tr("Problemas ao gerar Etiqueta Testeira! \r") + texto, 12}},
                     textoMotivo(MotivoCancelamento::LoteEntrada, texto)};
    }
    if (resultado.segue())
        return resultado;
    if (!resultado.motivo.isEmpty()) {
        // Nothing of the box stayed; the cancellation log keeps its entry with the reason, the
        // failing step's own one too, which went back with it.
        QJsonArray feitos = m_registro.passos;
        if (passoFalho && !m_feito.isEmpty()) {
            QJsonObject parcial = m_feito;
            parcial.insert(QStringLiteral("passo"), QLatin1String(passoFalho));
            feitos.append(parcial);
        }
        registrarPerda(dataBaseNameThread, etiqueta, feitos, resultado.motivo);
        resultado.motivo.clear();
    }
    m_registro = RegistroImpressao();
    return resultado;
}

ResultadoEtiqueta TGeraEtiquetaTesteira::transacaoEtiqueta(const char *&passoFalho)
{
    // Left without its commit, the transaction takes back everything the label did.
    db::TransactionGuard transacao(db::aliases::resolve(dataBaseNameThread));
    if (etiqueta.validaTesteira) {
        ResultadoEtiqueta validacao = passo(MotivoCancelamento::LoteEntrada, [this] { return ValidarEtiqueta(); });
        if (etiqueta.etiquetaRetornoMateriaPrima) {
            etiqueta.pesoRetornoMateriaPrima -= double(etiqueta.pesoLiquido);
            etiqueta.qtdeEtiquetaRetorno -= 1;
        }
        if (!validacao.segue()) {
            validacao.tipo = ResultadoEtiqueta::Tipo::Rejeitada;
            validacao.motivo.clear();
            return validacao;
        }
    }
    for (const PassoEtiqueta &p : passosEtiqueta()) {
        if (!p.ativo(etiqueta))
            continue;
        m_feito = QJsonObject();
        ResultadoEtiqueta resultado = passo(p.motivo, [this, &p] { return (this->*p.acao)(); });
        if (!resultado.segue()) {
            passoFalho = p.nome;
            return resultado;
        }
        m_feito.insert(QStringLiteral("passo"), QLatin1String(p.nome));
        m_registro.passos.append(m_feito);
    }
    if (registraCaixa(etiqueta))
        gravarRegistroImpressao(dataBaseNameThread, m_registro, etiqueta, m_estacao, m_job);
    transacao.commit();
    return ResultadoEtiqueta::seguir();
}

ResultadoEtiqueta TGeraEtiquetaTesteira::imprimirGravada()
{
    std::vector<AvisoEtiqueta> envio;
    bool tomada = false;
    bool nadaSaiu = false;
    {
        // Sent is the point of no return: a stop waits for the printer within the port's own
        // timeouts; only an unload that cannot wait longer gives up.
        print::StopFlag parada(m_abandonar);
        tomada = enviarEtiqueta(envio, nadaSaiu);
    }
    if (tomada) {
        try {
            marcarEtiquetaImpressa(dataBaseNameThread, m_registro.id, m_registro.passos);
            return ResultadoEtiqueta::seguir();
        } catch (const std::exception &e) {
            // The label is out with its records; its record stays pending and the station asks
            // about it before its next label. This connection serves no further label.
            qWarning("A printed label could not be marked as printed: %s", e.what());
            ResultadoEtiqueta fim = ResultadoEtiqueta::seguir();
            fim.avisos.push_back({tr("Problemas ao gerar Etiqueta Testeira! \r") + platform::messageOf(e), 12});
            return fim;
        }
    }
    QString detalhe;
    for (const AvisoEtiqueta &aviso : envio)
        detalhe += QStringLiteral("\r\r") + aviso.texto;
    try {
        CancelarImpressao(textoMotivo(MotivoCancelamento::Impressao));
    } catch (const std::exception &e) {
        // Its record stays pending: the station asks about it before its next label.
        return {ResultadoEtiqueta::Tipo::Encerrar,
                {{tr("Problemas ao gerar Etiqueta Testeira! \r") + platform::messageOf(e) + detalhe, 12}}, {}};
    }
    // What the printer says right after: a state it cannot print in ends the job, told once,
    // instead of every following label being undone the same way.
    const print::PrinterStatus estado = estadoImpressora(etiqueta.portaImpressora, etiqueta.usaSpoolImpressora);
    if (const QString impedimento = impedimentoImpressora(estado); !impedimento.isEmpty()) {
        qWarning("Printer after a label it did not take: %s", qUtf8Printable(estado.detail));
        const QString texto = tr("A etiqueta da caixa %1 foi desfeita e as seguintes não foram impressas; se ela saiu, inutilize-a.")
                                  .arg(etiqueta.numeroCaixa);
        return {ResultadoEtiqueta::Tipo::Encerrar, {{impedimento + QStringLiteral("\r") + texto, 16}}, {}};
    }
    // The port could not even be reached: the port's own words say it all.
    if (nadaSaiu && !envio.empty())
        return {ResultadoEtiqueta::Tipo::Desfazer, std::move(envio), {}};
    const QString texto = tr("a impressora não confirmou a etiqueta da caixa %1: ela foi desfeita; se a etiqueta saiu, inutilize-a")
                              .arg(etiqueta.numeroCaixa);
    // Smaller than a one-line message: the port's words follow and everything must show.
    return {ResultadoEtiqueta::Tipo::Desfazer, {{texto + detalhe, detalhe.isEmpty() ? 20 : 14}}, {}};
}

void TGeraEtiquetaTesteira::relatar(const QString &mensagem, int tamanhoFonte, bool somErro)
{
    mensagemSincronizada = mensagem;
    tamanhoFonteMsg = tamanhoFonte;
    disparaSomErro = somErro;
    MostrarMensagem();
}
