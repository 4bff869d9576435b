#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Which result columns TF_PesquisaGlobal5Report shows where. Its grid has ten positions: the
// selection check box at position 0 (shown only with multiple selection) and nine data columns;
// the active flag is never shown, it only colours the rows.
namespace forms::lookup {

inline constexpr int ReportGridPositions = 10;

struct ReportColumns
{
    int selection = -1;    // query column behind the check box; -1 without multiple selection
    int active = -1;       // query column of the active flag (the hidden grdAtivo); -1 for none
    QList<int> shown;      // query columns in positions 1 to 9, in order
    QList<int> searchable; // query columns offered in the column list, in order
};

// With multiple selection the query's first column is the selection flag SEL. Data columns are
// the others but the active flag; the first nine are shown, the rest stay reachable through the
// result column.
ReportColumns reportColumns(const QStringList &fieldNames, bool multipleSelection, const QString &activeField);

// The query column of a result column numbered from 1 over the data columns (the selection
// column not counted).
int resultColumn(int resultField, bool multipleSelection);

} // namespace forms::lookup
