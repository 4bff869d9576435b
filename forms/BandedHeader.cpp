/*
 * Draws a horizontal table header with an optional upper row of bands, each spanning a group of
 * columns, and with captions that can replace the model's texts. Setting bands doubles the height
 * hint; painting then lets the base class draw the sections, those in a band pushed into the lower
 * row, and draws the bands over the space left above them. Bands and captions are keyed by logical
 * column index, so they follow columns that are moved.
 */
#include "forms/BandedHeader.h"

#include <QEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QStyleOptionHeader>

namespace forms {

BandedHeader::BandedHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(false);
    setHighlightSections(false);
}

void BandedHeader::setBands(const QList<Band> &bands)
{
    m_bands = bands;
    updateGeometry();
    viewport()->update();
}

void BandedHeader::setCaptions(const QHash<int, QString> &captions)
{
    // Every refresh of a list sets them again, mostly unchanged.
    if (captions == m_captions)
        return;
    m_captions = captions;
    // Cached widths include the old captions, so they must go before headerDataChanged can cause
    // sections to be measured again.
    m_measured.clear();
    // Section sizes from contents depend on the captions.
    headerDataChanged(Qt::Horizontal, 0, qMax(0, count() - 1));
    viewport()->update();
}

int BandedHeader::rowHeight() const
{
    // Calls the base hint explicitly: the override doubles the height when there are bands, and
    // one row is needed here.
    return QHeaderView::sizeHint().height();
}

QSize BandedHeader::sizeHint() const
{
    QSize hint = QHeaderView::sizeHint();
    if (!m_bands.isEmpty())
        hint.setHeight(hint.height() * 2);
    return hint;
}

// Spans the band's visible sections in viewport coordinates, empty when none is visible. Sections
// at 100 (50 wide) and 150 (80 wide) give left 100, right 230 and width 130. If the columns are
// not adjacent, the rectangle also covers those between them.
QRect BandedHeader::bandRect(int band) const
{
    if (band < 0 || band >= m_bands.size())
        return {};
    int left = 0;
    int right = -1;
    bool any = false;
    for (int section : m_bands.at(band).sections) {
        if (section < 0 || section >= count() || isSectionHidden(section))
            continue;
        const int start = sectionViewportPosition(section);
        const int end = start + sectionSize(section);
        // The first visible section sets both edges, since a scrolled position may be negative and
        // the initial values are not real edges.
        left = any ? qMin(left, start) : start;
        right = any ? qMax(right, end) : end;
        any = true;
    }
    if (!any)
        return {};
    return QRect(left, 0, right - left, rowHeight());
}

bool BandedHeader::inBand(int logicalIndex) const
{
    for (const Band &band : m_bands) {
        if (band.sections.contains(logicalIndex))
            return true;
    }
    return false;
}

void BandedHeader::paintEvent(QPaintEvent *event)
{
    // The sections go first, so that the bands end up on top.
    QHeaderView::paintEvent(event);
    if (m_bands.isEmpty())
        return;
    QPainter painter(viewport());
    for (int band = 0; band < m_bands.size(); ++band) {
        const QRect rect = bandRect(band);
        if (rect.isEmpty() || !rect.intersects(event->rect()))
            continue;
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = rect;
        option.text = m_bands.at(band).caption;
        option.textAlignment = Qt::AlignCenter;
        option.position = QStyleOptionHeader::Middle;
        option.section = band;
        if (isEnabled())
            option.state |= QStyle::State_Enabled;
        style()->drawControl(QStyle::CE_Header, &option, &painter, this);
    }
}

void BandedHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (m_bands.isEmpty() || !inBand(logicalIndex)) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    // Only the top edge moves down; a column outside the bands keeps the full height.
    QHeaderView::paintSection(painter, rect.adjusted(0, rowHeight(), 0, 0), logicalIndex);
}

void BandedHeader::initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    const auto caption = m_captions.constFind(logicalIndex);
    if (caption != m_captions.cend())
        option->text = *caption;
}

// Measures with the base class, then swaps the model text's width for the caption's: 100 wide with
// a text of 60 and a caption of 35 gives 75. The result is reused while text and sort indicator
// stay the same.
QSize BandedHeader::sectionSizeFromContents(int logicalIndex) const
{
    const QString text = model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
    const auto measured = m_measured.constFind(logicalIndex);
    if (measured != m_measured.cend() && measured->text == text && measured->sortIndicator == isSortIndicatorShown())
        return measured->size;
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    const auto caption = m_captions.constFind(logicalIndex);
    if (caption != m_captions.cend())
        size.setWidth(size.width() - fontMetrics().horizontalAdvance(text) + fontMetrics().horizontalAdvance(*caption));
    m_measured.insert(logicalIndex, {text, isSortIndicatorShown(), size});
    return size;
}

void BandedHeader::changeEvent(QEvent *event)
{
    // Text widths and margins depend on font and style, which the cache check does not compare.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_measured.clear();
    QHeaderView::changeEvent(event);
}

} // namespace forms
