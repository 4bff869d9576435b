/*
 * Sorts a report query's columns into roles by position and name, and turns a result field
 * numbered from 1 into a query column.
 */
#include "forms/LookupColumns.h"

namespace forms::lookup {

ReportColumns reportColumns(const QStringList &fieldNames, bool multipleSelection, const QString &activeField)
{
    ReportColumns columns;
    const QString active = activeField.trimmed();
    for (int c = 0; c < fieldNames.size(); ++c) {
        if (multipleSelection && c == 0) {
            columns.selection = c;
            continue;
        }
        if (!active.isEmpty() && columns.active < 0 && fieldNames.at(c).compare(active, Qt::CaseInsensitive) == 0) {
            columns.active = c;
            continue;
        }
        columns.searchable << c;
        // With SEL and eleven data columns, all eleven are searchable and the first nine are
        // shown.
        if (columns.shown.size() < ReportGridPositions - 1)
            columns.shown << c;
    }
    return columns;
}

int resultColumn(int resultField, bool multipleSelection)
{
    // Field 1 is query column 1 when SEL occupies column 0, and column 0 otherwise.
    return multipleSelection ? resultField : resultField - 1;
}

} // namespace forms::lookup
