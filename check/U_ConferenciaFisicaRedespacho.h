#pragma once

#include "forms/TF_Single_Form5.h"

#include <QList>
#include <QString>
#include <QVariant>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QTabWidget;
class QWidget;

namespace db {
class Query;
}
namespace forms {
class DataGrid;
struct GridColumn;
}

// The check console "Conferência Física de Suprimentos": approved purchase orders of one unit
// due in a date range, on the pages "Compras" (orders to check at the unit) and "Redespachos"
// (orders passing through it). Conferir prepares the check rows of the selected order and opens
// its detail on that order; the redispatch detail refreshes the console that opened it.
class TF_ConferenciaFisicaRedespacho : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_ConferenciaFisicaRedespacho(QWidget *parent = nullptr);
    ~TF_ConferenciaFisicaRedespacho() override;

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void FormKeyPress(QWidget *focused, QChar &key) override;
    void PgC_SuprimentosChange();
    // Reopens the active page's list; the detail screens call it after changing a situation.
    void B_LocalizaClick();
    void B_ConferirClick();
    void B_ImprimirEtiquetaClick();
    void View_RedespachoDblClick();

    // The unit chosen in cmbEmpresa (CODIGO_EMPRESA); null when none is.
    QVariant empresaSelecionada() const;
    bool paginaComprasAtiva() const;

    // Lists the detail and label screens read.
    db::Query *Qr_Compras;
    db::Query *Q_Redespacho;
    QComboBox *cmbEmpresa;

protected:
    void Qr_ComprasBeforeOpen();
    void Qr_ComprasAfterOpen();
    void Q_RedespachoBeforeOpen();
    void Q_RedespachoAfterOpen();

    // Opens the purchase check detail on the selected row's check, with its invoice data.
    struct DadosNotaCompra
    {
        double id_conferencia_fisica_oc = 0; // 0: the check just generated
        double ano_ordem_compra = 0;
        double numero_ordem_compra = 0;
        double Numero_Nota_Entrada = 0;
        QString Serie;
        double Codigo_Fornecedor_Nota = 0;
    };
    void abrirDetalheCompra(const DadosNotaCompra &dados);

    db::Query *Q_Empresa;
    QToolButton *B_Localiza;
    QToolButton *B_Conferir;
    QToolButton *B_ImprimirEtiqueta;
    QDateEdit *edtDataInicial;
    QDateEdit *edtDataFinal;
    QTabWidget *PgC_Suprimentos;
    QWidget *TabS_Compra;
    QWidget *TabS_Redespachos;
    QCheckBox *CkB_AguardandoCompra;
    QCheckBox *CkB_ConferenciaFisicaCompra;
    QCheckBox *CkB_ConcluidoCompra;
    QCheckBox *CkB_Aguardando;
    QCheckBox *CkB_ConferenciaFisica;
    QCheckBox *CkB_Aceito;
    QCheckBox *CkB_Recusado;
    QCheckBox *CkB_Concluido;
    forms::DataGrid *View_Compras;
    forms::DataGrid *View_Redespacho;

private:
    QWidget *montarPainelFiltro(QWidget *parent);
    void montarPaginas(QWidget *parent);
    void montarPaginaCompras();
    void montarPaginaRedespachos();
    // A page: the row of situation boxes under "Situação", then the list.
    void disporPagina(const char *name, const QList<QCheckBox *> &boxes, forms::DataGrid *grid, QWidget *pageWidget);
    // The order's columns both lists show under "Ordem de Compra".
    QList<forms::GridColumn> colunasOrdem() const;
    void mostrarColunasCompras();
    void mostrarColunasRedespacho();
    void vincularParametros(db::Query &query);
    void conferirCompra();
    void conferirRedespacho();
    void carregarEmpresas();

    // The order (and check) a list's current row stands for, to find it again after a refresh.
    struct OrdemSelecionada
    {
        QVariant ano, numero, conferencia;
    };
    static OrdemSelecionada ordemAtual(db::Query &lista);
    // Puts the list's cursor on that order when it is still listed; else it stays where it is.
    static void selecionarOrdem(db::Query &lista, const OrdemSelecionada &ordem);
};

// The console last created, while it exists.
extern TF_ConferenciaFisicaRedespacho *F_ConferenciaFisicaRedespacho;
