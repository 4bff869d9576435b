#pragma once

#include <QString>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

#include "labels/TEtiqueta.h"
#include "labels/UiCall.h"

namespace db {
class Database;
}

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
    // Copies the record, opens the job's connection and starts the job; call on the
    // user-interface thread. The caller must not free the result. Throws when the connection
    // cannot be opened (no job is started then).
    static TGeraEtiquetaTesteira *CriarEtq(const TEtiqueta &etq, bool etqInterna);
    ~TGeraEtiquetaTesteira() override;

    bool processoTerminado() const { return FprocessoTerminado; }
    void setProcessoTerminado(bool value) { FprocessoTerminado = value; }

    // Asks every job to stop before its next label, releases the ones waiting for the screen
    // and waits until all have ended. The module calls it before it releases anything.
    // User-interface thread only.
    static void EncerrarTodas();

    TLoteAbate loteAbate; // part of the class's published shape; the generator does not use it

protected:
    void run() override;

private:
    TGeraEtiquetaTesteira(const TEtiqueta &etq, bool etqInterna);

    void Execute();
    void PrepararGeracao();
    void ProcessarEtiqueta();

    // Per-label steps.
    QString GerarNumeroCaixa();
    void ValidarEtiqueta();
    void ValidarOrdemProducao();
    void ConcluirItemProgramado();
    // Clears validouEtq and shows the message with the error sound.
    void Rejeitar(const QString &mensagem, int tamanhoFonte);
    void GerarLoteEntrada();
    void AtualizarLoteAbate();
    bool AtualizarPrateleira();
    bool ImprimirEtiqueta(int iLayout);
    void CancelarImpressao(const QString &motivo);
    void MarcarSegundaVia(int segundaVia);
    void RegistrarSegundaVia();

    // Sets the message fields and runs MostrarMensagem.
    void Relatar(const QString &mensagem, int tamanhoFonte, bool somErro);

    // Steps run on the user-interface thread while the generator waits.
    bool Sincronizar(std::function<void()> step);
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

    bool validouEtq = false;
    bool etiquetaImpressa = false;
    bool Impressaodll = false;
    QString mensagemSincronizada;
    qint32 tamanhoFonteMsg = 0;
    bool disparaSomErro = false;
    qint32 quantidadeEtiquetasInternas = 0;
    TEtiqueta etiqueta;
    QString dataBaseNameThread;
    std::atomic<bool> FprocessoTerminado{false};

    std::unique_ptr<db::Database> m_conexao;
    UiCall m_ui;
    int m_pausaConfirmacaoMs = 800;
};
