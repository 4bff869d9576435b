#pragma once

#include "forms/TF_Single_Form5.h"

#include <QString>
#include <QVariant>
#include <functional>

#include "labels/TEtiqueta.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QWidget;

namespace db {
class Query;
}
namespace forms {
class DataGrid;
}

// "Impressão de Etiquetas": printing item labels: the counted materials
// of one order that have a barcode setting for the unit, with pieces per label, labels to print
// and a tick per row; Imprimir starts one background label job per label on the chosen port.
// The console sets Redespacho (0 from "Compras", 1 from "Redespachos") and what the labels are
// for before showing it modally. Nothing here writes to the database.
class TF_ConferenciaFisicaRedespachoImprimeEtiqueta : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_ConferenciaFisicaRedespachoImprimeEtiqueta(QWidget *parent = nullptr);
    ~TF_ConferenciaFisicaRedespachoImprimeEtiqueta() override;

    qint32 Redespacho = 0;
    // What the labels are for, set by the console before showing it: from "Compras" the
    // purchase row's order and check (0: none), from "Redespachos" the redispatch's order and
    // situation (its latest check is read here); and the unit chosen on the console.
    double ano_ordem_compra = 0;
    double numero_ordem_compra = 0;
    double id_conferencia_fisica_oc = 0;
    QString situacao_fechamento_redespacho;
    QVariant codigo_empresa;

    // Handlers.
    void FormShow() override;
    // Enter in a grid editor confirms it and stays in the grid.
    void FormKeyPress(QWidget *focused, QChar &key) override;
    void B_ImprimirClick();
    // Shows the first label of each ticked row as it would print, printing nothing.
    void B_VisualizarClick();
    // The editor of "Peças" confirmed a text.
    void view_RecepcaoFisicaMaterialPECASPropertiesEditValueChanged(const QString &texto);

    // Why the request would list nothing to label (no check of the order, or no counted material
    // with a label setting for the unit); empty when it lists something.
    QString motivoSemEtiquetas();

    // Labels for a quantity split into labels: the whole part, one more from a tenth left over.
    static qint32 ArredondaEtiquetas(double valor);

    db::Query *Q_CabecalhoDetalhes;
    db::Query *Q_ItemConferenciaFisica;
    db::Query *Q_Layout;
    QComboBox *cbPorta;
    QWidget *pnlDocumento;
    QWidget *pnlPorta;
    QLineEdit *Edt_Documento;
    QLineEdit *Edt_Serie;
    forms::DataGrid *view_RecepcaoFisicaMaterial;
    QToolButton *B_Imprimir;
    QToolButton *B_Visualizar;
    QProgressBar *pbEtiquetas; // labels of the last request that have ended
    QLabel *lblRecusadas;      // and those of them not printed
    QLabel *lblConcluida;      // the request's outcome once its last job has ended

protected:
    void Q_CabecalhoDetalhesBeforeOpen();
    void Q_ItemConferenciaFisicaBeforeOpen();

private:
    QWidget *montarCabecalho(QWidget *parent);
    QWidget *montarDocumento(QWidget *panel);
    QWidget *montarPorta(QWidget *panel);
    void montarGrade();
    void mostrarCabecalho();
    qint32 QuantidadeSelecionada() const;
    // Asks before printing, saying how many labels the ticked rows print and, above
    // labels/confirmAbove, which rows make the request that big; true for Yes.
    bool confirmarImpressao();
    // The current row's job record after the layout checks, and how many labels the row prints.
    // A check that fails shows its message and stops silently.
    struct EtiquetasItem
    {
        TEtiqueta etiqueta;
        int quantidade = 0;
    };
    EtiquetasItem prepararEtiquetasItem();
    // Runs the layout's statement for one label; invalido when it fails, verifique + what is
    // missing when it lacks the barcode or, for more than one label, its "(2)" and "(Q)".
    void testarSqlLayout(const QString &sql, int qtdeImpressao, const QString &invalido, const QString &verifique);
    [[noreturn]] void recusarLayout(const QString &mensagem);
    // Starts the jobs of the prepared rows as one request: its operator messages shown once,
    // its progress on screen. Returns how many labels were started.
    int iniciarEtiquetas(QList<EtiquetasItem> itens);
    // Runs a step on each ticked row as the current row, the grid detached meanwhile.
    // Posts the row being edited; warns with the message and aborts when no row is ticked.
    void exigirMarcados(const QString &mensagem);
    void percorrerMarcados(const std::function<void()> &passo);
    void alternarImprimir(int row);
    // The order and check the labels come from, by the console's page.
    struct Origem
    {
        double ano = 0;
        double numero = 0;
        double idConferencia = 0;
    };
    Origem origem() const;

    QList<QPair<QString, QLineEdit *>> m_valores;
};

extern TF_ConferenciaFisicaRedespachoImprimeEtiqueta *F_ConferenciaFisicaRedespachoImprimeEtiqueta;
