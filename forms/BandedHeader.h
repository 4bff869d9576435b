#pragma once

#include <QHash>
#include <QHeaderView>
#include <QList>
#include <QString>

namespace forms {

// Horizontal header with an optional band row: band captions spanning groups of columns above
// the column captions. Columns outside every band take the full height. Sections are logical
// (model) columns; a band's columns are expected to stand next to each other.
class BandedHeader : public QHeaderView
{
    Q_OBJECT
public:
    struct Band
    {
        QString caption;
        QList<int> sections;
    };

    explicit BandedHeader(QWidget *parent = nullptr);

    void setBands(const QList<Band> &bands);
    const QList<Band> &bands() const { return m_bands; }
    // Captions shown in place of the model's header text, by section.
    void setCaptions(const QHash<int, QString> &captions);

    // Height of one caption row; the header is twice as high when it has bands.
    int rowHeight() const;
    // Where a band is drawn, in the header's viewport; empty when none of its columns is shown.
    QRect bandRect(int band) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void changeEvent(QEvent *event) override;

private:
    bool inBand(int logicalIndex) const;

    // A section's size from its texts, measured once: a list's refresh asks for every section's
    // size again while its texts stay the same.
    struct MeasuredSection
    {
        QString text;
        bool sortIndicator = false;
        QSize size;
    };

    QList<Band> m_bands;
    QHash<int, QString> m_captions;
    mutable QHash<int, MeasuredSection> m_measured;
};

} // namespace forms
