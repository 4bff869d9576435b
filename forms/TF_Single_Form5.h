#pragma once

#include "forms/EventGuard.h"
#include "forms/TF_Global_Form5.h"

#include <QChar>
#include <QToolButton>

class QAction;
class QKeyEvent;
class QMenu;

// The base window of every screen: the shared frame with "&Sair" first on the tool bar, Esc to
// leave and Enter acting as Tab.
//
// Life cycle. A concrete screen builds its widgets in its constructor and calls initialize() as
// the constructor's last statement; that runs FormCreate once, with every widget of the screen
// in place (classes meant to be derived from again leave the call to the final class). A screen
// that never calls it gets FormCreate just before its first FormShow. Symmetrically, the final
// class's destructor calls finalize() first to run its FormDestroy; without that call only the
// base's FormDestroy runs. FormShow runs every time the window is shown. All of them, like the
// button and menu handlers, run guarded (forms::runGuarded): an error is reported, not thrown.
//
// Keyboard. Every character key typed in the window reaches FormKeyPress before the focused
// control. Enter (either key) then works as follows:
//  - in a standard grid (forms::StandardGrid or a subclass: the plain cell grids of the lookup
//    dialogs) the current column moves one to the right, from the last back to the first, on
//    the same row, and the grid still gets the key;
//  - in a memo (QPlainTextEdit or QTextEdit, subclasses and rich text included) the key is left
//    alone and starts a new line;
//  - anywhere else, the screens' DataGrid and cell editors included, the key is swallowed and
//    the focus moves to the next control, as with Tab.
// Esc, anywhere in the window, triggers Sair1 and so clicks B_Sair: a screen's own B_SairClick
// sees it too. (An open cell editor takes the first Esc to cancel its edit.)
class TF_Single_Form5 : public TF_Global_Form5
{
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget *parent = nullptr);
    ~TF_Single_Form5() override;

    // Handlers. A subclass that handles the same event overrides them and calls the base first.
    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormDestroy();
    // key is the character typed ('\r' for Enter); clearing it swallows the key.
    virtual void FormKeyPress(QWidget *focused, QChar &key);
    virtual void B_SairClick();
    virtual void Sair1Click();

protected:
    void initialize();
    void finalize();

    // Adds a flat button to the end of the tool bar (after "&Sair"). The caption and hint are
    // shown as given, so pass them translated. The handler overload binds clicked() guarded.
    QToolButton *addToolButton(const QString &name, const QString &caption, const QString &hint = {});
    template <typename Form>
    QToolButton *addToolButton(const QString &name, const QString &caption, const QString &hint,
                               void (Form::*handler)())
    {
        QToolButton *button = addToolButton(name, caption, hint);
        forms::onEvent(button, &QToolButton::clicked, static_cast<Form *>(this), handler);
        return button;
    }
    // A divider between groups of tool bar buttons.
    QAction *addToolDivider();

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    QToolButton *B_Sair;
    QMenu *PopupMenu3;
    QAction *Sair1;

private:
    bool previewKey(QWidget *focused, QKeyEvent *event);

    bool m_created = false;
    bool m_destroyed = false;
};
