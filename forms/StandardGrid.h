#pragma once

#include <QTableView>

namespace forms {

// The "standard data grid" of the keyboard conventions: a plain cell grid such as the lookup
// dialogs use. Enter in one (or in a subclass) moves its current column one to the right and
// then reaches the grid. The screens' DataGrid is deliberately not one of these.
//
// Its columns share the grid's width in proportion to what their captions and the rows on
// screen need, so a half-empty grid is not a row of narrow columns; short of room only the
// widest columns give way (forms::fittedWidths).
class StandardGrid : public QTableView
{
    Q_OBJECT
public:
    explicit StandardGrid(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;

protected:
    bool viewportEvent(QEvent *event) override;

private:
    void fitColumns();

    QList<QMetaObject::Connection> m_modelConnections;
};

} // namespace forms
