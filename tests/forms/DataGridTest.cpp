/*
 * Drives the grid as a real widget over a small QStandardItemModel and checks layout, editing,
 * keyboard, painting and text display, then tests the width fitting on its own. The fixture fills
 * the model, attaches it and fixes the grid's size; its tests configure columns and read the
 * effect back from the grid, its header, its delegate or its pixels. Two numberings meet here: a
 * grid column is a position in the list given to setColumns, a model column is a position in the
 * model. Tests that need keyboard focus call showActive first.
 */
#include "forms/BandedHeader.h"
#include "forms/ColumnFit.h"
#include "forms/DataGrid.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Six model columns F0..F5, four rows of short texts.
class DataGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.setColumnCount(6);
        model.setHorizontalHeaderLabels({"F0", "F1", "F2", "F3", "F4", "F5"});
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 6; ++column)
                model.setItem(row, column, new QStandardItem(QStringLiteral("r%1c%2").arg(row).arg(column)));
        }
        grid.setModel(&model);
        grid.resize(640, 300);
    }

    // Returns void because ASSERT_TRUE can only be used in a function without a result.
    // QApplication::focusWidget() is null while no window of the program is active, so the wait
    // has to come before keys are sent or an editor is looked up.
    void showActive()
    {
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    }

    // Sums by model column and leaves out hidden ones, so the total can be compared with the
    // viewport width whatever the visual order is.
    int widthOfShownColumns() const
    {
        int width = 0;
        for (int column = 0; column < model.columnCount(); ++column) {
            if (!grid.isColumnHidden(column))
                width += grid.columnWidth(column);
        }
        return width;
    }

    // Declared before the grid, so it is destroyed after the grid that shows it.
    QStandardItemModel model;
    forms::DataGrid grid;
};

TEST_F(DataGridTest, ShowsChosenColumnsInOrderUnderBandsFittedToTheWidth)
{
    // "f4" finds F4 whatever the case. MISSING matches no model column but still holds position 2
    // in the list, so F0, F2 and F3 are grid columns 3, 4 and 5. F5 is not listed and must end up
    // hidden.
    grid.setColumns({{"f4", "Quatro", "Ordem"}, {"F1", "Um", "Ordem"}, {"MISSING", "Nada", "Ordem"},
                     {"F0", "Zero", "Fechamento"}, {"F2", "", "Fechamento"}, {"F3", "Três", ""}});
    grid.show();

    EXPECT_EQ(grid.columnCount(), 6);
    EXPECT_EQ(grid.modelColumn(0), 4);
    EXPECT_EQ(grid.modelColumn(2), -1);
    EXPECT_EQ(grid.columnOf("f2"), 4);
    EXPECT_EQ(grid.gridColumn(3), 5);
    EXPECT_TRUE(grid.isColumnHidden(5));
    forms::BandedHeader *header = grid.bandedHeader();
    // These are model columns in visual order: F4, F1, F0, F2, F3. The missing entry takes no
    // place in the header.
    const QList<int> expectedOrder = {4, 1, 0, 2, 3};
    for (int visual = 0; visual < expectedOrder.size(); ++visual)
        EXPECT_EQ(header->logicalIndex(visual), expectedOrder.at(visual)) << visual;

    EXPECT_EQ(widthOfShownColumns(), grid.viewport()->width());

    const int row = header->rowHeight();
    ASSERT_GT(row, 0);
    EXPECT_EQ(header->height(), 2 * row);
    ASSERT_EQ(header->bands().size(), 2);
    const QRect ordem = header->bandRect(0);
    const QRect fechamento = header->bandRect(1);
    EXPECT_EQ(ordem, QRect(0, 0, grid.columnWidth(4) + grid.columnWidth(1), row));
    // QRect::right() is left + width - 1, so the next band begins at right() + 1.
    EXPECT_EQ(fechamento, QRect(ordem.right() + 1, 0, grid.columnWidth(0) + grid.columnWidth(2), row));
    EXPECT_EQ(fechamento.right() + 1, header->sectionViewportPosition(3)); // F3 has no band

    // An empty list goes back to showing the model's own columns; without bands the header shrinks
    // from two rows to one.
    grid.setColumns({});
    EXPECT_EQ(header->height(), row);
    EXPECT_FALSE(grid.isColumnHidden(5));
    EXPECT_EQ(widthOfShownColumns(), grid.viewport()->width());
}

