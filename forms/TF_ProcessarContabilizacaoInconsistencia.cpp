/*
 * Lists the accounting inconsistencies in a grid with a row count beneath, and prints the same
 * rows as an A4 report. Grid and report take their columns from one table, so captions and order
 * agree. The constructor builds the widgets and ends with initialize(), which runs FormCreate to
 * open the query and fetch the company and period for the report heading. Printing reads the rows
 * of that open query and passes one cursor from header to rows, each step leaving y where the next
 * one starts.
 */
#include "forms/TF_ProcessarContabilizacaoInconsistencia.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QToolButton>
#include <QVBoxLayout>

#include "forms/DataGrid.h"
#include "platform/DateTime.h"
#include "forms/QueryTableModel.h"
#include "platform/db/ValueText.h"
#include "module/AliasModulo.h"

namespace {

// The error text comes twice: in full through i.*, for the report, and cut to 250 characters as
// descricao, for the grid.
const QStringList kSelectInconsistencia{
    QStringLiteral("select i.*, substr(i.descricao_erro, 1, 250) descricao"),
    QStringLiteral("  from voran_fis.inconsistencia_contabilizacao i"),
    QStringLiteral(" order by i.data, i.especie")};

// The six widths add up to 1.00, so a new column must take its share from the others or the row
// runs off the page. Captions are only marked for translation here; tr() translates them where
// they are used.
struct ReportColumn { const char *field; const char *caption; double width; };
// Widths are fractions of the page; the description takes what is left.
constexpr ReportColumn kReportColumns[] = {
    {"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Empresa"), 0.08},
    {"DATA", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Data"), 0.10},
    {"CHAVE", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Chave"), 0.12},
    {"ESPECIE", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Espécie"), 0.10},
    {"DOCUMENTO", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Documento"), 0.12},
    {"DESCRICAO_ERRO", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Descrição"), 0.48},
};

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(const AccountingContext &context,
                                                                                   QWidget *parent)
    : TF_Single_Form5(parent), m_context(context)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(tr("Inconsistências Contábeis"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(885, 560);

    addToolDivider();
    B_Imprime = addToolButton(QStringLiteral("B_Imprime"), tr("&Imprime"), tr("Imprimir o relatório"),
                              &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick);

    Q_Inconsistencia = new db::Query(aliasModulo(), this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->setSql(kSelectInconsistencia);
    m_model = new forms::QueryTableModel(*Q_Inconsistencia, {}, this);

    cxGrid1DBTableView1 = new forms::DataGrid(clientArea());
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setModel(m_model);
    QList<forms::DataGrid::Column> columns;
    for (const ReportColumn &c : kReportColumns) {
        // The grid swaps in the shortened text; the other columns use the same field as the
        // report.
        const QString field = QLatin1String(c.field) == QLatin1String("DESCRICAO_ERRO") ? QStringLiteral("DESCRICAO")
                                                                                       : QLatin1String(c.field);
        columns << forms::DataGrid::Column{field, tr(c.caption), {}};
    }
    cxGrid1DBTableView1->setColumns(columns);
    cxGrid1DBTableView1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);

    m_footer = new QLabel(clientArea());
    m_footer->setObjectName(QStringLiteral("Footer"));
    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(cxGrid1DBTableView1);
    layout->addWidget(m_footer);
    // Connected before initialize(), so that the opening done in FormCreate already fills the
    // footer.
    connect(Q_Inconsistencia, &db::Query::opened, this, &TF_ProcessarContabilizacaoInconsistencia::updateFooter);
    connect(Q_Inconsistencia, &db::Query::closed, this, &TF_ProcessarContabilizacaoInconsistencia::updateFooter);

    initialize();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    // Must run here: once the base destructor is reached, an override of FormDestroy in this class
    // could no longer be called. The base's own finalize() then finds the work done and returns.
    finalize();
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    TF_Single_Form5::FormCreate();
    // Errors of this step reach whoever creates the list (the exception dialog's clean-up).
    Q_Inconsistencia->open();
    // Either callback may be unset; the text it supplies then stays empty in the heading.
    if (m_context.companyName)
        sEmpresaContabil = m_context.companyName();
    if (m_context.serverDate) {
        const QString from = platform::dateText(m_context.serverDate().date());
        sPeriodoContabil = from + QStringLiteral(" a ") + platform::dateText(m_context.serverDate().date());
    }
}

// Runs when the query opens and when it closes. With 1234 rows, a Brazilian locale shows 1.234.
void TF_ProcessarContabilizacaoInconsistencia::updateFooter()
{
    // The footer counts the rows under "Empresa" ("Total:,0": thousands grouped, no decimals).
    m_footer->setText(tr("Total:") + QLocale().toString(Q_Inconsistencia->recordCount()));
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    QPrinter printer(QPrinter::HighResolution); // the default printer, no preview
    printReport(printer);
}

// Where the report stands while it is drawn: the painter, its fonts, the line height and the top
// of the next line.
struct TF_ProcessarContabilizacaoInconsistencia::ReportCursor
{
    // Painter and printer are references to what printReport holds, so a cursor must not outlive
    // that call.
    QPainter &p;
    QPrinter &printer;
    QFont base;
    QFont title;
    // Page width and line height are in the printer's own pixels, as is y, so positions scale with
    // its resolution.
    int width;
    int line;
    int y = 0;
};

void TF_ProcessarContabilizacaoInconsistencia::printReport(QPrinter &printer)
{
    // Set before the painter starts, because the first page begins with the painter and takes the
    // layout in force then.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(6.35, 6.35, 6.35, 19.05), QPageLayout::Millimeter));
    QPainter p(&printer);
    // The painter stays inactive when the printer or PDF file cannot be started; nothing is drawn
    // then.
    if (!p.isActive())
        return;
    const QRect page = p.viewport();
    QFont base = p.font();
    base.setPointSize(8);
    QFont title = base;
    title.setPointSize(14);
    title.setBold(true);
    // Measured against the printer, not the screen: 8 points are about 133 pixels at 1200 dpi but
    // only 11 at 96, so screen metrics would make the lines overlap.
    ReportCursor c{p, printer, base, title, page.width(), QFontMetrics(base, &printer).height()};

    // Drawn here for the first page, since printRow draws a header only after a page break. With
    // no rows the report is this header alone.
    printHeader(c);
    for (int r = 0; r < Q_Inconsistencia->recordCount(); ++r)
        printRow(c, r, page.height());
}

void TF_ProcessarContabilizacaoInconsistencia::printHeader(ReportCursor &c)
{
    QPainter &p = c.p;
    const int width = c.width;
    const int line = c.line;
    p.setFont(c.title);
    const int titleHeight = QFontMetrics(c.title, &c.printer).height();
    p.drawText(QRect(0, c.y, width, titleHeight), Qt::AlignHCenter, tr("Relação Inconsistências Contabilização"));
    c.y += titleHeight + line / 2;
    p.setFont(c.base);
    p.drawText(QRect(0, c.y, width / 2, line), Qt::AlignLeft, tr("Empresa:") + QLatin1Char(' ') + sEmpresaContabil);
    p.drawText(QRect(width / 2, c.y, width / 2, line), Qt::AlignLeft, tr("Período:") + QLatin1Char(' ') + sPeriodoContabil);
    c.y += line * 3 / 2;
    int x = 0;
    QFont bold = c.base;
    bold.setBold(true);
    p.setFont(bold);
    for (const ReportColumn &col : kReportColumns) {
        // Cut to whole pixels exactly as in printRow, so captions and cells share their left
        // edges.
        const int w = int(col.width * width);
        p.drawText(QRect(x, c.y, w, line), Qt::AlignLeft, tr(col.caption));
        x += w;
    }
    c.y += line;
    p.drawLine(0, c.y, width, c.y);
    c.y += line / 4;
    // printRow measures and draws with whatever font the painter has, so the bold of the captions
    // must not stay on.
    p.setFont(c.base);
}

// Works in two passes: the first measures every cell to find the row's height, the second draws
// them all at that height. The height starts at one line, so a row of empty cells still takes up
// space.
void TF_ProcessarContabilizacaoInconsistencia::printRow(ReportCursor &c, int row, int pageHeight)
{
    // The full description wraps; the row is as tall as its longest cell.
    int rowHeight = c.line;
    QStringList texts;
    for (const ReportColumn &col : kReportColumns) {
        const int field = Q_Inconsistencia->fieldIndex(QLatin1String(col.field));
        texts << db::valueText(Q_Inconsistencia->value(row, field));
        // The huge height leaves only the column width to limit the text, so the result is the
        // height it needs once wrapped.
        const QRect need = c.p.boundingRect(QRect(0, 0, int(col.width * c.width), 100000), Qt::TextWordWrap, texts.last());
        rowHeight = qMax(rowHeight, need.height());
    }
    // Decided before anything is drawn, so a break falls between rows. On a page 1000 high, a row
    // of 80 at y 950 would end at 1030 and moves to a new page; one ending exactly at 1000 stays.
    if (c.y + rowHeight > pageHeight) {
        c.printer.newPage();
        // printHeader draws from the current y, so it must be back at the top first.
        c.y = 0;
        printHeader(c);
    }
    int x = 0;
    for (int i = 0; i < texts.size(); ++i) {
        const int w = int(kReportColumns[i].width * c.width);
        // Four pixels stay free on the right, keeping neighbouring texts apart.
        c.p.drawText(QRect(x, c.y, w - 4, rowHeight), Qt::TextWordWrap, texts[i]);
        x += w;
    }
    c.y += rowHeight;
}
