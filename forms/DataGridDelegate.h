#pragma once

#include <QStyledItemDelegate>

namespace forms {

class DataGrid;

// Draws DataGrid cells: dates as "dd/mm/yyyy", numbers in the user's number format (db::numberText), the
// column's colours and font, then the grid's cell painter.
class DataGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit DataGridDelegate(DataGrid *grid);

    QString displayText(const QVariant &value, const QLocale &locale) const override;
    // Why the value in an open editor cannot go to the model; empty when it can (the default).
    virtual QString editorProblem(QWidget *editor) const;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    DataGrid *m_grid;
};

} // namespace forms