TEST_F(DataGridTest, ColumnSettingsSurviveAModelReset)
{
    grid.setColumns({{"F3", "Três", "B"}, {"F1", "Um", "B"}});
    grid.setColumnReadOnly(1, true);
    // Clearing the model leaves it without columns, so the band has no sections to cover and its
    // rectangle is empty until headers return.
    model.clear();
    EXPECT_EQ(grid.bandedHeader()->bandRect(0), QRect());
    // The same field names come back at other positions: F3 stays model column 3, F1 moves from 1
    // to 0. Columns have to be matched by name again, while the read-only flag stays with number
    // 1.
    model.setHorizontalHeaderLabels({"F1", "X", "Y", "F3"});

    EXPECT_EQ(grid.modelColumn(0), 3);
    EXPECT_EQ(grid.modelColumn(1), 0);
    EXPECT_TRUE(grid.isColumnReadOnly(1));
    // Model column 1 is now X, which is not listed, so the column that held F1 before the reset
    // has to be hidden.
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_EQ(grid.bandedHeader()->bands().at(0).sections, QList<int>({3, 0}));
}

// Section sizes are kept between refreshes; a new caption, header text or font is measured anew.
TEST_F(DataGridTest, HeaderSectionsFollowTheirCurrentTextAndFont)
{
    forms::BandedHeader *header = grid.bandedHeader();
    grid.setColumns({{"F1", "Um", ""}});
    const int caption = header->sectionSizeHint(1);
    grid.setColumns({{"F1", "Um título bem mais comprido", ""}});
    const int longerCaption = header->sectionSizeHint(1);
    EXPECT_GT(longerCaption, caption);

    // With no captions set, the section is measured from the model's header text, so the model
    // alone can now change the hint.
    grid.setColumns({});
    const int modelText = header->sectionSizeHint(1);
    model.setHorizontalHeaderItem(1, new QStandardItem(QStringLiteral("F1 com um texto de cabeçalho bem mais comprido")));
    const int longerModelText = header->sectionSizeHint(1);
    EXPECT_GT(longerModelText, modelText);

    QFont larger = header->font();
    larger.setPointSize(larger.pointSize() * 2);
    header->setFont(larger);
    EXPECT_GT(header->sectionSizeHint(1), longerModelText);
}

TEST_F(DataGridTest, ShadesEvenRowsUnderColumnColoursAndThePaintHook)
{
    const QColor grey(212, 208, 200);
    grid.setColumnStyle(2, {grey, Qt::black, std::nullopt});
    // The hook changes one cell only; the other cells of row 3 must keep the shade they had before
    // the hook ran.
    grid.setCellPainter([](QStyleOptionViewItem &option, const QModelIndex &index) {
        if (index.row() == 3 && index.column() == 3)
            option.backgroundBrush = QColor(Qt::red);
    });
    grid.show();
    // Drops the selection and the current cell, whose highlight would otherwise cover the colours
    // being sampled.
    grid.selectionModel()->clear();
    const QImage image = grid.viewport()->grab().toImage();
    const auto colourAt = [&](int row, int column) {
        const QRect cell = grid.visualRect(model.index(row, column));
        // Samples near the right edge at mid-height, where the short left-aligned texts do not
        // reach, so the pixel is background.
        return QColor(image.pixel(cell.right() - 3, cell.center().y()));
    };

    EXPECT_EQ(grid.shadeColor(), QColor(241, 240, 237));
    // Rows are shaded as counted from one: indexes 1 and 3 are the second and fourth rows. The
    // column's grey wins over the shade in row 1, and the hook's red wins over it in row 3.
    EXPECT_EQ(colourAt(0, 0), grid.palette().color(QPalette::Base));
    EXPECT_EQ(colourAt(1, 0), QColor(241, 240, 237));
    EXPECT_EQ(colourAt(2, 0), grid.palette().color(QPalette::Base));
    EXPECT_EQ(colourAt(3, 0), QColor(241, 240, 237));
    EXPECT_EQ(colourAt(0, 2), grey);
    EXPECT_EQ(colourAt(1, 2), grey);
    EXPECT_EQ(colourAt(3, 3), QColor(Qt::red));
    EXPECT_EQ(colourAt(2, 3), grid.palette().color(QPalette::Base));
}

TEST_F(DataGridTest, EditsOnlyWhereGridAndColumnAllowIt)
{
    struct Case
    {
        const char *name;
        bool gridReadOnly;
        int column;
        bool expectEditor;
    };
    grid.setColumnReadOnly(1, true);
    grid.setColumnFocusable(2, false);
    const Case cases[] = {
        {"read-only grid", true, 0, false},
        {"editable column", false, 0, true},
        {"read-only column", false, 1, false},
        {"non-focusable column", false, 2, false},
    };
    showActive();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        grid.setReadOnly(c.gridReadOnly);
        const QModelIndex cell = model.index(1, c.column);
        const QString before = cell.data().toString();

        // An editor that opens takes the keyboard focus, so the focus widget is a QLineEdit
        // exactly when editing was allowed.
        grid.edit(cell);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_EQ(editor != nullptr, c.expectEditor);
        if (editor) {
            editor->setText("novo");
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents(); // the delegate commits queued
        }
        EXPECT_EQ(cell.data().toString(), c.expectEditor ? QStringLiteral("novo") : before);
        // Two cases use the same cell, so the old text goes back before the next one reads it.
        model.setData(cell, before);
        // Takes the focus back to the grid, so an editor found in the next case was opened by that
        // case.
        grid.setFocus();
    }
}

