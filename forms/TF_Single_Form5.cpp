#include "forms/TF_Single_Form5.h"
#include "forms/ToolBarButton.h"

#include "forms/FocusNavigation.h"
#include "forms/KeyPreview.h"
#include "forms/StandardGrid.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTextEdit>
#include <QToolBar>

namespace {

constexpr QColor navy(0, 0, 128);

// The character a key press types, as the keyboard conventions see it; null for keys that type
// none. Ctrl+Enter types a line feed, not Enter.
QChar typedCharacter(const QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const Qt::KeyboardModifiers others = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        return others == Qt::NoModifier ? QChar(u'\r') : QChar();
    }
    const QString text = event->text();
    return text.isEmpty() ? QChar() : text.front();
}

bool isMemo(const QWidget *widget)
{
    return qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QTextEdit *>(widget);
}

} // namespace

TF_Single_Form5::TF_Single_Form5(QWidget *parent)
    : TF_Global_Form5(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::WindowText, Qt::black);
    setPalette(windowPalette);

    B_Sair = new QToolButton(ToolBar1);
    B_Sair->setObjectName(QStringLiteral("B_Sair"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    B_Sair->setAutoRaise(true);
    B_Sair->setFocusPolicy(Qt::NoFocus);
    B_Sair->setFixedSize(65, 26);
    QFont bold = B_Sair->font();
    bold.setBold(true);
    B_Sair->setFont(bold);
    QPalette buttonPalette = B_Sair->palette();
    buttonPalette.setColor(QPalette::ButtonText, navy);
    B_Sair->setPalette(buttonPalette);
    ToolBar1->addWidget(B_Sair);
    forms::onEvent(B_Sair, &QToolButton::clicked, this, &TF_Single_Form5::B_SairClick);

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->addAction(tr("&Sair"));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    Sair1->setShortcutContext(Qt::WindowShortcut);
    addAction(Sair1); // the shortcut works anywhere in the window, not only while the menu is open
    forms::onEvent(Sair1, &QAction::triggered, this, &TF_Single_Form5::Sair1Click);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu3->popup(mapToGlobal(pos)); });

    new forms::KeyPreview(this, [this](QWidget *focused, QKeyEvent *event) { return previewKey(focused, event); });
}

TF_Single_Form5::~TF_Single_Form5()
{
    finalize();
}

void TF_Single_Form5::initialize()
{
    if (m_created)
        return;
    m_created = true;
    forms::runGuarded([this] { FormCreate(); });
}

void TF_Single_Form5::finalize()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    forms::runGuarded([this] { FormDestroy(); });
}

void TF_Single_Form5::FormCreate()
{
    // Windows already on screen repaint before the screen's own creation work begins.
    QCoreApplication::processEvents();
}

void TF_Single_Form5::FormShow()
{
}

void TF_Single_Form5::FormDestroy()
{
}

void TF_Single_Form5::FormKeyPress(QWidget *focused, QChar &key)
{
    if (key != u'\r' || !focused)
        return;
    if (auto *grid = qobject_cast<forms::StandardGrid *>(focused)) {
        forms::advanceCurrentColumn(grid);
        return;
    }
    if (isMemo(focused))
        return;
    key = QChar();
    if (QWidget *next = forms::nextTabStop(focused))
        next->setFocus(Qt::TabFocusReason);
}

void TF_Single_Form5::B_SairClick()
{
    close(); // ends the modal run of a modal screen
}

void TF_Single_Form5::Sair1Click()
{
    B_Sair->click();
}

QToolButton *TF_Single_Form5::addToolButton(const QString &name, const QString &caption, const QString &hint)
{
    QToolButton *button = forms::addToolBarButton(*ToolBar1, name);
    button->setText(caption);
    button->setToolTip(hint);
    return button;
}

QAction *TF_Single_Form5::addToolDivider()
{
    return ToolBar1->addSeparator();
}

void TF_Single_Form5::showEvent(QShowEvent *event)
{
    TF_Global_Form5::showEvent(event);
    if (event->spontaneous())
        return;
    initialize();
    forms::runGuarded([this] { FormShow(); });
}

void TF_Single_Form5::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject() on Esc and so bypass B_Sair's handler; this is reached when the
    // Sair1 shortcut could not take the key (e.g. the window is not the active one).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        forms::runGuarded([this] { Sair1Click(); });
        event->accept();
        return;
    }
    TF_Global_Form5::keyPressEvent(event);
}

bool TF_Single_Form5::previewKey(QWidget *focused, QKeyEvent *event)
{
    QChar key = typedCharacter(event);
    if (key.isNull())
        return false;
    bool finished = false;
    forms::runGuarded([&] {
        FormKeyPress(focused, key);
        finished = true;
    });
    // A handler that failed half-way leaves the key unhandled, like a swallowed one.
    return !finished || key.isNull();
}
