/*
 * Builds the frame of a fixed-size dialog: a white toolbar strip on top and an empty client area
 * below it. One vertical layout stacks the strip's margin, toolbar and bevel line, and a second
 * stacks the strip and the client area. The widgets are children of the dialog or of its panels,
 * so Qt deletes them with it.
 */
#include "forms/TF_Global_Form5.h"

#include <QFrame>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The panel's 37 pixels are the 5 of the top margin, the 30 of the button row and 2 left for the
// bevel line; change one and the others have to follow.
constexpr int toolBarPanelHeight = 37;
constexpr int topMarginHeight = 5;
constexpr int buttonRowHeight = 30;
constexpr int buttonHeight = 26;

// Which palette role paints the background depends on the widget, so both Window and Button are
// set. Without autofill a child widget would let its parent's background show through.
void paintWhite(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Button, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QFrame *whitePanel(const char *name, QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameShape(QFrame::NoFrame);
    paintWhite(panel);
    return panel;
}

} // namespace

TF_Global_Form5::TF_Global_Form5(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("<Inserir um Título>"));
    // The dialog itself is filled with the palette's Button colour and not with white, which sets
    // the client area apart from the strip.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    Panel_ToolBar = whitePanel("Panel_ToolBar", this);
    Panel_ToolBar->setFixedHeight(toolBarPanelHeight);

    Panel_TopToolBar = whitePanel("Panel_TopToolBar", Panel_ToolBar);
    Panel_TopToolBar->setFixedHeight(topMarginHeight);

    ToolBar1 = new QToolBar(Panel_ToolBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(buttonRowHeight);
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar1->setContentsMargins(0, 0, 0, 0);
    ToolBar1->layout()->setSpacing(0);
    ToolBar1->setStyleSheet(QStringLiteral("QToolBar { background: white; border: none; spacing: 0px; }"));
    paintWhite(ToolBar1);

    Panel_Separator_1 = whitePanel("Panel_Separator_1", ToolBar1);
    Panel_Separator_1->setFixedSize(1, buttonHeight);
    ToolBar1->addWidget(Panel_Separator_1);

    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    // Takes what the other two rows leave: 37 - 5 - 30 = 2 pixels.
    Bevel_Panel->setFixedHeight(toolBarPanelHeight - topMarginHeight - buttonRowHeight);

    auto *toolBarLayout = new QVBoxLayout(Panel_ToolBar);
    toolBarLayout->setContentsMargins(0, 0, 0, 0);
    toolBarLayout->setSpacing(0);
    toolBarLayout->addWidget(Panel_TopToolBar);
    toolBarLayout->addWidget(ToolBar1);
    toolBarLayout->addWidget(Bevel_Panel);

    m_clientArea = new QWidget(this);
    m_clientArea->setObjectName(QStringLiteral("clientArea"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    // The stretch gives the client area all the height below the strip, here 210 - 37 = 173
    // pixels.
    layout->addWidget(m_clientArea, 1);

    setSizeGripEnabled(false);
    resize(398, 210);
    // Sets minimum and maximum to the current size, so a later resize() alone has no effect;
    // another size needs a new setFixedSize().
    setFixedSize(size());
}
