/*
 * Prepares how a grid cell reads and looks, for painting and for measuring widths alike.
 * displayText() picks the text by the value's type, and initStyleOption() layers the base class's
 * option, the column's style and the cell painter in that order, so the painter has the last word.
 * Styles are kept by grid position, so the model column is converted for each cell.
 */
#include "forms/DataGridDelegate.h"

#include "forms/DataGrid.h"
#include "platform/DateTime.h"
#include "platform/db/ValueText.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QtGlobal>

namespace forms {

DataGridDelegate::DataGridDelegate(DataGrid *grid)
    : QStyledItemDelegate(grid), m_grid(grid)
{
}

QString DataGridDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    QLocale plain = locale;
    // Whole numbers lose their thousands separators: 1234567 stays "1234567" where the locale
    // would group it.
    plain.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return platform::displayDateText(value.toDate());
    case QMetaType::QDateTime:
        return platform::displayDateText(value.toDateTime().date());
    case QMetaType::Double:
    case QMetaType::Float:
        return db::numberText(value.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return plain.toString(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
        return plain.toString(value.toULongLong());
    default:
        return QStyledItemDelegate::displayText(value, locale);
    }
}

// The grid asks this before committing an editor and before a click could close it, so an override
// can hold back a value.
QString DataGridDelegate::editorProblem(QWidget *) const
{
    return {};
}

void DataGridDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const DataGrid::Style style = m_grid->columnStyle(m_grid->gridColumn(index.column()));
    if (style.background.isValid())
        option->backgroundBrush = style.background;
    if (style.text.isValid())
        option->palette.setColor(QPalette::Text, style.text);
    if (style.font) {
        option->font = *style.font;
        // The metrics do not follow the font by themselves, and the cell's size would be worked
        // out from the old ones.
        option->fontMetrics = QFontMetrics(*style.font);
    }
    if (const DataGrid::CellPainter &painter = m_grid->cellPainter()) {
        // Painting runs inside the event loop: a failing hook must not take the grid down, and
        // a message box per painted cell would help nobody.
        try {
            painter(*option, index);
        } catch (const std::exception &e) {
            qWarning("Cell painter failed: %s", e.what());
        } catch (...) {
            qWarning("Cell painter failed");
        }
    }
}

} // namespace forms
