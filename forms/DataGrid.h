#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <functional>
#include <optional>

namespace forms {

class BandedHeader;

// The grid of every screen, over any table model (the database layer's result-set model in the
// screens): optional band row above the column captions, whole-row selection, columns fitted to
// the width, shaded even rows, per-column read-only state, focusability, colours and font, a
// custom-paint hook, and dates shown "dd/mm/yyyy".
//
// Columns. Without setColumns() the grid shows every model column under the model's captions.
// setColumns() picks model columns by name (their horizontal header text, compared without
// regard to case) and shows them in that order under the given captions and bands; a name the
// model lacks is simply not shown. "Grid column" below means the position in that list (or
// the model column, without a list). Settings survive reopening the model.
//
// Editing. Read-only by default. A cell can be edited when the grid is not read-only, its
// column is neither read-only nor non-focusable, and the model allows it.
//
// Activation. A double click on a row, or Enter on it, emits rowActivated. Inside a screen
// (TF_Single_Form5) Enter acts as Tab first, so there only the double click does.
class DataGrid : public QTableView
{
    Q_OBJECT
public:
    struct Column
    {
        QString field;   // model column name
        QString caption; // header caption; the model's when empty
        QString band;    // band caption; neighbouring columns with the same band share it
    };

    struct Style
    {
        QColor background; // invalid: the row's shading
        QColor text;       // invalid: the palette's text colour
        std::optional<QFont> font;
    };

    // Called for every cell painted, after the grid has set its colours; may change them.
    using CellPainter = std::function<void(QStyleOptionViewItem &option, const QModelIndex &index)>;

    explicit DataGrid(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    using QTableView::edit;

    void setColumns(const QList<Column> &columns);
    int columnCount() const;
    // Grid column that shows a field, or -1.
    int columnOf(const QString &field) const;
    // Model column shown in a grid column, or -1; and the other way round.
    int modelColumn(int column) const;
    int gridColumn(int modelColumn) const;

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    void setColumnReadOnly(int column, bool readOnly);
    bool isColumnReadOnly(int column) const;
    // Keyboard navigation and clicks pass over non-focusable columns.
    void setColumnFocusable(int column, bool focusable);
    void setColumnStyle(int column, const Style &style);
    Style columnStyle(int column) const;

    // Background of even rows (the 2nd, 4th, ... row); RGB 241, 240, 237 unless changed.
    void setShadeColor(const QColor &color);
    QColor shadeColor() const;

    void setCellPainter(CellPainter painter);
    const CellPainter &cellPainter() const { return m_cellPainter; }

    bool isCellEditable(const QModelIndex &index) const;

    // Hands the value of an open cell editor to the model and closes the editor, as leaving the
    // cell would. When the editor's delegate refuses the value, the editor stays open and its
    // message is returned; otherwise (also with no editor open) the result is empty.
    QString commitOpenEditor();

    // Current row (-1 for none); setting it keeps the current column.
    int currentRow() const;
    void setCurrentRow(int row);

    BandedHeader *bandedHeader() const { return m_header; }

signals:
    void rowActivated(int row);

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    struct ColumnState
    {
        bool readOnly = false;
        bool focusable = true;
        Style style;
    };

    void applyColumns();
    void fitColumns();
    void refit();
    int contentWidth(int section);
    void updateEditTriggers();
    bool isModelColumnFocusable(int modelColumn) const;
    QModelIndex focusableInRow(int row, int fromVisual, int step) const;

    BandedHeader *m_header;
    QList<Column> m_columns;
    QList<int> m_modelColumns;          // grid column -> model column (-1: missing)
    QHash<int, ColumnState> m_state;    // by grid column
    bool m_readOnly = true;
    CellPainter m_cellPainter;
    struct Measured
    {
        int first = -1, last = -1;   // rows measured
        QHash<int, int> widths;      // by model column
    };
    Measured m_measured;
    QList<QMetaObject::Connection> m_modelConnections;
};

} // namespace forms
