#pragma once

#include <QMainWindow>
#include <QPointer>

#include "host/producao/DadosEstacao.h"
#include "platform/print/PrinterStatus.h"
#include "labels/TGeraEtiquetaTesteira.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QThread;
class QTimer;

namespace db {
class Query;
}
namespace forms {
class CampoNumero;
class DataGrid;
}

// A production station of the plant floor (outside the namespace, so that its texts keep the
// translation context the tools give them): the person picks the line, order item, product,
// lot, weights and printer, and prints box labels through the label engine, which numbers,
// validates, records and prints each label and reports back here: progress bar, status bar,
// the confirmation panel and the three lists it reopens after every label.
class EstacaoProducao : public QMainWindow
{
    Q_OBJECT
public:
    explicit EstacaoProducao(QWidget *parent = nullptr);
    ~EstacaoProducao() override;

    // The choices on screen as a job's input.
    producao::DadosEstacao dados() const;
    // Starts a job with the choices on screen, after the station's own checks.
    void imprimir();
    // Shows the label the next job would print first, filled with its real data.
    void visualizar();
    // The job this station started, while it runs.
    TGeraEtiquetaTesteira *trabalho() const { return m_trabalho; }

Q_SIGNALS:
    // The person chose another unit: the session works on it from now on.
    void unidadeEscolhida(double codigoEmpresa);

protected:
    void changeEvent(QEvent *event) override;
    // Enter moves on to the next field, as on every other screen.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void montarTela();
    QGroupBox *montarCamposEtiqueta(QWidget *central);
    QGroupBox *montarOpcoes(QWidget *central);
    QLabel *montarConfirmacao(QWidget *central);
    QHBoxLayout *montarBotoes(QWidget *central);
    // Balance, summary and traceability of the chosen order, to the right.
    QWidget *montarListas(QWidget *central);
    void montarBarraDeEstado();
    void nomearControles();
    void ligarControles();
    void retranslateUi();
    // Field and caption of each column a grid shows.
    QList<QPair<QString, QString>> colunasDe(const forms::DataGrid &grid) const;
    QString situacao(const QString &codigo) const;
    void carregarUnidades();
    void unidadeMudou();
    void linhaMudou();
    void itemMudou();
    void atualizarValidade();
    void atualizarPesoBruto();
    void atualizarOpcoes();
    void reabrirListas();
    // Empty when the choices can start a job; else what the person must fix.
    QString conferirEscolhas(producao::DadosEstacao &d) const;
    // The choices on screen, checked; false when the person was told what to fix.
    bool prepararTrabalho(producao::DadosEstacao &d);
    void trabalhoTerminou();
    void mostrarRecusadas();
    // Asks the printer in the background while no job runs; one question at a time.
    void consultarImpressora();
    void mostrarEstadoImpressora(const print::PrinterStatus &estado);
    // Runs a step that reads the database; a failure is told to the person.
    bool tentar(const std::function<void()> &passo);

    QFormLayout *m_form = nullptr;
    QComboBox *m_unidade = nullptr;
    QComboBox *m_linha = nullptr;
    QComboBox *m_item = nullptr;
    QComboBox *m_produto = nullptr;
    QComboBox *m_lote = nullptr;
    forms::CampoNumero *m_pecas = nullptr;
    forms::CampoNumero *m_pesoLiquido = nullptr;
    forms::CampoNumero *m_taraEmbalagem = nullptr;
    forms::CampoNumero *m_taraCaixa = nullptr;
    QLabel *m_pesoBruto = nullptr;
    QDateEdit *m_dataProducao = nullptr;
    QDateEdit *m_dataValidade = nullptr;
    QComboBox *m_idioma = nullptr;
    QComboBox *m_layout = nullptr;
    forms::CampoNumero *m_etiquetas = nullptr;
    QComboBox *m_porta = nullptr;

    QGroupBox *m_opcoes = nullptr;
    QCheckBox *m_validar = nullptr;
    QCheckBox *m_loteEntrada = nullptr;
    QCheckBox *m_prateleira = nullptr;
    QComboBox *m_tipoPrateleira = nullptr;
    QCheckBox *m_lotesAbate = nullptr;
    QComboBox *m_loteAbate = nullptr;
    QCheckBox *m_segundaVia = nullptr;
    QLineEdit *m_caixaSegundaVia = nullptr;
    forms::CampoNumero *m_motivoSegundaVia = nullptr;
    QLabel *m_motivoLabel = nullptr;
    QCheckBox *m_spooler = nullptr;

    QPushButton *m_visualizar = nullptr;
    QPushButton *m_imprimir = nullptr;
    QPushButton *m_parar = nullptr;
    QPushButton *m_fechar = nullptr;
    QLabel *m_confirmacao = nullptr;
    QProgressBar *m_progresso = nullptr;
    QLabel *m_recusadas = nullptr;   // labels of the job not printed, beside the engine's status
    int m_totalRecusadas = 0;
    QLabel *m_estadoImpressora = nullptr; // the printer's state, beside "Imprimir"
    print::PrinterStatus m_ultimoEstado;
    QTimer *m_relogioImpressora = nullptr;
    QPointer<QThread> m_consulta;         // the background question in flight

    QGroupBox *m_saldoBox = nullptr;
    QGroupBox *m_resumoBox = nullptr;
    QGroupBox *m_rastreioBox = nullptr;
    forms::DataGrid *m_saldoGrid = nullptr;
    forms::DataGrid *m_resumoGrid = nullptr;
    forms::DataGrid *m_rastreioGrid = nullptr;
    db::Query *m_saldo = nullptr;
    db::Query *m_resumo = nullptr;
    db::Query *m_rastreio = nullptr;

    QPointer<TGeraEtiquetaTesteira> m_trabalho;
    // Lives as long as the job: its operator messages are shown once for the job.
    QObject *m_grupoMensagens = nullptr;
};
