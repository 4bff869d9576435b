#pragma once

#include "forms/TF_Erro.h"
#include "forms/TF_Single_Form5.h"
#include "platform/db/Query.h"

class QLabel;
class QPrinter;
class QToolButton;
namespace forms { class QueryTableModel; }
namespace forms { class DataGrid; }

// The accounting inconsistencies behind an online posting error, with a printable report.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(const AccountingContext &context, QWidget *parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    void FormCreate() override;
    void B_ImprimeClick();
    // Draws the report on any printer (the default one, or a PDF file).
    void printReport(QPrinter &printer);

    db::Query *Q_Inconsistencia;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

private:
    struct ReportCursor;
    void printHeader(ReportCursor &c);
    void printRow(ReportCursor &c, int row, int pageHeight);
    void updateFooter();

    AccountingContext m_context;
    QToolButton *B_Imprime;
    forms::DataGrid *cxGrid1DBTableView1;
    forms::QueryTableModel *m_model;
    QLabel *m_footer;
};