TEST_F(DataGridTest, KeyboardAndClicksPassOverNonFocusableColumns)
{
    // Leaves 0, 3 and 4 as the columns that can be current.
    grid.setColumnFocusable(1, false);
    grid.setColumnFocusable(2, false);
    grid.setColumnFocusable(5, false);
    showActive();
    struct Case
    {
        int fromColumn;
        Qt::Key key;
        int expectedRow;
        int expectedColumn;
    };
    // Right from 0 jumps over 1 and 2 to 3. Right from 4 stays, since only 5 lies beyond it, and
    // End stops at 4 for the same reason.
    const Case cases[] = {
        {0, Qt::Key_Right, 1, 3}, {3, Qt::Key_Left, 1, 0}, {0, Qt::Key_Left, 1, 0},
        {4, Qt::Key_Right, 1, 4}, {0, Qt::Key_End, 1, 4},  {3, Qt::Key_Down, 2, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.fromColumn << " key " << c.key);
        grid.setCurrentIndex(model.index(1, c.fromColumn));
        QTest::keyClick(&grid, c.key);
        EXPECT_EQ(grid.currentIndex(), model.index(c.expectedRow, c.expectedColumn));
    }

    // A click on a column that cannot be current still moves the row: from (0, 3), a click on (2,
    // 1) leads to (2, 3).
    grid.setCurrentIndex(model.index(0, 3));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(model.index(2, 1)).center());
    EXPECT_EQ(grid.currentIndex(), model.index(2, 3));
    EXPECT_EQ(grid.currentRow(), 2);
}

TEST_F(DataGridTest, DoubleClickAndEnterActivateTheRow)
{
    showActive();
    QSignalSpy activated(&grid, &forms::DataGrid::rowActivated);
    // A real double click arrives as press, release, double-click press, release.
    const QPoint cell = grid.visualRect(model.index(2, 1)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, cell);
    grid.setCurrentRow(3);
    QTest::keyClick(&grid, Qt::Key_Return);

    // Two in all: the single click that begins the double click must not activate the row by
    // itself.
    ASSERT_EQ(activated.count(), 2);
    EXPECT_EQ(activated.at(0).at(0).toInt(), 2);
    EXPECT_EQ(activated.at(1).at(0).toInt(), 3);
}

TEST_F(DataGridTest, ShowsDatesAsDayMonthYearAndNumbersPlainly)
{
    auto *delegate = qobject_cast<QStyledItemDelegate *>(grid.itemDelegate());
    ASSERT_NE(delegate, nullptr);
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    // An invalid date gives an empty text. Numbers take the locale's decimal comma but no
    // thousands separator, and a string passes through as it is, even when it looks like a number.
    const struct
    {
        QVariant value;
        QString text;
    } cases[] = {
        {QDate(2024, 3, 5), "05/03/2024"},
        {QDateTime(QDate(2024, 12, 31), QTime(23, 59)), "31/12/2024"},
        {QDate(), ""},
        {1234567.0, "1234567"},
        {12.5, "12,5"},
        {123456789, "123456789"},
        {QStringLiteral("1.234,50"), "1.234,50"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(delegate->displayText(c.value, brazil), c.text) << c.value.toString().toStdString();
}

} // namespace

TEST(ColumnFit, FillsTheWidthAndCutsOnlyTheWidestWhenShortOfRoom)
{
    struct Case
    {
        QList<int> wanted;
        int available;
        QList<int> widths;
    };
    // In the first case 200 wanted becomes 400, so each width doubles. In the second, 40 and 60
    // are kept and the remaining 300 is split into 150 and 150; with 401 the odd pixel makes the
    // wider one 151.
    const Case cases[] = {
        {{40, 100, 60}, 400, {80, 200, 120}},       // room to spare: in proportion
        {{40, 300, 60, 200}, 400, {40, 150, 60, 150}}, // short: year and code kept, the two wide cut alike
        {{40, 300, 60, 200}, 401, {40, 151, 60, 150}}, // rounding goes to the widest
        {{50, 50, 50}, 90, {30, 30, 30}},           // all alike: all cut alike
        {{}, 300, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::vector<int>(c.wanted.begin(), c.wanted.end())));
        EXPECT_EQ(forms::fittedWidths(c.wanted, c.available), c.widths);
    }
}
