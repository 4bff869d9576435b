#pragma once

#include <QDateTime>
#include <QMutex>
#include <QString>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "labels/ResultadoEtiqueta.h"
#include "labels/TEtiqueta.h"
#include "labels/UiCall.h"
#include "platform/db/SessionRecipe.h"

// The generator of one label job: numbers, validates, records and prints each label of the job
// on a thread of its own, and reports progress to the calling screen through steps that run on
// the user-interface thread while it waits. Its statements run on a connection of its own,
// opened with the settings and session state of the job's alias when the job is created and
// closed when it ends. The object frees itself when the job has ended.
class TGeraEtiquetaTesteira : public QThread
{
    Q_OBJECT
    Q_PROPERTY(bool processoTerminado READ processoTerminado WRITE setProcessoTerminado)
public:
    // Copies the record and what the job's connection needs (nothing is opened here) and starts
    // the job; call on the user-interface thread. The caller must not free the result. Throws
    // when the alias's session cannot be read (no job is started then).
    static TGeraEtiquetaTesteira *CriarEtq(const TEtiqueta &etq, bool etqInterna);
    ~TGeraEtiquetaTesteira() override;

    bool processoTerminado() const { return FprocessoTerminado; }
    void setProcessoTerminado(bool value) { FprocessoTerminado = value; }

    // Asks every job to stop before its next label, releases the ones waiting for the screen,
    // cancels their statements and printer waits, and waits until all have ended, for at most
    // labels/shutdownSeconds whatever the printer or the server does; closes the idle
    // connections. The module calls it before it releases anything. User-interface thread only.
    static void encerrarTodas();

    TLoteAbate loteAbate; // part of the class's published shape; the generator does not use it

protected:
    void run() override;

private:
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
    // The label's steps in their order, up to the first that does not let it go on.
    ResultadoEtiqueta passosEtiqueta();
    // Runs a step; an error it lets out undoes the label with the reason and tells the operator.
    ResultadoEtiqueta passo(MotivoCancelamento motivo, const std::function<ResultadoEtiqueta()> &etapa);

    // Per-label steps: each says whether the label goes on.
    QString GerarNumeroCaixa();
    ResultadoEtiqueta ValidarEtiqueta();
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
    void ligarEtiquetasInternas();
    ResultadoEtiqueta AtualizarLoteAbate();
    ResultadoEtiqueta AtualizarPrateleira();
    ResultadoEtiqueta ImprimirEtiqueta(int iLayout);
    ResultadoEtiqueta registrarSegundaVia();
    // Undoes what the label recorded; throws the database's error.
    void CancelarImpressao(const QString &motivo);
    void marcarSegundaVia(int segundaVia);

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
        bool segundaVia = false;              // it marked its box as a second copy
        QVariant idSegundaVia;                // its second-copy record
    };
    EtiquetaEmCurso m_emCurso;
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
