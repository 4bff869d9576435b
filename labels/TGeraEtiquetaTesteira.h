#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QUuid>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "labels/PassoEtiqueta.h"
#include "labels/RegistroImpressao.h"
#include "labels/ResultadoEtiqueta.h"
#include "labels/TEtiqueta.h"
#include "labels/UiCall.h"
#include "platform/db/SessionRecipe.h"

// The generator of one label job: numbers, validates, records and prints each label of the job
// on a thread of its own, and reports progress to the calling screen through steps that run on
// the user-interface thread while it waits. Its statements run on a connection of its own,
// opened with the settings and session state of the job's alias when the job is created and
// closed when it ends. The object frees itself when the job has ended.
//
// A label's records (and its print record, when it has any) are one transaction, committed
// before its bytes go out; sending is the point of no return: a label the printer took keeps
// them, one it did not take is undone from its print record and the operator told so.
class TGeraEtiquetaTesteira : public QThread
{
    Q_OBJECT
    Q_PROPERTY(bool processoTerminado READ processoTerminado WRITE setProcessoTerminado)
public:
    // Copies the record and what the job's connection needs (nothing is opened here) and starts
    // the job; call on the user-interface thread. The caller must not free the result. Throws
    // when the alias's session cannot be read (no job is started then).
    // antesDeIniciar runs on the new job before it starts (to connect to its signals).
    static TGeraEtiquetaTesteira *CriarEtq(const TEtiqueta &etq, bool etqInterna,
                                           const std::function<void(TGeraEtiquetaTesteira &)> &antesDeIniciar = {});
    ~TGeraEtiquetaTesteira() override;

    bool processoTerminado() const { return FprocessoTerminado; }
    void setProcessoTerminado(bool value) { FprocessoTerminado = value; }

    // Asks every job to stop before its next label, releases the ones waiting for the screen,
    // cancels their statements and printer waits, and waits until all have ended, for at most
    // labels/shutdownSeconds whatever the printer or the server does; closes the idle
    // connections. The module calls it before it releases anything. User-interface thread only.
    static void encerrarTodas();

    TLoteAbate loteAbate; // part of the class's published shape; the generator does not use it

signals:
    // On the job's thread as it ends, whatever ended it: the labels it printed of those asked.
    void encerrado(int impressas, int pedidas);

protected:
    void run() override;

private:
    friend const std::vector<PassoEtiqueta> &passosEtiqueta();
    TGeraEtiquetaTesteira(const TEtiqueta &etq, bool etqInterna);

    void executar();
    // Waits for the process-wide port; false when the job is asked to stop meanwhile.
    bool aguardarPorta(std::unique_lock<QMutex> &porta);
    // From the user-interface thread: cancels the statement the job runs now, or breaks its
    // connection under a statement that does not return.
    void interromperConexao(bool romper);
    void Execute();
    void PrepararGeracao();
    // One label from its box number to its confirmation; false when the job ends with it.
    bool processarEtiqueta();
    // The box number; a number that cannot be drawn refuses the label.
    ResultadoEtiqueta numerarCaixa();
    // The label's checks and steps in one transaction, up to the first step that does not let it
    // go on; committed with its print record before anything is sent. A label that fails there
    // keeps nothing, and its entry's reason goes to the cancellation log.
    ResultadoEtiqueta gravarEtiqueta();
    // The transaction itself; passoFalho names the step that stopped it.
    ResultadoEtiqueta transacaoEtiqueta(const char *&passoFalho);
    // Sends the committed label: printed, or undone when the printer did not take it.
    ResultadoEtiqueta imprimirGravada();
    // Notes what the running step changed, for its undo.
    void anotar(const QJsonObject &feito);
    // Runs a step; an error it lets out undoes the label with the reason and tells the operator.
    ResultadoEtiqueta passo(MotivoCancelamento motivo, const std::function<ResultadoEtiqueta()> &etapa);

    // Per-label steps: each says whether the label goes on.
    // Throws when no number can be drawn.
    QString GerarNumeroCaixa();
    ResultadoEtiqueta ValidarEtiqueta();
    void travarItemOrdem();
    void validarCampos();
    void validarPecasRestantes();
    void validarDataProducao(const QDateTime &servidor);
    void validarOrdemIniciada();
    void validarParametroRendimento();
    void validarSaldoRastreio();
    void validarSaldoRetorno();
    void validarOrdemProducao();
    void validarCamposInformados();
    void validarSituacaoItem();
    void validarIdiomaProduto();
    void concluirItemProgramado();
    void fecharItemProgramado();
    // Records the refusal; the label goes no further than its validation.
    void rejeitar(const QString &mensagem, int tamanhoFonte);
    bool valida() const { return m_emCurso.rejeicoes.empty(); }
    ResultadoEtiqueta GerarLoteEntrada();
    QJsonArray ligarEtiquetasInternas();
    ResultadoEtiqueta AtualizarLoteAbate();
    ResultadoEtiqueta AtualizarPrateleira();
    ResultadoEtiqueta ImprimirEtiqueta(int iLayout);
    // Both layouts, built and kept for sending.
    ResultadoEtiqueta montarImpressao();
    // False when the printer did not take a part of the label; what went wrong is in avisos, and
    // nadaSaiu tells that not a byte of it can have reached a printer.
    bool enviarEtiqueta(std::vector<AvisoEtiqueta> &avisos, bool &nadaSaiu);
    ResultadoEtiqueta registrarSegundaVia();
    // Undoes what the label's print record says ran; throws the database's error.
    void CancelarImpressao(const QString &motivo);

    // Sets the message fields and runs MostrarMensagem.
    void relatar(const QString &mensagem, int tamanhoFonte, bool somErro);

    // Steps run on the user-interface thread while the generator waits.
    bool sincronizar(std::function<void()> step);
    void IniciarBarraStatus();
    void IniciarBarraProgressao();
    void AvancarBarraProgressao();
    void AtualizarBarraStatus();
    void AtualizarRastreabilidade();
    void AtualizarResumo();
    void AtualizarBuscaPallet();
    void AtualizarSaldoProducao();
    void MostrarConfirmaPesagem();
    void OcultarConfirmaPesagem();
    void MostrarMensagem();

    // What the label in progress did that its acceptance or its undoing must finish.
    struct EtiquetaEmCurso
    {
        std::vector<AvisoEtiqueta> rejeicoes; // its validation's refusals
        bool concluirItem = false;            // its order item closes once it is printed
        bool fecharItem = false;              // its order item closes whatever becomes of it
    };
    EtiquetaEmCurso m_emCurso;
    // What became of the job's labels so far, for the status bar and the job's end (encerrado).
    int m_impressas = 0;
    int m_rejeitadas = 0;
    int m_desfeitas = 0;
    RegistroImpressao m_registro; // the label's print record and journal
    QJsonObject m_feito;          // what the running step changed
    QUuid m_job = QUuid::createUuid();
    QString m_estacao;
    // Set at unload once the label in flight had its time: printer waits give up then.
    std::atomic<bool> m_abandonar{false};
    bool Impressaodll = false;
    QString mensagemSincronizada;
    qint32 tamanhoFonteMsg = 0;
    bool disparaSomErro = false;
    qint32 quantidadeEtiquetasInternas = 0;
    TEtiqueta etiqueta;
    QString dataBaseNameThread;
    std::atomic<bool> FprocessoTerminado{false};

    db::SessionRecipe m_receita;
    std::mutex m_conexaoMutex;
    db::Database *m_conexao = nullptr; // the pool's connection while the job holds it
    UiCall m_ui;
    int m_pausaConfirmacaoMs = 800;
};
